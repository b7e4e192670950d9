// The giveaways page in a headless game: building and opening it, and a frame of the page while
// the light runs round the slots (the frame's update and its draw submission).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "HeadlessBenchGame.h"
#include "app/GameSession.h"
#include "core/controller/MainController.h"
#include "core/save/GameData.h"
#include "core/windows/UIManager.h"
#include "rewards/UI_Giveaways.h"

namespace {

double ThreadCpuMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// One frame with its draw list: the wall time and this thread's processor time, in microseconds
// (on a busy machine the two part when the thread is preempted).
struct GiveawaysFrameTimes {
  double wall = 0;
  double cpu = 0;
};

GiveawaysFrameTimes TimedGiveawaysFrame(HeadlessBenchGame& game) {
  const double cpuStart = ThreadCpuMicroseconds();
  const double wall = game.TimedFrame();
  return {wall, ThreadCpuMicroseconds() - cpuStart};
}

// Making the page from its template and showing it (the slot set drawn, the prize list filled).
// The page is destroyed between iterations, outside the timing.
void BM_GiveawaysOpen(benchmark::State& state) {
  HeadlessBenchGame game(true);
  if (!game.ready()) {
    state.SkipWithError("the chip game window did not open");
    return;
  }
  for (auto _ : state) {
    UI_Giveaways* window = MainController::OpenWindow<UI_Giveaways>();
    state.PauseTiming();
    if (!window) {
      state.SkipWithError("the giveaways page did not open");
      break;
    }
    UIManager::Instance().CloseWindowNow(window, true);
    game.session().Frames(1);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_GiveawaysOpen)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Only the coins can be won, which are paid at once: no claim popup opens over the page.
void WinCoinsOnly(UI_Giveaways& window) {
  for (GiveawaysSlotData& slot : window.mSpinDatas)
    slot.CanGet = slot.RewardType == RewardType::Gold;
}

// A frame of the page while the light runs, spin after spin (each paid with a token given
// outside the timing). The benchmark's time is the sum of the timed frames; the counters are
// the spread of a single frame, in microseconds of wall time and (cpu_) of the thread's processor
// time.
void BM_GiveawaysLightFrame(benchmark::State& state) {
  constexpr size_t kLightFrames = 5000;
  HeadlessBenchGame game(true);
  UI_Giveaways* window = game.ready() ? MainController::OpenWindow<UI_Giveaways>() : nullptr;
  if (!window) {
    state.SkipWithError("the giveaways page did not open");
    return;
  }
  std::vector<double> samples;
  std::vector<double> cpuSamples;
  samples.reserve(kLightFrames);
  cpuSamples.reserve(kLightFrames);
  for (auto _ : state) {
    while (samples.size() < kLightFrames) {
      if (!window->IsRunning()) {
        state.PauseTiming();
        game.session().Advance(1);
        MainController::UserData()->GiveawaysToken = 1;
        WinCoinsOnly(*window);
        window->OnSpinClick();
        state.ResumeTiming();
        if (!window->IsRunning()) {
          state.SkipWithError("a spin did not start the light");
          return;
        }
      }
      if (window->mCurIndex < 0) {
        game.session().Frames(1);
        continue;
      }
      const GiveawaysFrameTimes times = TimedGiveawaysFrame(game);
      samples.push_back(times.wall);
      cpuSamples.push_back(times.cpu);
    }
  }
  std::sort(samples.begin(), samples.end());
  state.counters["p50_us"] = FramePercentile(samples, 0.5);
  state.counters["p99_us"] = FramePercentile(samples, 0.99);
  state.counters["max_us"] = samples.back();
  std::sort(cpuSamples.begin(), cpuSamples.end());
  state.counters["cpu_p50_us"] = FramePercentile(cpuSamples, 0.5);
  state.counters["cpu_p99_us"] = FramePercentile(cpuSamples, 0.99);
}
BENCHMARK(BM_GiveawaysLightFrame)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
