// The claim popups every mini-game pays through, in the headless game: instantiating and opening
// each one from scratch (its template built, its parts found, the reel's thirty cells made and
// filled), and a frame (update and draw submission) while the gold reel spins and while the
// prize fragments fly into their counter.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "HeadlessBenchGame.h"
#include "app/GameSession.h"
#include "core/controller/MainController.h"
#include "core/device/GameUtil.h"
#include "core/save/GameData.h"
#include "core/windows/UIManager.h"
#include "rewards/UI_GetReward.h"
#include "rewards/UI_MultiplicityReward.h"

namespace {

void OpenClaimPopupFromScratch(benchmark::State& state, const std::string& className,
                               const std::function<void()>& open) {
  HeadlessBenchGame game(false);
  if (!game.ready()) {
    state.SkipWithError("the chip game window did not open");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    game.ClosePopups();
    state.ResumeTiming();
    open();
    benchmark::DoNotOptimize(UIManager::Instance().GetLoadedWindow(className));
  }
  if (!UIManager::Instance().IsLoaded(className)) state.SkipWithError("the popup did not open");
}

void BM_OpenMultiplicityReward(benchmark::State& state) {
  OpenClaimPopupFromScratch(state, "UI_MultiplicityReward", [] {
    GameUtil::OpenRewardWindow(RewardType::Gold, 100, RewardSource::DrawBox, 0);
  });
}
BENCHMARK(BM_OpenMultiplicityReward)->Unit(benchmark::kMicrosecond);

void BM_OpenGetReward(benchmark::State& state) {
  OpenClaimPopupFromScratch(state, "UI_GetReward", [] {
    GameUtil::OpenRewardWindow(RewardType::Macbook, 2, RewardSource::Giveaways, 0);
  });
}
BENCHMARK(BM_OpenGetReward)->Unit(benchmark::kMicrosecond);

void BM_OpenGetKey(benchmark::State& state) {
  OpenClaimPopupFromScratch(state, "UI_GetKey", [] {
    GameUtil::OpenRewardWindow(RewardType::Key, 1, RewardSource::GamePlay, -1);
  });
}
BENCHMARK(BM_OpenGetKey)->Unit(benchmark::kMicrosecond);

// Opens the popup with `open`; when there is a `play` step, lets the pop-in (and its fireworks'
// start) run untimed for kClaimPopInFrames and runs `play`. Then times the next `frames` frames,
// again and again until kClaimTimedFrames were timed; the counters are the spread of one frame,
// in microseconds.
constexpr int kClaimPopInFrames = 30;
constexpr size_t kClaimTimedFrames = 6000;

void TimeClaimAnimation(benchmark::State& state, const std::string& className,
                        const std::function<void()>& open, const std::function<void()>& play,
                        int frames) {
  HeadlessBenchGame game(false);
  if (!game.ready()) {
    state.SkipWithError("the chip game window did not open");
    return;
  }
  std::vector<double> samples;
  samples.reserve(kClaimTimedFrames + static_cast<size_t>(frames));
  for (auto _ : state) {
    while (samples.size() < kClaimTimedFrames) {
      open();
      if (!UIManager::Instance().IsLoaded(className)) {
        state.SkipWithError("the popup did not open");
        return;
      }
      if (play) {
        game.Frames(kClaimPopInFrames);
        play();
      }
      for (int frame = 0; frame < frames; ++frame) samples.push_back(game.TimedFrame());
      game.Frames(120);
      game.ClosePopups();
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

void OpenGoldReel() {
  GameUtil::OpenRewardWindow(RewardType::Gold, 100, RewardSource::DrawBox, 4, {2, 3, 4, 5, 10});
}

void OpenPrizeFragments() {
  GameUtil::OpenRewardWindow(RewardType::Macbook, 2, RewardSource::Giveaways, 0);
}

// The reel from the ad's payment to the close: the strip's run, the "x" text, shake and count.
void BM_ReelSpinFrame(benchmark::State& state) {
  TimeClaimAnimation(
      state, "UI_MultiplicityReward", OpenGoldReel,
      [] {
        if (auto* window = dynamic_cast<UI_MultiplicityReward*>(
                UIManager::Instance().GetLoadedWindow("UI_MultiplicityReward")))
          window->Spin();
      },
      5 * 60);
}
BENCHMARK(BM_ReelSpinFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The fragment popup from the payment to the close: the "x" text, the counter's slide, the flight.
void BM_FragmentFlightFrame(benchmark::State& state) {
  TimeClaimAnimation(
      state, "UI_GetReward", OpenPrizeFragments,
      [] {
        if (auto* window =
                dynamic_cast<UI_GetReward*>(UIManager::Instance().GetLoadedWindow("UI_GetReward")))
          window->Collect(3);
      },
      2 * 60);
}
BENCHMARK(BM_FragmentFlightFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The first frames of a freshly built reel popup: its pop-in animation, the fireworks starting and
// every text drawn for the first time.
void BM_ReelPopInFrame(benchmark::State& state) {
  TimeClaimAnimation(state, "UI_MultiplicityReward", OpenGoldReel, nullptr, kClaimPopInFrames);
}
BENCHMARK(BM_ReelPopInFrame)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
