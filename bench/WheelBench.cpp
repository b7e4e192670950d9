// The score wheel in a headless game past its loading screen: how long opening it takes (the
// window built from its template with its eight slots, and shown), and the frames of its spin
// (update and draw submission) from the trigger to the rest.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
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
#include "rewards/UI_Wheel.h"

namespace {

namespace fs = std::filesystem;
using WheelBenchClock = std::chrono::steady_clock;

constexpr int kWheelBenchWaitFrames = 30 * 60;

// A headless game on a fresh store, with the chip game window up and the guide done.
class WheelBenchGame {
 public:
  WheelBenchGame() : data_dir_(fs::temp_directory_path() / ("chipmerge-wheel-bench-" + Pid())) {
    engine::Log::SetConsoleEnabled(false);
    GameOptions options;
    options.headless = true;
    options.data_dir = data_dir_;
    options.seed = 1;
    options.now = engine::DateTime::FromFields(2027, 1, 1, 9, 0, 0);
    options.language = "en";
    options.country = "US";
    options.sdk.attribution.status.reset();
    session_ = GameSession::Start(options);
    if (!session_) return;
    if (GameData* data = MainController::UserData()) data->GuideStep = 5;
    UIManager& ui = UIManager::Instance();
    for (int i = 0; i < kWheelBenchWaitFrames && !ui.IsLoaded("UI_Game_Merge"); ++i)
      session_->Frames(1);
    ready_ = ui.IsLoaded("UI_Game_Merge");
  }
  ~WheelBenchGame() {
    session_.reset();
    engine::Log::SetConsoleEnabled(true);
    std::error_code ec;
    fs::remove_all(data_dir_, ec);
  }
  WheelBenchGame(const WheelBenchGame&) = delete;
  WheelBenchGame& operator=(const WheelBenchGame&) = delete;

  bool ready() const { return ready_; }
  GameSession& session() { return *session_; }

  UI_Wheel* OpenWheel() {
    MainController::GameWheelToShow = true;
    return MainController::OpenWindow<UI_Wheel>(1);
  }
  // Closes every popup at once, the wheel destroyed so that the next opening builds it again.
  void ClosePopups(bool destroyWheel) {
    UIManager& ui = UIManager::Instance();
    for (;;) {
      const auto stacks = ui.LayerStacks();
      const auto popups = stacks.find(UILayer::PopupLayer);
      if (popups == stacks.end() || popups->second.empty()) break;
      UIView* top = popups->second.back();
      ui.CloseWindowNow(top, destroyWheel || top->className() != "UI_Wheel");
    }
    session_->Frames(1);
  }
  double TimedFrame() {
    const WheelBenchClock::time_point start = WheelBenchClock::now();
    session_->Frames(1);
    benchmark::DoNotOptimize(session_->engine().BuildDrawList().vertices().data());
    const std::chrono::duration<double, std::micro> took = WheelBenchClock::now() - start;
    return took.count();
  }

 private:
  static std::string Pid() { return std::to_string(getpid()); }

  fs::path data_dir_;
  std::unique_ptr<GameSession> session_;
  bool ready_ = false;
};

// Building the wheel from its template and showing it: every opening makes a new window.
void BM_WheelOpen(benchmark::State& state) {
  WheelBenchGame game;
  if (!game.ready()) {
    state.SkipWithError("the chip game window did not open");
    return;
  }
  for (auto _ : state) {
    UI_Wheel* wheel = game.OpenWheel();
    state.PauseTiming();
    if (!wheel) {
      state.SkipWithError("the wheel did not open");
      break;
    }
    game.ClosePopups(true);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WheelOpen)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Showing the wheel again once it is loaded (the slots refilled and the spin started).
void BM_WheelReopen(benchmark::State& state) {
  WheelBenchGame game;
  if (!game.ready()) {
    state.SkipWithError("the chip game window did not open");
    return;
  }
  game.OpenWheel();
  game.ClosePopups(false);
  for (auto _ : state) {
    UI_Wheel* wheel = game.OpenWheel();
    state.PauseTiming();
    if (!wheel) {
      state.SkipWithError("the wheel did not open");
      break;
    }
    game.ClosePopups(false);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_WheelReopen)->UseRealTime()->Unit(benchmark::kMicrosecond);

double WheelPercentile(const std::vector<double>& sorted, double fraction) {
  const size_t at = static_cast<size_t>(fraction * static_cast<double>(sorted.size() - 1));
  return sorted[at];
}

// A frame while the wheel spins, over whole spins until `kSpinFrames` were timed. The
// benchmark's own time is their sum; the counters are the spread of one frame, in microseconds.
void BM_WheelSpinFrame(benchmark::State& state) {
  constexpr size_t kSpinFrames = 5000;
  WheelBenchGame game;
  if (!game.ready()) {
    state.SkipWithError("the chip game window did not open");
    return;
  }
  std::vector<double> samples;
  samples.reserve(kSpinFrames + kWheelBenchWaitFrames);
  for (auto _ : state) {
    while (samples.size() < kSpinFrames) {
      UI_Wheel* wheel = game.OpenWheel();
      if (!wheel) {
        state.SkipWithError("the wheel did not open");
        return;
      }
      for (int i = 0; i < kWheelBenchWaitFrames && wheel->mAnimator.IsSpinning(); ++i)
        samples.push_back(game.TimedFrame());
      game.ClosePopups(false);
    }
  }
  std::sort(samples.begin(), samples.end());
  state.counters["frames"] = static_cast<double>(samples.size());
  state.counters["p50_us"] = WheelPercentile(samples, 0.5);
  state.counters["p99_us"] = WheelPercentile(samples, 0.99);
  state.counters["max_us"] = samples.back();
}
BENCHMARK(BM_WheelSpinFrame)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
