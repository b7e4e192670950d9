#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>
#include <vector>

#include "engine/assets/FontLibrary.h"
#include "engine/assets/Resources.h"
#include "engine/platform/SdlGraphicsDevice.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

constexpr int kScreenWidth = 540;
constexpr int kScreenHeight = 960;
constexpr int kPanels = 20;
constexpr int kImagesPerPanel = 9;  // plus the panel's own image: 200 images in all
constexpr int kSpritesPerPage = 16;
// Every panel has two labels and the first ten a third: 50 texts in all.
constexpr int kPanelsWithSubtitle = 10;

// Turns its object a little every frame, as the busier parts of a game screen do.
class Spinner : public Component {
 protected:
  void Update(float dt) override {
    transform().SetLocalRotation(transform().localRotation() + 90.f * dt);
  }
};

// Shows the frame number in its text, as a timer or score does: one label re-shaped per frame.
class FrameCounter : public Component {
 protected:
  void Update(float) override { GetText().SetText(fmt::format("{}", ++frames_)); }

 private:
  Text& GetText() { return *gameObject().GetComponent<Text>(); }
  int frames_ = 0;
};

// A 256 x 256 page cut into a 4 x 4 grid of 64-pixel sprites with 12-pixel borders.
struct Atlas {
  std::shared_ptr<Texture> page;
  std::vector<Sprite> sprites;

  explicit Atlas(int index) : page(Texture::CreateBlank(256, 256)) {
    SDL_Surface* s = page->surface();
    for (int i = 0; i < kSpritesPerPage; ++i) {
      SDL_Rect cell{(i % 4) * 64, (i / 4) * 64, 64, 64};
      SDL_FillRect(s, &cell, SDL_MapRGBA(s->format, 60 * index, 16 * i, 255 - 16 * i, 255));
      Sprite sprite;
      sprite.atlas = fmt::format("page{}", index);
      sprite.name = fmt::format("cell{}", i);
      sprite.texture = page;
      sprite.pixel_rect = {static_cast<float>(cell.x), static_cast<float>(cell.y), 64, 64};
      sprite.border = {12, 12, 12, 12};
      sprites.push_back(sprite);
    }
    page->MarkChanged();
  }
};

// A game-like screen: 20 sliced panels in a 4 x 5 grid, each holding nine images of the three
// kinds (simple, sliced, filled) and two or three labels; some images spin, one label counts
// frames, one panel is masked and one faded.
class BenchScreen {
 public:
  BenchScreen()
      : atlases_{Atlas(0), Atlas(1), Atlas(2)},
        resources_(Resources::DefaultRoots()),
        fonts_(resources_) {
    GameObject* root = scene_.CreateObject("canvas");
    canvas_ = root->AddComponent<Canvas>();
    canvas_->FitToScreen(kScreenWidth, kScreenHeight);
    canvases_ = {canvas_};
    for (int p = 0; p < kPanels; ++p) AddPanel(root, p);
  }

  void Frame(float dt) {
    scene_.Update(dt);
    scene_.LateUpdate(dt);
    CanvasRenderer::Build(canvases_, list_);
  }
  const DrawList& list() const { return list_; }
  size_t images() const { return images_; }
  size_t texts() const { return texts_; }

 private:
  const Sprite& SpriteFor(int n) {
    return atlases_[n % atlases_.size()].sprites[n % kSpritesPerPage];
  }

  Image* AddImage(GameObject* parent, Vec2 position, Vec2 size, int n) {
    GameObject* object = scene_.CreateObject(fmt::format("image{}", n), parent);
    object->transform().SetAnchoredPosition(position);
    object->transform().SetSizeDelta(size);
    auto* image = object->AddComponent<Image>();
    image->SetSprite(&SpriteFor(n));
    ++images_;
    return image;
  }

  Text* AddText(GameObject* parent, Vec2 position, Vec2 size, std::string text, int font_size) {
    GameObject* object = scene_.CreateObject(fmt::format("text{}", texts_), parent);
    object->transform().SetAnchoredPosition(position);
    object->transform().SetSizeDelta(size);
    auto* label = object->AddComponent<Text>();
    label->SetFontLibrary(&fonts_);
    label->SetText(std::move(text));
    label->SetFontSize(font_size);
    label->SetAlignment(TextAlignment::kMiddleCenter);
    ++texts_;
    return label;
  }

  void AddPanel(GameObject* root, int p) {
    Vec2 centre{-405.f + (p % 4) * 270.f, 760.f - (p / 4) * 380.f};
    Image* panel = AddImage(root, centre, {250, 360}, p);
    panel->SetType(ImageType::kSliced);
    GameObject* panel_object = &panel->gameObject();
    if (p == 5) panel_object->AddComponent<Mask>();
    if (p == 10) panel_object->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    for (int i = 0; i < kImagesPerPanel; ++i) {
      int n = p * kImagesPerPanel + i;
      Vec2 offset{-80.f + (i % 3) * 80.f, 110.f - (i / 3) * 110.f};
      Image* image = AddImage(panel_object, offset, {70, 90}, n);
      switch (i % 3) {
        case 0:
          break;
        case 1:
          image->SetType(ImageType::kSliced);
          break;
        case 2:
          image->SetType(ImageType::kFilled);
          image->SetFillAmount(0.1f * (i + 1));
          break;
      }
      if (n % 7 == 0) image->gameObject().AddComponent<Spinner>();
    }
    AddText(panel_object, {0, 150}, {230, 60}, fmt::format("Level {}", p + 1), 32);
    Text* score = AddText(panel_object, {0, -155}, {230, 50}, "0", 28);
    if (p == 0) score->gameObject().AddComponent<FrameCounter>();
    if (p < kPanelsWithSubtitle) AddText(panel_object, {0, -120}, {230, 40}, "Best: 12 480", 20);
  }

  std::vector<Atlas> atlases_;
  Resources resources_;
  FontLibrary fonts_;
  Scene scene_;
  Canvas* canvas_ = nullptr;
  std::vector<Canvas*> canvases_;
  DrawList list_;
  size_t images_ = 0;
  size_t texts_ = 0;
};

// Per frame: the scene's Update and LateUpdate, then walking the canvas into a draw list.
void BM_UpdateAndBuildDrawList(benchmark::State& state) {
  BenchScreen screen;
  screen.Frame(1.f / 60);
  for (auto _ : state) {
    screen.Frame(1.f / 60);
    benchmark::DoNotOptimize(screen.list().vertices().data());
  }
  state.counters["images"] = static_cast<double>(screen.images());
  state.counters["texts"] = static_cast<double>(screen.texts());
  state.counters["vertices"] = static_cast<double>(screen.list().vertices().size());
  state.counters["commands"] = static_cast<double>(screen.list().commands().size());
}
BENCHMARK(BM_UpdateAndBuildDrawList)->Unit(benchmark::kMicrosecond);

// Software rasterisation of that frame's draw list into a 540 x 960 surface.
void BM_RasteriseOffscreen(benchmark::State& state) {
  BenchScreen screen;
  screen.Frame(1.f / 60);
  auto device = SdlGraphicsDevice::CreateOffscreen(kScreenWidth, kScreenHeight);
  if (!device) {
    state.SkipWithError("no off-screen device");
    return;
  }
  for (auto _ : state) device->Render(screen.list(), {0.1f, 0.1f, 0.2f, 1});
}
BENCHMARK(BM_RasteriseOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
