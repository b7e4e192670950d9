#include <benchmark/benchmark.h>

#include "BoardSwipes.h"
#include "engine/base/Random.h"
#include "merge/ChipCell.h"
#include "merge/ChipGrid.h"
#include "merge/MergeBoard.h"

namespace {

// Complete moves on one core: the swap, every cascaded merge with its fall, forced combo and
// refill, until the board is at rest. An ended run starts again with full life on the same board.
// `choose(grid, player)` picks each swipe; with `timeChoice` false its time is left
// out (pausing the timer adds up to a microsecond of its own to every move, so the figure errs
// low).
template <class ChooseSwipe>
void RunCompleteMoves(benchmark::State& state, ChooseSwipe choose, bool timeChoice) {
  engine::Random rules(1);
  engine::Random player(2);
  MergeBoard board;
  board.BuildRandomBoard(rules);
  int64_t merges = 0;
  for (auto _ : state) {
    if (!timeChoice) state.PauseTiming();
    const BoardSwipe swipe = choose(board.grid(), player);
    if (!timeChoice) state.ResumeTiming();
    const MoveReport report = board.SwapChips(swipe.cell, swipe.step.x, swipe.step.y, rules, true);
    merges += static_cast<int64_t>(report.merges.size());
    if (report.runEnded) board.StartNewRun();
    benchmark::DoNotOptimize(report);
  }
  state.SetItemsProcessed(state.iterations());
  state.counters["merges_per_move"] =
      benchmark::Counter(static_cast<double>(merges) / static_cast<double>(state.iterations()));
}

// Random swipes, which spend life fast and merge little.
void BM_CompleteMoves(benchmark::State& state) {
  RunCompleteMoves(
      state, [](const ChipGrid&, engine::Random& player) { return RandomBoardSwipe(player); },
      true);
}
BENCHMARK(BM_CompleteMoves);

// Swipes that merge, as a player makes them, so most moves run a cascade.
void BM_CompleteMergingMoves(benchmark::State& state) {
  RunCompleteMoves(state, MergingBoardSwipe, false);
}
BENCHMARK(BM_CompleteMergingMoves);

// A new board: three planted near matches and the random fill.
void BM_BuildRandomBoard(benchmark::State& state) {
  engine::Random rules(3);
  MergeBoard board;
  for (auto _ : state) {
    benchmark::DoNotOptimize(board.BuildRandomBoard(rules));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BuildRandomBoard);

}  // namespace
