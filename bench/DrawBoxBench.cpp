// The nine-box draw in a headless game past its loading screen: how long opening it takes (the
// window built from its template with its nine boxes and prize strip, and shown), and the frames
// of its show animation (update and draw submission) from the opening until its mask lifts.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HeadlessBenchGame.h"
#include "app/GameSession.h"
#include "core/controller/MainController.h"
#include "core/save/GameData.h"
#include "core/windows/UIManager.h"
#include "engine/scene/GameObject.h"
#include "rewards/UI_DrawBox.h"

namespace {

UI_DrawBox* OpenDrawBox() {
  if (GameData* data = MainController::UserData()) data->Key = UI_DrawBox::kKeysPerPurchase;
  MainController::DrawBoxToShow = true;
  return MainController::OpenWindow<UI_DrawBox>();
}

// Building the draw from its template and showing it: every opening makes a new window.
void BM_DrawBoxOpen(benchmark::State& state) {
  HeadlessBenchGame game(true);
  if (!game.ready()) {
    state.SkipWithError("the chip game window did not open");
    return;
  }
  for (auto _ : state) {
    UI_DrawBox* window = OpenDrawBox();
    state.PauseTiming();
    if (!window) {
      state.SkipWithError("the draw did not open");
      break;
    }
    game.ClosePopups();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DrawBoxOpen)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Showing the draw again once it is loaded (the boxes closed again and the animation started).
void BM_DrawBoxReopen(benchmark::State& state) {
  HeadlessBenchGame game(true);
  if (!game.ready()) {
    state.SkipWithError("the chip game window did not open");
    return;
  }
  OpenDrawBox();
  game.ClosePopups("UI_DrawBox");
  for (auto _ : state) {
    UI_DrawBox* window = OpenDrawBox();
    state.PauseTiming();
    if (!window) {
      state.SkipWithError("the draw did not open");
      break;
    }
    game.ClosePopups("UI_DrawBox");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DrawBoxReopen)->UseRealTime()->Unit(benchmark::kMicrosecond);

// A frame while the show animation runs (the mask is up), over whole showings until
// `kShowFrames` were timed. The benchmark's own time is their sum; the counters are the spread of
// one frame, in microseconds.
void BM_DrawBoxShowFrame(benchmark::State& state) {
  constexpr size_t kShowFrames = 5000;
  HeadlessBenchGame game(true);
  if (!game.ready()) {
    state.SkipWithError("the chip game window did not open");
    return;
  }
  std::vector<double> samples;
  samples.reserve(kShowFrames + HeadlessBenchGame::kWaitFrames);
  for (auto _ : state) {
    while (samples.size() < kShowFrames) {
      UI_DrawBox* window = OpenDrawBox();
      engine::GameObject* mask = window ? window->gameObject().Find("Mask") : nullptr;
      if (!mask) {
        state.SkipWithError("the draw did not open");
        return;
      }
      for (int i = 0; i < HeadlessBenchGame::kWaitFrames && mask->activeSelf(); ++i)
        samples.push_back(game.TimedFrame());
      game.ClosePopups("UI_DrawBox");
    }
  }
  std::sort(samples.begin(), samples.end());
  state.counters["frames"] = static_cast<double>(samples.size());
  state.counters["p50_us"] = FramePercentile(samples, 0.5);
  state.counters["p99_us"] = FramePercentile(samples, 0.99);
  state.counters["max_us"] = samples.back();
}
BENCHMARK(BM_DrawBoxShowFrame)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
