// The daily popup in a headless game past its loading screen: how long opening it takes on each
// tab (the window built from its template, with its task rows made, or its calendar filled, and
// shown), and showing it again once it is loaded.

#include <benchmark/benchmark.h>

#include <string>

#include "HeadlessBenchGame.h"
#include "core/controller/MainController.h"
#include "core/windows/UIManager.h"
#include "rewards/UI_DailyTask.h"

namespace {

void OpenDailyTask(benchmark::State& state, bool destroy) {
  const int tab = static_cast<int>(state.range(0));
  HeadlessBenchGame game(true);  // pack B lists every task
  if (!game.ready()) {
    state.SkipWithError("the chip game window did not open in pack B");
    return;
  }
  if (!destroy) {
    MainController::OpenWindow<UI_DailyTask>(tab);
    game.ClosePopups("UI_DailyTask");
  }
  for (auto _ : state) {
    UI_DailyTask* window = MainController::OpenWindow<UI_DailyTask>(tab);
    state.PauseTiming();
    if (!window) {
      state.SkipWithError("the daily popup did not open");
      break;
    }
    game.ClosePopups(destroy ? "" : "UI_DailyTask");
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
