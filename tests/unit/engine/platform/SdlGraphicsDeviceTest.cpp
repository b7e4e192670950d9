/*
 * Draws scenes and hand-made draw lists into an offscreen SDL device and reads single pixels back
 * to check them. The fixture joins the whole path: images under a canvas are built into a draw
 * list by CanvasRenderer, and the device rasterises that list over a clear colour. Textures are
 * painted on the processor side and uploaded by the device, which keeps each upload until the
 * texture is marked changed or has gone undrawn for long enough. Other tests cover sizes, clipping
 * and a large turned picture.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/platform/SdlGraphicsDevice.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"

namespace engine {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
// Differs from the colours drawn below, so a pixel nothing has covered can be told from a painted
// one.
const Color kClear{0.1f, 0.1f, 0.3f, 1.f};

void FillRect(Texture& texture, int x, int y, int w, int h, Color c) {
  SDL_Surface* s = texture.surface();
  SDL_Rect r{x, y, w, h};
  SDL_FillRect(
      s, &r,
      SDL_MapRGBA(s->format, static_cast<uint8_t>(c.r * 255), static_cast<uint8_t>(c.g * 255),
                  static_cast<uint8_t>(c.b * 255), static_cast<uint8_t>(c.a * 255)));
  // Painting the surface does not tell the device anything. Without this mark it would go on
  // drawing an upload made earlier.
  texture.MarkChanged();
}

// Four 32-pixel quadrants: red top-left, green top-right, blue bottom-left, white bottom-right.
std::shared_ptr<Texture> QuadrantTexture() {
  auto texture = Texture::CreateBlank(64, 64);
  FillRect(*texture, 0, 0, 32, 32, {1, 0, 0, 1});
  FillRect(*texture, 32, 0, 32, 32, {0, 1, 0, 1});
  FillRect(*texture, 0, 32, 32, 32, {0, 0, 1, 1});
  FillRect(*texture, 32, 32, 32, 32, {1, 1, 1, 1});
  return texture;
}

// An 8-pixel yellow frame around a magenta middle, for nine-slicing.
std::shared_ptr<Texture> FrameTexture() {
  auto texture = Texture::CreateBlank(32, 32);
  FillRect(*texture, 0, 0, 32, 32, {1, 1, 0, 1});
  FillRect(*texture, 8, 8, 16, 16, {1, 0, 1, 1});
  return texture;
}

Sprite WholeTexture(std::shared_ptr<Texture> texture, SpriteBorder border = {}) {
  Sprite sprite;
  sprite.atlas = "test";
  sprite.name = "sprite";
  sprite.pixel_rect = {0, 0, static_cast<float>(texture->width()),
                       static_cast<float>(texture->height())};
  // The move has to come after pixel_rect has read the texture's size, because it leaves the
  // parameter empty.
  sprite.texture = std::move(texture);
  sprite.border = border;
  return sprite;
}

// A macro rather than a function, so that a failure names the line of the check. Each argument is
// evaluated once, and the tolerance of 0.02 is about five steps of an 8-bit channel. A Color
// written with braces needs parentheses around it, or the preprocessor splits it at its commas.
#define EXPECT_COLOR_NEAR(actual, expected)    \
  do {                                         \
    Color a_ = (actual), e_ = (expected);      \
    EXPECT_NEAR(a_.r, e_.r, 0.02f) << "red";   \
    EXPECT_NEAR(a_.g, e_.g, 0.02f) << "green"; \
    EXPECT_NEAR(a_.b, e_.b, 0.02f) << "blue";  \
    EXPECT_NEAR(a_.a, e_.a, 0.02f) << "alpha"; \
  } while (false)

class SdlGraphicsDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    device_ = SdlGraphicsDevice::CreateOffscreen(kWidth, kHeight);
    ASSERT_NE(device_, nullptr);
    GameObject* root = scene_.CreateObject("canvas");
    canvas_ = root->AddComponent<Canvas>();
    canvas_->FitToScreen(kWidth, kHeight);
  }

  // Canvas units: 1080 x 1920, centre origin, y up; two units per output pixel.
  Image* AddImage(GameObject* parent, Vec2 position, Vec2 size, Color color,
                  const Sprite* sprite = nullptr) {
    // Without a parent the image goes directly under the canvas; the mask test passes one to nest
    // its bar.
    GameObject* object = scene_.CreateObject("image", parent ? parent : &canvas_->gameObject());
    object->transform().SetAnchoredPosition(position);
    object->transform().SetSizeDelta(size);
    auto* image = object->AddComponent<Image>();
    image->SetColor(color);
    image->SetSprite(sprite);
    return image;
  }

  void Render() {
    // The same list serves each frame, and the release test relies on Build starting it afresh: a
    // leftover quad would keep a disabled image on the screen.
    CanvasRenderer::Build({canvas_}, list_);
    device_->Render(list_, kClear);
  }

  // The output pixel at a canvas position.
  Color At(Vec2 canvas_point) {
    // The canvas's own transform moves the origin to the corner, halves the units and flips y. So
    // (-350, 700) becomes x = 270 - 175 = 95 and y = 480 - 350 = 130.
    Vec2 p = canvas_->CanvasToScreen().Apply(canvas_point);
    return device_->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
  }

  std::unique_ptr<SdlGraphicsDevice> device_;
  Scene scene_;
  Canvas* canvas_ = nullptr;
  DrawList list_;
};

TEST(SdlGraphicsDeviceOffscreenTest, NeedsNoVideoSubsystem) {
  // If video were already running, the last check could not show that the device had left it
  // alone.
  ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
  auto device = SdlGraphicsDevice::CreateOffscreen(64, 32);
  ASSERT_NE(device, nullptr);
  EXPECT_EQ(device->outputWidth(), 64);
  EXPECT_EQ(device->outputHeight(), 32);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

TEST(SdlGraphicsDeviceOffscreenTest, RejectsEmptySize) {
  // Hides the message this refusal is expected to log. The console has to be turned on again for
  // the tests that follow.
  Log::SetConsoleEnabled(false);
  EXPECT_EQ(SdlGraphicsDevice::CreateOffscreen(0, 10), nullptr);
  Log::SetConsoleEnabled(true);
}

TEST_F(SdlGraphicsDeviceTest, RasterisesSceneAndSavesPng) {
  Sprite quadrants = WholeTexture(QuadrantTexture());
  Sprite frame = WholeTexture(FrameTexture(), {8, 8, 8, 8});

  // One frame holds six separate shapes, placed so that they do not overlap and each probe below
  // sees only one of them.
  AddImage(nullptr, {-250, 600}, {400, 400}, Color::White(), &quadrants);
  Image* panel = AddImage(nullptr, {0, 100}, {800, 300}, Color::White(), &frame);
  panel->SetType(ImageType::kSliced);
  // White at half alpha over the clear colour gives 0.5 + 0.5 x 0.1 = 0.55 for red and green, and
  // 0.5 + 0.5 x 0.3 = 0.65 for blue.
  AddImage(nullptr, {250, 600}, {400, 400}, {1, 1, 1, 0.5f});
  Image* mask = AddImage(nullptr, {-250, -400}, {300, 300}, {0.3f, 0.3f, 0.3f, 1});
  mask->gameObject().AddComponent<Mask>();
  // The bar is 500 units wide inside a 300-unit mask, so 100 units on either side must be cut off.
  AddImage(&mask->gameObject(), {0, 0}, {500, 100}, {1, 0.5f, 0, 1});
  Image* pie = AddImage(nullptr, {250, -400}, {300, 300}, {0, 1, 0, 1});
  pie->SetType(ImageType::kFilled);
  pie->SetFillMethod(FillMethod::kRadial360);
  pie->SetFillOrigin(fill_origin::kRadial360Bottom);
  pie->SetFillAmount(0.25f);
  Image* diamond = AddImage(nullptr, {0, -750}, {200, 200}, {0, 1, 1, 1});
  // Turned, the square reaches about 141 units along each axis instead of 100. The probe 130 above
  // its centre is inside only if it turned, and the one at (90, 90) from the centre only if it did
  // not.
  diamond->transform().SetLocalRotation(45);
  Render();

  EXPECT_COLOR_NEAR(At({500, 0}), kClear);
  // The sprite's top-left quadrant shows at the top-left.
  EXPECT_COLOR_NEAR(At({-350, 700}), (Color{1, 0, 0, 1}));
  EXPECT_COLOR_NEAR(At({-150, 700}), (Color{0, 1, 0, 1}));
  EXPECT_COLOR_NEAR(At({-350, 500}), (Color{0, 0, 1, 1}));
  EXPECT_COLOR_NEAR(At({-150, 500}), (Color{1, 1, 1, 1}));
  // Texels land where the quad puts them: the colour change is centred on the sprite.
  EXPECT_GT(At({-253, 700}).r, 0.95f);
  // The seam lies at x = -250 and these probes are 3 units, or one and a half pixels, to each
  // side. A shift of two pixels either way would fail one of them.
  EXPECT_GT(At({-247, 700}).g, 0.95f);
  // Nine-slice: the 8-unit frame stays 4 pixels wide along the long edges.
  EXPECT_COLOR_NEAR(At({-397, 100}), (Color{1, 1, 0, 1}));
  // The panel starts at x = -400 and its frame ends at -392, so -397 is yellow and -388 is already
  // the middle. The next two checks do the same below the top edge at y = 250.
  EXPECT_COLOR_NEAR(At({-388, 100}), (Color{1, 0, 1, 1}));
  EXPECT_COLOR_NEAR(At({0, 245}), (Color{1, 1, 0, 1}));
  EXPECT_COLOR_NEAR(At({0, 230}), (Color{1, 0, 1, 1}));
  // Half-transparent white over the clear colour.
  EXPECT_COLOR_NEAR(At({250, 600}), (Color{0.55f, 0.55f, 0.65f, 1}));
  // The orange bar is cut at the mask's edges.
  EXPECT_COLOR_NEAR(At({-250, -400}), (Color{1, 0.5f, 0, 1}));
  // The bar covers y from -450 to -350, so this point shows the mask's own grey.
  EXPECT_COLOR_NEAR(At({-250, -300}), (Color{0.3f, 0.3f, 0.3f, 1}));
  // Left of the mask's edge at -400 but within the uncut bar, which would reach to -500.
  EXPECT_COLOR_NEAR(At({-420, -400}), kClear);
  // A quarter pie from the bottom, clockwise: only the bottom-left quarter.
  EXPECT_COLOR_NEAR(At({200, -450}), (Color{0, 1, 0, 1}));
  // The bottom-right quarter stays empty, as does the top-left one below, which rules out both the
  // wrong direction and too large a fill.
  EXPECT_COLOR_NEAR(At({300, -450}), kClear);
  EXPECT_COLOR_NEAR(At({200, -350}), kClear);
  // Turned 45 degrees: the square's corners point along the axes.
  EXPECT_COLOR_NEAR(At({0, -750 + 130}), (Color{0, 1, 1, 1}));
  EXPECT_COLOR_NEAR(At({90, -750 + 90}), kClear);

  std::filesystem::create_directories(TEST_OUTPUT_DIR);
  const std::filesystem::path png = std::filesystem::path(TEST_OUTPUT_DIR) / "visuals_scene.png";
  ASSERT_TRUE(device_->SaveScreenshot(png));
  // Loading the file back shows that it is a readable image of the output's size; its pixels are
  // not compared.
  SDL_Surface* saved = IMG_Load(png.c_str());
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->w, kWidth);
  EXPECT_EQ(saved->h, kHeight);
  SDL_FreeSurface(saved);
}

TEST_F(SdlGraphicsDeviceTest, UploadsTextureAgainOnlyAfterItChanges) {
  auto texture = Texture::CreateBlank(8, 8);
  FillRect(*texture, 0, 0, 8, 8, {1, 0, 0, 1});
  Sprite sprite = WholeTexture(texture);
  AddImage(nullptr, {}, {200, 200}, Color::White(), &sprite);
  Render();
  EXPECT_COLOR_NEAR(At({}), (Color{1, 0, 0, 1}));

  // Paints blue straight onto the surface without MarkChanged, so the next frame must still show
  // the red upload.
  SDL_FillRect(texture->surface(), nullptr,
               SDL_MapRGBA(texture->surface()->format, 0, 0, 255, 255));
  Render();
  EXPECT_COLOR_NEAR(At({}), (Color{1, 0, 0, 1}));
  texture->MarkChanged();
  Render();
  EXPECT_COLOR_NEAR(At({}), (Color{0, 0, 1, 1}));
  // The changed texture replaced its upload rather than adding a second one.
  EXPECT_EQ(device_->uploadedTextureCount(), 1u);
}

TEST_F(SdlGraphicsDeviceTest, ReleasesUploadsNoLongerDrawn) {
  Sprite sprite = WholeTexture(QuadrantTexture());
  Image* image = AddImage(nullptr, {}, {200, 200}, Color::White(), &sprite);
  Render();
  ASSERT_EQ(device_->uploadedTextureCount(), 1u);
  // A disabled image no longer reaches the draw list, so its texture counts as unused from the
  // next frame on.
  image->SetEnabled(false);
  // Checks the exact limit: after this many unused frames the upload is still kept, and one more
  // frame releases it.
  for (uint64_t i = 0; i < SdlGraphicsDevice::kUnusedFramesBeforeRelease; ++i) Render();
  EXPECT_EQ(device_->uploadedTextureCount(), 1u);
  Render();
  EXPECT_EQ(device_->uploadedTextureCount(), 0u);
}

TEST_F(SdlGraphicsDeviceTest, EmptyClipDrawsNothing) {
  DrawList list;
  // A clip with no width or height must hide everything and not be taken for no clip at all. The
  // probe at (10, 10) is the clip's own corner and lies well inside the quad.
  list.PushClip({10, 10, 0, 0});
  uint32_t first = list.AddVertex(DrawList::MakeVertex({0, 0}, {1, 0, 0, 1}, {}));
  list.AddVertex(DrawList::MakeVertex({100, 0}, {1, 0, 0, 1}, {}));
  list.AddVertex(DrawList::MakeVertex({100, 100}, {1, 0, 0, 1}, {}));
  list.AddVertex(DrawList::MakeVertex({0, 100}, {1, 0, 0, 1}, {}));
  // The quad takes the four vertices that start at first, so they must be added one after another
  // and in order around the outline. With no texture it is plain red.
  list.AddQuad(nullptr, first);
  device_->Render(list, kClear);
  EXPECT_COLOR_NEAR(device_->ReadPixel(10, 10), kClear);
}

TEST_F(SdlGraphicsDeviceTest, ResizesOffscreenOutput) {
  ASSERT_TRUE(device_->ResizeOffscreen(100, 50));
  EXPECT_EQ(device_->outputWidth(), 100);
  EXPECT_EQ(device_->outputHeight(), 50);
  device_->Render(DrawList{}, {1, 0, 0, 1});
  // The last pixel of the new size must be painted, while x = 100 is one past the edge and reads
  // as Color::Clear() instead of a stored pixel.
  EXPECT_COLOR_NEAR(device_->ReadPixel(99, 49), (Color{1, 0, 0, 1}));
  EXPECT_COLOR_NEAR(device_->ReadPixel(100, 49), Color::Clear());
}

// A large turned picture stays inside its outline and shows its own colours: the software
// renderer maps textures across large turned triangles wrongly, so those are cut smaller first.
TEST(SdlGraphicsDeviceLargeTurnedTest, ATurnedPictureAcrossAFullResolutionScreenStaysInItsOutline) {
  constexpr int kScreenWidth = 1080;
  constexpr int kScreenHeight = 1920;
  auto device = SdlGraphicsDevice::CreateOffscreen(kScreenWidth, kScreenHeight);
  ASSERT_NE(device, nullptr);
  // As large as an atlas page at this resolution.
  auto texture = Texture::CreateBlank(2048, 2048);
  FillRect(*texture, 0, 0, 1024, 1024, {1, 0, 0, 1});
  FillRect(*texture, 1024, 0, 1024, 1024, {0, 1, 0, 1});
  FillRect(*texture, 0, 1024, 1024, 1024, {0, 0, 1, 1});
  FillRect(*texture, 1024, 1024, 1024, 1024, {1, 1, 1, 1});
  const Vec2 centre{540, 960};
  constexpr float kHalfSide = 800;  // its corners are off the screen, as a wheel's are
  const float angle = 0.5f;
  const Vec2 axisX{std::cos(angle), std::sin(angle)};
  // A quarter turn from axisX, so the picture is rotated but neither mirrored nor skewed.
  const Vec2 axisY{-axisX.y, axisX.x};
  // Maps the picture's own frame to the screen, with (0, 0) at the centre and 1 at an edge.
  // Vertices and probes both go through it, so they cannot disagree about where the picture lies.
  auto corner = [&](float sx, float sy) {
    return Vec2{centre.x + (axisX.x * sx + axisY.x * sy) * kHalfSide,
                centre.y + (axisX.y * sx + axisY.y * sy) * kHalfSide};
  };
  DrawList list;
  // The corners go around the outline from (-1, -1), each with its matching texture corner. That
  // puts the red quadrant where both picture coordinates are negative.
  const uint32_t first =
      list.AddVertex(DrawList::MakeVertex(corner(-1, -1), Color::White(), {0, 0}));
  list.AddVertex(DrawList::MakeVertex(corner(1, -1), Color::White(), {1, 0}));
  list.AddVertex(DrawList::MakeVertex(corner(1, 1), Color::White(), {1, 1}));
  list.AddVertex(DrawList::MakeVertex(corner(-1, 1), Color::White(), {0, 1}));
  list.AddQuad(texture.get(), first);
  device->Render(list, kClear);

  // Points in the picture's own frame (-1..1 each way) and the quadrant colour each must show;
  // beyond the outline the screen keeps its clear colour.
  struct Probe {
    float sx, sy;
    Color expected;
  };
  // The inner probes go as far as 0.9 to catch colours that slide near the edge. Those at 1.05 and
  // 1.08 lie 0.05 x 800 = 40 and 64 pixels outside, where any spill would show.
  const Probe probes[] = {
      {-0.3f, -0.3f, {1, 0, 0, 1}}, {0.3f, -0.3f, {0, 1, 0, 1}}, {-0.3f, 0.3f, {0, 0, 1, 1}},
      {0.3f, 0.3f, {1, 1, 1, 1}},   {0.2f, 0.9f, {1, 1, 1, 1}},  {-0.2f, -0.9f, {1, 0, 0, 1}},
      {0, 1.05f, kClear},           {0, -1.05f, kClear},         {0.5f, 1.05f, kClear},
      {-0.5f, -1.05f, kClear},      {0.2f, 1.08f, kClear},       {-0.2f, -1.08f, kClear},
  };
  for (const Probe& p : probes) {
    // The checks sit in a loop on one line, so the trace tells which probe failed.
    SCOPED_TRACE(testing::Message() << p.sx << "," << p.sy);
    const Vec2 at = corner(p.sx, p.sy);
    // A probe off the screen would read back as the empty colour and say nothing about the
    // picture, so a change of angle or size must keep them all on it.
    ASSERT_TRUE(at.x >= 0 && at.x < kScreenWidth && at.y >= 0 && at.y < kScreenHeight);
    EXPECT_COLOR_NEAR(device->ReadPixel(static_cast<int>(at.x), static_cast<int>(at.y)),
                      p.expected);
  }
}

}  // namespace
}  // namespace engine
