// The daily popup in a headless game past its loading screen: how long opening it takes on each
// tab (the window built from its template, with its task rows made, or its calendar filled, and
// shown), and showing it again once it is loaded.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameOptions.h"
#include "app/GameSession.h"
#include "core/controller/MainController.h"
#include "core/save/GameData.h"
#include "core/windows/UIManager.h"
#include "engine/base/Log.h"
#include "rewards/UI_DailyTask.h"

namespace {

namespace fs = std::filesystem;

constexpr int kDailyBenchWaitFrames = 30 * 60;

// A headless game on a fresh store, in pack B (every task listed), with the chip game window up
// and the guide done.
class DailyTaskBenchGame {
 public:
  DailyTaskBenchGame() : data_dir_(fs::temp_directory_path() / ("chipmerge-daily-bench-" + Pid())) {
    engine::Log::SetConsoleEnabled(false);
    GameOptions options;
    options.headless = true;
    options.data_dir = data_dir_;
    options.seed = 1;
    options.now = engine::DateTime::FromFields(2027, 1, 1, 9, 0, 0);
    options.language = "en";
    options.country = "US";
    options.sdk.attribution.status = "Non-organic";
    options.sdk.attribution.delaySeconds = 0.5;
    session_ = GameSession::Start(options);
    if (!session_) return;
    UIManager& ui = UIManager::Instance();
    for (int i = 0; i < kDailyBenchWaitFrames && !ui.IsLoaded("UI_Game_Merge"); ++i)
      session_->Frames(1);
    session_->Advance(1);
    ready_ = ui.IsLoaded("UI_Game_Merge") && MainController::IsPackB();
  }
  ~DailyTaskBenchGame() {
    session_.reset();
    engine::Log::SetConsoleEnabled(true);
    std::error_code ec;
    fs::remove_all(data_dir_, ec);
  }
  DailyTaskBenchGame(const DailyTaskBenchGame&) = delete;
  DailyTaskBenchGame& operator=(const DailyTaskBenchGame&) = delete;

  bool ready() const { return ready_; }

  // Closes every popup at once, destroyed when asked so that the next opening builds it again.
  void ClosePopups(bool destroy) {
    UIManager& ui = UIManager::Instance();
    for (;;) {
      const auto stacks = ui.LayerStacks();
      const auto popups = stacks.find(UILayer::PopupLayer);
      if (popups == stacks.end() || popups->second.empty()) break;
      ui.CloseWindowNow(popups->second.back(), destroy);
    }
    session_->Frames(1);
  }

 private:
  static std::string Pid() { return std::to_string(getpid()); }

  fs::path data_dir_;
  std::unique_ptr<GameSession> session_;
  bool ready_ = false;
};

void OpenDailyTask(benchmark::State& state, bool destroy) {
  const int tab = static_cast<int>(state.range(0));
  DailyTaskBenchGame game;
  if (!game.ready()) {
    state.SkipWithError("the chip game window did not open in pack B");
    return;
  }
  if (!destroy) {
    MainController::OpenWindow<UI_DailyTask>(tab);
    game.ClosePopups(false);
  }
  for (auto _ : state) {
    UI_DailyTask* window = MainController::OpenWindow<UI_DailyTask>(tab);
    state.PauseTiming();
    if (!window) {
      state.SkipWithError("the daily popup did not open");
      break;
    }
    game.ClosePopups(destroy);
    state.ResumeTiming();
  }
}

// Building the popup from its template and showing it: every opening makes a new window.
void BM_DailyTaskOpen(benchmark::State& state) {
  OpenDailyTask(state, true);
}
BENCHMARK(BM_DailyTaskOpen)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Showing the loaded popup again (the rows or the calendar refreshed).
void BM_DailyTaskReopen(benchmark::State& state) {
  OpenDailyTask(state, false);
}
BENCHMARK(BM_DailyTaskReopen)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
