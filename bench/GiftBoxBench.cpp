// The gift boxes in the headless game of pack B: instantiating and opening the window from
// scratch (its template built, its parts found, four boxes filled from the sheet and their faces
// shown), and a frame (update and draw submission) while the boxes flip, gather and scatter.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "HeadlessBenchGame.h"
#include "core/controller/MainController.h"
#include "core/windows/UIManager.h"
#include "rewards/UI_GiftBox.h"

namespace {

constexpr const char* kGiftBoxWindow = "UI_GiftBox";

UI_GiftBox* OpenGiftBox() {
  MainController::GiftBoxToShow = true;
  return MainController::OpenWindow<UI_GiftBox>();
}

void BM_OpenGiftBox(benchmark::State& state) {
  HeadlessBenchGame game(true);
  if (!game.ready()) {
    state.SkipWithError("the pack B chip game window did not open");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    game.ClosePopups();
    state.ResumeTiming();
    benchmark::DoNotOptimize(OpenGiftBox());
  }
  if (!UIManager::Instance().IsLoaded(kGiftBoxWindow)) state.SkipWithError("no gift boxes");
}
BENCHMARK(BM_OpenGiftBox)->Unit(benchmark::kMicrosecond);

// Every frame from the opening to the boxes at rest face down, visit after visit.
void BM_GiftBoxShuffleFrame(benchmark::State& state) {
  constexpr size_t kTimedFrames = 6000;
  constexpr int kShuffleFrames = 130;  // about 2.1 s at 60 frames a second
  HeadlessBenchGame game(true);
  if (!game.ready()) {
    state.SkipWithError("the pack B chip game window did not open");
    return;
  }
  std::vector<double> samples;
  samples.reserve(kTimedFrames + kShuffleFrames);
  for (auto _ : state) {
    while (samples.size() < kTimedFrames) {
      UI_GiftBox* window = OpenGiftBox();
      if (!window) {
        state.SkipWithError("no gift boxes");
        return;
      }
      for (int frame = 0; frame < kShuffleFrames; ++frame) samples.push_back(game.TimedFrame());
      window->Close();
      game.Frames(60);
    }
    double total = 0;
    for (double sample : samples) total += sample;
    state.SetIterationTime(total / 1e6);
  }
  std::sort(samples.begin(), samples.end());
  state.counters["frames"] = static_cast<double>(samples.size());
  state.counters["p50_us"] = FramePercentile(samples, 0.5);
  state.counters["p99_us"] = FramePercentile(samples, 0.99);
  state.counters["max_us"] = samples.back();
}
BENCHMARK(BM_GiftBoxShuffleFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
