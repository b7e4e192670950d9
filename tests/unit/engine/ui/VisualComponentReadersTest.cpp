/*
 * Tests the readers that turn JSON fields into visual UI components: images, hole images,
 * canvases, masks and canvas groups. The fixture writes a small sprite atlas to disk, points
 * Resources at it, and registers the readers in its own registry. A test then passes a type name
 * and fields to Read, which runs the matching reader on one empty object. Successful cases inspect
 * the component that was added, while the parameterised error cases check that bad input is
 * recorded in the context and leaves the object without components.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateContext.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectHoleImage.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// An asset root with one atlas "Ui" holding a 40 x 24 sprite "panel" with a 6-pixel border.
fs::path MakeAssetRoot() {
  // One folder per process: the test runner runs these cases side by side.
  fs::path root = fs::path(TEST_OUTPUT_DIR) / "visuals_readers" / std::to_string(getpid());
  fs::path atlas = root / "SpriteAtlas" / "Ui";
  fs::create_directories(atlas);
  // The page is blank because the tests look only at sprite metadata. It is large enough for the
  // sprite, which starts at (2, 4) and ends at (42, 28).
  SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
  IMG_SavePNG(page, (atlas / "page0.png").c_str());
  SDL_FreeSurface(page);
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before Resources is given the folder. The extra braces around the page and sprite entries make
  // each an array holding one object.
  std::ofstream(atlas / "atlas.json") << json{{"pages", {{{"file", "page0.png"}}}},
                                              {"sprites",
                                               {{{"name", "panel"},
                                                 {"page", 0},
                                                 {"x", 2},
                                                 {"y", 4},
                                                 {"w", 40},
                                                 {"h", 24},
                                                 {"border", {6, 6, 6, 6}},
                                                 {"pivot", {0.5, 0.5}}}}}};
  return root;
}

class VisualComponentReadersTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so resources_ must stay declared before ctx_, which
  // receives it. Resources gets an empty registry of its own, since the tests fetch readers from
  // registry_ and call them directly.
  VisualComponentReadersTest()
      : resources_({MakeAssetRoot()}, ComponentRegistry{}), ctx_(resources_, "test.json") {
    RegisterVisualComponents(registry_);
    object_ = scene_.CreateObject("node");
    ctx_.SetCurrentNode(object_, "node");
  }

  // Runs the reader registered for the type on object_ and returns its result. A missing reader is
  // also a test failure, not just false; otherwise the error cases, which expect false, could
  // mistake an unregistered type for a rejected field.
  bool Read(const char* type, const json& fields) {
    const ComponentReader* reader = registry_.Find(type);
    if (!reader) {
      ADD_FAILURE() << "no reader for " << type;
      return false;
    }
    return (*reader)(*object_, fields, ctx_);
  }

  ComponentRegistry registry_;
  Resources resources_;
  TemplateContext ctx_;
  Scene scene_;
  GameObject* object_ = nullptr;
};

// Here "type" names the component, while "type_" with the underscore selects the image type. The
// chosen values can be told apart after reading; for instance, alpha 80 in hex is 128, so the
// colour's last component becomes 128/255.
TEST_F(VisualComponentReadersTest, ReadsEveryImageField) {
  ASSERT_TRUE(Read("Image", {{"type", "Image"},
                             {"sprite", "Ui/panel"},
                             {"color", "#ff000080"},
                             {"type_", "Filled"},
                             {"fillMethod", "Radial180"},
                             {"fillOrigin", 3},
                             {"fillAmount", 0.4},
                             {"fillClockwise", false},
                             {"fillCenter", false},
                             {"preserveAspect", true},
                             {"raycastTarget", false},
                             {"nativeSize", true}}))
      << ::testing::PrintToString(ctx_.errors());
  auto* image = object_->GetComponent<Image>();
  ASSERT_NE(image, nullptr);
  ASSERT_NE(image->sprite(), nullptr);
  EXPECT_EQ(image->sprite()->FullName(), "Ui/panel");
  EXPECT_NEAR(image->color().a, 128 / 255.f, 1e-6);
  EXPECT_EQ(image->color().g, 0.f);
  EXPECT_EQ(image->type(), ImageType::kFilled);
  EXPECT_EQ(image->fillMethod(), FillMethod::kRadial180);
  EXPECT_EQ(image->fillOrigin(), 3);
  EXPECT_FLOAT_EQ(image->fillAmount(), 0.4f);
  EXPECT_FALSE(image->fillClockwise());
  EXPECT_FALSE(image->fillCenter());
  EXPECT_TRUE(image->preserveAspect());
  EXPECT_FALSE(image->raycastTarget());
  // nativeSize resizes the object to the sprite's 40 x 24 pixels, taken from the atlas entry.
  EXPECT_EQ(object_->transform().rect().size(), (Vec2{40, 24}));
}

// An empty object is valid input: it adds a plain white image with no sprite that still takes
// raycasts.
TEST_F(VisualComponentReadersTest, ImageDefaultsWithoutFields) {
  ASSERT_TRUE(Read("Image", json::object()));
  auto* image = object_->GetComponent<Image>();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->sprite(), nullptr);
  EXPECT_EQ(image->type(), ImageType::kSimple);
  EXPECT_EQ(image->color(), Color::White());
  EXPECT_TRUE(image->raycastTarget());
}

TEST_F(VisualComponentReadersTest, ReadsTheHoleImagesColourAndRaycastWithoutAHole) {
  ASSERT_TRUE(Read("RectHoleImage", {{"color", "#000000b3"}, {"raycastTarget", false}}))
      << ::testing::PrintToString(ctx_.errors());
  auto* image = object_->GetComponent<RectHoleImage>();
  ASSERT_NE(image, nullptr);
  EXPECT_NEAR(image->color().a, 0xb3 / 255.f, 1e-6);
  EXPECT_FALSE(image->raycastTarget());
  // No hole is given in the fields, so its width stays zero.
  EXPECT_EQ(image->hole().width, 0.f);
}

// One rejected input. The name becomes the test's suffix, so it must be unique and use only
// letters and digits; fields holds JSON text that the test parses.
struct BadFields {
  const char* name;
  const char* type;
  const char* fields;
};

class VisualComponentReadersErrorTest : public VisualComponentReadersTest,
                                        public ::testing::WithParamInterface<BadFields> {};

TEST_P(VisualComponentReadersErrorTest, ReportsAndAddsNothing) {
  ASSERT_FALSE(Read(GetParam().type, json::parse(GetParam().fields)));
  EXPECT_TRUE(ctx_.failed());
  // The object starts empty, so a count of zero shows that a reader that fails leaves no
  // half-configured component behind.
  EXPECT_EQ(object_->components().size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, VisualComponentReadersErrorTest,
    ::testing::Values(BadFields{"UnknownImageType", "Image", R"({"type_": "Stretched"})"},
                      BadFields{"UnknownFillMethod", "Image", R"({"fillMethod": "Diagonal"})"},
                      BadFields{"FillOriginOutOfRange", "Image",
                                R"({"fillMethod": "Vertical", "fillOrigin": 2})"},
                      BadFields{"NegativeFillOrigin", "Image", R"({"fillOrigin": -1})"},
                      BadFields{"MissingSprite", "Image", R"({"sprite": "Ui/nothing"})"},
                      BadFields{"NativeSizeWithoutSprite", "Image", R"({"nativeSize": true})"},
                      BadFields{"ColourNotAColour", "Image", R"({"color": 12})"},
                      BadFields{"HoleImageColourNotAColour", "RectHoleImage", R"({"color": 12})"},
                      BadFields{"ReferenceNotPositive", "Canvas",
                                R"({"referenceResolution": [0, 1920]})"},
                      BadFields{"SortingOrderNotInt", "Canvas", R"({"sortingOrder": 1.5})"},
                      BadFields{"ShowMaskGraphicNotBool", "Mask", R"({"showMaskGraphic": "yes"})"},
                      BadFields{"AlphaNotNumber", "CanvasGroup", R"({"alpha": "half"})"}),
    [](const auto& info) { return std::string(info.param.name); });

// The scale factor is output height over reference height, 960 / 1280 = 0.75, which shows that the
// reader's new reference has already been applied without running a frame.
TEST_F(VisualComponentReadersTest, ReadsCanvas) {
  ASSERT_TRUE(Read("Canvas", {{"referenceResolution", {720, 1280}}, {"sortingOrder", 5}}));
  auto* canvas = object_->GetComponent<Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->referenceResolution(), (Vec2{720, 1280}));
  EXPECT_EQ(canvas->sortingOrder(), 5);
  // Laid out for the new reference at once: 1280 units tall on the default 960-pixel output.
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 960.f / 1280);
}

TEST_F(VisualComponentReadersTest, ReadsMask) {
  ASSERT_TRUE(Read("Mask", {{"showMaskGraphic", false}}));
  ASSERT_NE(object_->GetComponent<Mask>(), nullptr);
  EXPECT_FALSE(object_->GetComponent<Mask>()->showMaskGraphic());
}

// Sets all four fields in one read, so a value stored in the wrong place is likely to show up in
// one of the checks.
TEST_F(VisualComponentReadersTest, ReadsCanvasGroup) {
  ASSERT_TRUE(Read("CanvasGroup", {{"alpha", 0.25},
                                   {"interactable", false},
                                   {"blocksRaycasts", false},
                                   {"ignoreParentGroups", true}}));
  auto* group = object_->GetComponent<CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_FLOAT_EQ(group->alpha(), 0.25f);
  EXPECT_FALSE(group->interactable());
  EXPECT_FALSE(group->blocksRaycasts());
  EXPECT_TRUE(group->ignoreParentGroups());
}

}  // namespace
}  // namespace engine
