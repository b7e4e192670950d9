// The giveaways page in a headless game: building and opening it, and a frame of the page while
// the light runs round the slots (the frame's update and its draw submission).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameOptions.h"
#include "app/GameSession.h"
#include "core/controller/MainController.h"
#include "core/save/GameData.h"
#include "core/windows/UIManager.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "merge/NewbieGuide.h"
#include "rewards/UI_Giveaways.h"

namespace {

namespace fs = std::filesystem;
using GiveawaysBenchClock = std::chrono::steady_clock;

constexpr int kGiveawaysBenchWaitFrames = 30 * 60;

double ThreadCpuMicroseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// A headless game in pack B on a fresh store, run as far as the chip game window.
class GiveawaysBenchGame {
 public:
  GiveawaysBenchGame()
      : data_dir_(fs::temp_directory_path() /
                  ("chipmerge-giveaways-bench-" + std::to_string(getpid()))) {
    engine::Log::SetConsoleEnabled(false);
    GameOptions options;
    options.headless = true;
    options.data_dir = data_dir_;
    options.seed = 1;
    options.now = engine::DateTime::FromFields(2027, 1, 1, 9, 0, 0);
    options.language = "en";
    options.country = "US";
    options.sdk.attribution.status = "Non-organic";
    session_ = GameSession::Start(options);
    if (!session_) return;
    if (GameData* data = MainController::UserData()) {
      data->GuideStep = NewbieGuide::kDoneStep;
      data->HasReceiveSignReward = true;
    }
    UIManager& ui = UIManager::Instance();
    for (int frame = 0; frame < kGiveawaysBenchWaitFrames && !ui.IsLoaded("UI_Game_Merge"); ++frame)
      session_->Frames(1);
    session_->Advance(2);
    ready_ = ui.IsLoaded("UI_Game_Merge");
  }
  ~GiveawaysBenchGame() {
    session_.reset();
    engine::Log::SetConsoleEnabled(true);
    std::error_code ec;
    fs::remove_all(data_dir_, ec);
  }
  GiveawaysBenchGame(const GiveawaysBenchGame&) = delete;
  GiveawaysBenchGame& operator=(const GiveawaysBenchGame&) = delete;

  bool ready() const { return ready_; }
  GameSession& session() { return *session_; }
  // One frame with its draw list: the wall time and this thread's processor time, in
  // microseconds (on a busy machine the two part when the thread is preempted).
  struct FrameTimes {
    double wall = 0;
    double cpu = 0;
  };
  FrameTimes TimedFrame() {
    const GiveawaysBenchClock::time_point start = GiveawaysBenchClock::now();
    const double cpuStart = ThreadCpuMicroseconds();
    session_->Frames(1);
    benchmark::DoNotOptimize(session_->engine().BuildDrawList().vertices().data());
    const std::chrono::duration<double, std::micro> took = GiveawaysBenchClock::now() - start;
    return {took.count(), ThreadCpuMicroseconds() - cpuStart};
  }

 private:
  fs::path data_dir_;
  std::unique_ptr<GameSession> session_;
  bool ready_ = false;
};

double GiveawaysPercentile(const std::vector<double>& sorted, double fraction) {
  return sorted[static_cast<size_t>(fraction * static_cast<double>(sorted.size() - 1))];
}

// Making the page from its template and showing it (the slot set drawn, the prize list filled).
// The page is destroyed between iterations, outside the timing.
void BM_GiveawaysOpen(benchmark::State& state) {
  GiveawaysBenchGame game;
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
  GiveawaysBenchGame game;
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
      const GiveawaysBenchGame::FrameTimes times = game.TimedFrame();
      samples.push_back(times.wall);
      cpuSamples.push_back(times.cpu);
    }
  }
  std::sort(samples.begin(), samples.end());
  state.counters["p50_us"] = GiveawaysPercentile(samples, 0.5);
  state.counters["p99_us"] = GiveawaysPercentile(samples, 0.99);
  state.counters["max_us"] = samples.back();
  std::sort(cpuSamples.begin(), cpuSamples.end());
  state.counters["cpu_p50_us"] = GiveawaysPercentile(cpuSamples, 0.5);
  state.counters["cpu_p99_us"] = GiveawaysPercentile(cpuSamples, 0.99);
}
BENCHMARK(BM_GiveawaysLightFrame)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
