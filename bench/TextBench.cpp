#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <map>
#include <vector>

#include "engine/assets/FontLibrary.h"
#include "engine/assets/Resources.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"

namespace {

using engine::Text;

constexpr int kTexts = 50;
// A canvas scaled to a 540 x 960 output: half a pixel per canvas unit, y flipped.
const engine::DrawContext kScreen{engine::Affine2{0.5f, 0, 0, -0.5f, 270, 480}, 1.f};

const char* const kLabels[] = {"Score 12,345",     "ภาษาไทยที่สุด",        "क्षत्रिय हिन्दी",
                               "日本語のテキスト", "Tiếng Việt có dấu", "Съешь же ещё",
                               "한국어 문장"};

struct TextScene {
  TextScene() : resources(engine::Resources::DefaultRoots()), fonts(resources) {
    for (int i = 0; i < kTexts; ++i) {
      engine::GameObject* object = scene.CreateObject(fmt::format("label{}", i));
      object->transform().SetSizeDelta({500, 120});
      Text* text = object->AddComponent<Text>();
      text->SetFontLibrary(&fonts);
      text->SetFontSize(48);
      text->SetText(kLabels[i % std::size(kLabels)]);
      if (i % 2) text->SetOutline(engine::Color::Black(), 3.f);
      texts.push_back(text);
    }
  }

  // Draws every text; returns how many textures were drawn anew.
  int Populate() {
    list.Clear();
    for (Text* text : texts) text->Populate(list, kScreen);
    int redrawn = 0;
    for (const engine::DrawCommand& command : list.commands()) {
      auto [it, added] = versions.try_emplace(command.texture, command.texture->version());
      if (!added && it->second != command.texture->version()) {
        ++redrawn;
        it->second = command.texture->version();
      }
    }
    return redrawn;
  }

  engine::Resources resources;
  engine::FontLibrary fonts;
  engine::Scene scene;
  std::vector<Text*> texts;
  engine::DrawList list;
  std::map<const engine::Texture*, uint64_t> versions;
};

// A frame of 50 labels whose text did not change: quads only, no rasterising.
void BM_Populate50UnchangedTexts(benchmark::State& state) {
  TextScene s;
  s.Populate();
  int redrawn = 0;
  for (auto _ : state) {
    redrawn += s.Populate();
    benchmark::DoNotOptimize(s.list.vertices().data());
  }
  state.counters["redrawn_textures"] = redrawn;
  state.counters["quads"] = static_cast<double>(s.list.indices().size() / 6);
}
BENCHMARK(BM_Populate50UnchangedTexts);

// A counter label whose text changes every frame: one layout and rasterisation per frame.
void BM_PopulateChangingCounter(benchmark::State& state) {
  TextScene s;
  s.Populate();
  int value = 0;
  for (auto _ : state) {
    s.texts[0]->SetText(fmt::format("Score {}", value++));
    s.Populate();
  }
}
BENCHMARK(BM_PopulateChangingCounter);

// Best fit searches the size by laying the text out several times.
void BM_BestFitParagraph(benchmark::State& state) {
  TextScene s;
  Text* text = s.texts[0];
  text->SetBestFit(true, 10, 80);
  int round = 0;
  for (auto _ : state) {
    text->SetText(
        fmt::format("Round {}: the quick brown fox jumps over the lazy dog while the "
                    "band plays on and the crowd sings along until late.",
                    round++));
    s.Populate();
  }
}
BENCHMARK(BM_BestFitParagraph);

// A best-fit progress label counting 0% to 100% again and again, as the loading bar's does: each
// text's fitted size is searched once, then found in the cache.
void BM_BestFitProgressLabel(benchmark::State& state) {
  TextScene s;
  Text* text = s.texts[0];
  text->SetBestFit(true, 20, 48);
  int percent = 0;
  for (auto _ : state) {
    text->SetText(fmt::format("{}%", percent));
    percent = (percent + 1) % 101;
    s.Populate();
  }
}
BENCHMARK(BM_BestFitProgressLabel);

}  // namespace
