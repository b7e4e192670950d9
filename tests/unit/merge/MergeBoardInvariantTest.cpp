/*
 * Plays random moves on a MergeBoard and checks each MoveReport by carrying it out on a copy of
 * the grid. Replay swaps the chips, then takes every merge step through the same order: merge,
 * falls, forced combo, refills. Each helper checks its part against the grid as it stands at that
 * moment, so none can be moved or left out. A Tally gathers points and counts over all seeds, and
 * the final checks use it to show that the rare cases did occur.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/Random.h"
#include "merge/ChipGenerator.h"
#include "merge/GroupSearch.h"
#include "merge/MergeBoard.h"
#include "unit/merge/BoardText.h"

// Thousands of random moves from many seeds. Every report is played back onto a copy of the board
// from before the move, as a window would animate it, and every step is checked against the
// rules on the way; the copy must end where the board did.
namespace {

using board_text::RowsOf;

// 100 seeds with 200 moves each make 20000 moves.
constexpr int kRunSeeds = 100;
constexpr int kMovesPerSeed = 200;

struct Tally {
  long long reportedPoints = 0;
  long long tablePoints = 0;
  int merges = 0;
  int forcedCombos = 0;
  int runsEnded = 0;
};

// Five chips of level 3 become level 4 with two extra chips: basePoints[3] + 2 *
// pointsPerExtraChip[3]. A level outside the playable range, as after a cleared group, scores
// nothing.
int TablePoints(int levelAfter, size_t groupSize) {
  if (!ChipGrid::IsPlayableLevel(levelAfter)) return 0;
  const int extra = static_cast<int>(groupSize) - 3;
  return kMergeScoreTable.basePoints[levelAfter - 1] +
         kMergeScoreTable.pointsPerExtraChip[levelAfter - 1] * extra;
}

void PlayMerge(ChipGrid& grid, const MergeStep& step, Tally& tally) {
  ASSERT_GE(step.group.size(), 3u);
  ASSERT_EQ(step.chips.size(), step.group.size());
  for (size_t k = 0; k < step.group.size(); ++k) {
    const ChipCell cell = step.group[k];
    ASSERT_TRUE(ChipGrid::OnVisibleBoard(cell));
    ASSERT_EQ(grid.ChipAt(cell), step.chips[k]);
    ASSERT_EQ(grid.Level(cell), step.level);
    if (k == 0) continue;
    // Each chip must touch one listed before it, which proves the group is connected and leaves
    // its first cell as the root.
    const bool touchesEarlier =
        std::any_of(step.group.begin(), step.group.begin() + k,
                    [&](ChipCell other) { return AreNeighbours(cell, other); });
    ASSERT_TRUE(touchesEarlier);
  }
  const bool cleared = step.level >= ChipGrid::kTopLevel;
  EXPECT_EQ(step.newLevel, cleared ? ChipGrid::kRecycled : step.level + 1);
  const int points = TablePoints(step.newLevel, step.group.size());
  EXPECT_EQ(step.points, points);
  tally.tablePoints += points;

  // The order of recycling is the order in the pool, and PlayRefills compares chip numbers as they
  // come out. The first cell's chip therefore goes in last, and only when the group is cleared.
  for (size_t k = 1; k < step.group.size(); ++k) grid.RecycleChip(step.group[k]);
  if (cleared)
    grid.RecycleChip(step.group[0]);
  else
    grid.SetLevel(step.group[0], step.newLevel);
}

void PlayFalls(ChipGrid& grid, const MergeStep& step) {
  for (const ChipFall& fall : step.drop.falls) {
    ASSERT_EQ(grid.ChipAt(fall.from), fall.chip);
    // Falls are played one by one, so the report must list them in an order where every target is
    // already empty.
    ASSERT_FALSE(grid.HasChip(fall.to));
    grid.MoveChip(fall.from, fall.to);
  }
  for (int x = 0; x < ChipGrid::kColumns; ++x)
    for (int y = 1; y < ChipGrid::kRows; ++y)
      if (grid.HasChip({x, y})) {
        ASSERT_TRUE(grid.HasChip({x, y - 1})) << "a chip hangs in the air";
      }
}

void PlayForcedCombo(ChipGrid& grid, const MergeStep& step, int mergesInMove, int comboRandom,
                     bool forceComboOn, Tally& tally) {
  const ForcedCombo& forced = step.forcedCombo;
  if (forced.chips.empty()) return;
  ++tally.forcedCombos;
  EXPECT_TRUE(forceComboOn);
  // mergesInMove counts the merge just played: with a comboRandom of 3, a combo may be forced
  // after the first or second merge but not after the third.
  EXPECT_LT(mergesInMove, comboRandom);
  EXPECT_FALSE(GroupSearch::HasSameGroup(grid)) << "a combo was forced with a group on the board";
  ASSERT_LE(forced.chips.size(), 2u);
  for (size_t k = 0; k < forced.chips.size(); ++k) {
    ASSERT_LT(k, step.drop.dropInArea.size());
    // The forced chips must be the first ones that fell in, in the same order.
    EXPECT_EQ(forced.chips[k], step.drop.dropInArea[k]);
    grid.SetLevel(grid.ChipCellOf(forced.chips[k]), forced.level);
  }
}

// A new chip takes a level of 1 to 4 that joins at most one chip of that level, or 5 when every
// one of them would join two or more.
void PlayRefills(ChipGrid& grid, const MergeStep& step) {
  for (const ChipRefill& refill : step.refills) {
    ASSERT_FALSE(ChipGrid::OnVisibleBoard(refill.cell));
    ASSERT_EQ(grid.PlaceFromPool(refill.cell), refill.chip);
    // Counted before the new chip gets its level. It still sits at the recycled level here, so it
    // cannot count itself.
    auto joined = [&](int level) {
      return ChipGenerator::CollectLevelChips(grid, refill.cell, level).size();
    };
    if (refill.level >= 1 && refill.level <= 4) {
      EXPECT_LE(joined(refill.level), 1u);
    } else {
      EXPECT_EQ(refill.level, ChipGenerator::kFallbackLevel);
      for (int level = 1; level <= 4; ++level) EXPECT_GE(joined(level), 2u);
    }
    // Set before the next refill is checked, because later chips count this one as a neighbour.
    grid.SetLevel(refill.cell, refill.level);
  }
  EXPECT_EQ(grid.PoolSize(), 0);
  EXPECT_TRUE(grid.IsAtRest());
}

// The grid is taken by value, so the caller's copy from before the move stays intact. A refused
// swap returns it unchanged, and the comparison afterwards then proves that the board did not move
// either.
ChipGrid Replay(ChipGrid grid, const MoveReport& report, bool forceComboOn, Tally& tally) {
  if (!report.swapped) return grid;
  grid.Swap(report.from, report.to);
  int points = 0;
  for (size_t i = 0; i < report.merges.size(); ++i) {
    const MergeStep& step = report.merges[i];
    PlayMerge(grid, step, tally);
    PlayFalls(grid, step);
    PlayForcedCombo(grid, step, static_cast<int>(i) + 1, report.comboRandom, forceComboOn, tally);
    PlayRefills(grid, step);
    points += step.points;
  }
  EXPECT_EQ(report.points, points);
  tally.reportedPoints += report.points;
  tally.merges += static_cast<int>(report.merges.size());
  return grid;
}

// The loss for the move comes first and each merge then gives one back, up to five: from 5 with
// two merges the life runs 4, 5, 5.
int LifeAfter(int lifeBefore, const MoveReport& report) {
  if (!report.swapped) return lifeBefore;
  int life = lifeBefore - 1;
  for (size_t i = 0; i < report.merges.size(); ++i) life = std::min(life + 1, 5);
  return life;
}

void ExpectSameGrid(const ChipGrid& replayed, const ChipGrid& board) {
  for (int y = 0; y < ChipGrid::kRows; ++y) {
    for (int x = 0; x < ChipGrid::kColumns; ++x) {
      ASSERT_EQ(replayed.ChipAt({x, y}), board.ChipAt({x, y})) << x << "," << y;
      ASSERT_EQ(replayed.Level({x, y}), board.Level({x, y})) << x << "," << y;
    }
  }
}

void ExpectAtRest(const MergeBoard& board) {
  EXPECT_TRUE(board.grid().IsAtRest()) << RowsOf(board.grid());
  EXPECT_EQ(board.grid().PoolSize(), 0);
  EXPECT_FALSE(GroupSearch::HasSameGroup(board.grid())) << RowsOf(board.grid());
  EXPECT_GE(board.life(), 0);
  EXPECT_LE(board.life(), ChipLife::kFullLife);
}

TEST(MergeBoardInvariantTest, RandomMovesKeepTheBoardWhole) {
  Tally tally;
  for (int seed = 1; seed <= kRunSeeds; ++seed) {
    engine::Random rules(seed);
    // The player has a generator of its own, so the number of draws the rules make does not shift
    // the choice of moves.
    engine::Random player(seed * 7919);
    // Every fourth seed plays with forced combos off, where PlayForcedCombo accepts none.
    const bool forceComboOn = seed % 4 != 0;
    MergeBoard board;
    board.BuildRandomBoard(rules);
    ExpectAtRest(board);
    for (int move = 0; move < kMovesPerSeed; ++move) {
      // The upper bound is excluded, so cells stay within 0 to 4. A step may still point off the
      // visible board, which exercises refused swaps too.
      const ChipCell cell{player.Range(0, 5), player.Range(0, 5)};
      const ChipCell step = kNeighbourSteps[static_cast<size_t>(player.Range(0, 4))];
      const ChipGrid before = board.grid();
      const int lifeBefore = board.life();

      const MoveReport report = board.SwapChips(cell, step.x, step.y, rules, forceComboOn);

      const ChipGrid replayed = Replay(before, report, forceComboOn, tally);
      ExpectSameGrid(replayed, board.grid());
      ExpectAtRest(board);
      EXPECT_EQ(report.lifeAfter, LifeAfter(lifeBefore, report));
      EXPECT_EQ(board.life(), report.lifeAfter);
      // A failed ASSERT in a helper only leaves that helper, so the test stops here itself, at the
      // first bad move, and names the seed and move to repeat.
      if (::testing::Test::HasFailure()) FAIL() << "seed " << seed << ", move " << move;
      if (!report.runEnded) continue;
      ++tally.runsEnded;
      board.StartNewRun();
      board.BuildRandomBoard(rules);
      ExpectAtRest(board);
    }
  }
  EXPECT_EQ(tally.reportedPoints, tally.tablePoints);
  // The run must have seen the cascade at work, or the checks above prove little.
  EXPECT_GT(tally.merges, kRunSeeds * kMovesPerSeed / 10);
  EXPECT_GT(tally.forcedCombos, 0);
  // More than 100 ended runs over 100 seeds means that, on average, a seed also covers a restart.
  EXPECT_GT(tally.runsEnded, kRunSeeds);
}

}  // namespace
