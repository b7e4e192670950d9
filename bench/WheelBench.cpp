// The score wheel in a headless game past its loading screen: how long opening it takes (the
// window built from its template with its eight slots, and shown), and the frames of its spin
// (update and draw submission) from the trigger to the rest.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HeadlessBenchGame.h"
#include "app/GameSession.h"
#include "core/controller/MainController.h"
#include "core/save/GameData.h"
#include "core/windows/UIManager.h"
#include "rewards/UI_Wheel.h"

namespace {

UI_Wheel* OpenWheel() {
  MainController::GameWheelToShow = true;
  return MainController::OpenWindow<UI_Wheel>(1);
}

// Building the wheel from its template and showing it: every opening makes a new window.
void BM_WheelOpen(benchmark::State& state) {
  HeadlessBenchGame game(false);
  if (!game.ready()) {
    state.SkipWithError("the chip game window did not open");
    return;
  }
  for (auto _ : state) {
    UI_Wheel* wheel = OpenWheel();
    state.PauseTiming();
    if (!wheel) {
      state.SkipWithError("the wheel did not open");
      break;
    }
    game.ClosePopups();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WheelOpen)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Showing the wheel again once it is loaded (the slots refilled and the spin started).
void BM_WheelReopen(benchmark::State& state) {
  HeadlessBenchGame game(false);
  if (!game.ready()) {
    state.SkipWithError("the chip game window did not open");
    return;
  }
  OpenWheel();
  game.ClosePopups("UI_Wheel");
  for (auto _ : state) {
    UI_Wheel* wheel = OpenWheel();
    state.PauseTiming();
    if (!wheel) {
      state.SkipWithError("the wheel did not open");
      break;
    }
    game.ClosePopups("UI_Wheel");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WheelReopen)->UseRealTime()->Unit(benchmark::kMicrosecond);

// A frame while the wheel spins, over whole spins until `kSpinFrames` were timed. The
// benchmark's own time is their sum; the counters are the spread of one frame, in microseconds.
void BM_WheelSpinFrame(benchmark::State& state) {
  constexpr size_t kSpinFrames = 5000;
  HeadlessBenchGame game(false);
  if (!game.ready()) {
    state.SkipWithError("the chip game window did not open");
    return;
  }
  std::vector<double> samples;
  samples.reserve(kSpinFrames + HeadlessBenchGame::kWaitFrames);
  for (auto _ : state) {
    while (samples.size() < kSpinFrames) {
      UI_Wheel* wheel = OpenWheel();
      if (!wheel) {
        state.SkipWithError("the wheel did not open");
        return;
      }
      for (int i = 0; i < HeadlessBenchGame::kWaitFrames && wheel->mAnimator.IsSpinning(); ++i)
        samples.push_back(game.TimedFrame());
      game.ClosePopups("UI_Wheel");
    }
  }
  std::sort(samples.begin(), samples.end());
  state.counters["frames"] = static_cast<double>(samples.size());
  state.counters["p50_us"] = FramePercentile(samples, 0.5);
  state.counters["p99_us"] = FramePercentile(samples, 0.99);
  state.counters["max_us"] = samples.back();
}
BENCHMARK(BM_WheelSpinFrame)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
