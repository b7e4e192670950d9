/*
 * Checks the chip store beneath the merge rules: which chip lies on which cell, at what level, and
 * which chips wait in the pool. Chips keep their number while they are swapped, moved, recycled
 * and placed again, so the tests hold on to numbers and ask the grid from both sides, by cell and
 * by chip. Calls that cannot apply are expected to leave the grid as it was.
 */
#include <gtest/gtest.h>

#include "merge/ChipGrid.h"
#include "unit/merge/BoardText.h"

namespace {

using board_text::GridFromRows;

TEST(ChipGridTest, NewGridHoldsEveryChipOnItsOwnCellWaitingForALevel) {
  ChipGrid grid;
  for (int y = 0; y < ChipGrid::kRows; ++y) {
    for (int x = 0; x < ChipGrid::kColumns; ++x) {
      const int chip = grid.ChipAt({x, y});
      // Chips are numbered row by row from the bottom left: with five columns, the chip of (2,1)
      // starts as 1 * 5 + 2 = 7.
      EXPECT_EQ(chip, y * ChipGrid::kColumns + x);
      EXPECT_EQ(grid.ChipCellOf(chip), (ChipCell{x, y}));
      EXPECT_EQ(grid.Level({x, y}), ChipGrid::kWaiting);
    }
  }
  EXPECT_FALSE(grid.IsAtRest());
  EXPECT_EQ(grid.PoolSize(), 0);
}

TEST(ChipGridTest, CellsOffTheGridHoldNothing) {
  ChipGrid grid;
  for (ChipCell cell : {ChipCell{-1, 0}, ChipCell{5, 0}, ChipCell{0, -1}, ChipCell{0, 10}}) {
    EXPECT_EQ(grid.ChipAt(cell), ChipGrid::kNoChip);
    EXPECT_EQ(grid.Level(cell), ChipGrid::kRecycled);
    // SetLevel returns nothing to compare, so for a cell off the grid the call only has to come
    // back harmlessly.
    grid.SetLevel(cell, 3);
    EXPECT_EQ(grid.RecycleChip(cell), ChipGrid::kNoChip);
  }
  EXPECT_TRUE(ChipGrid::OnVisibleBoard({4, 4}));
  EXPECT_FALSE(ChipGrid::OnVisibleBoard({4, 5}));
}

// The pool hands chips back in the order they were recycled, and a placed chip waits at the
// recycled level until it is given one.
TEST(ChipGridTest, RecycledChipsReturnFromThePoolFrontFirst) {
  ChipGrid grid;
  const int first = grid.RecycleChip({2, 1});
  const int second = grid.RecycleChip({0, 3});
  EXPECT_FALSE(grid.IsOnBoard(first));
  EXPECT_EQ(grid.ChipLevel(first), ChipGrid::kRecycled);
  EXPECT_EQ(grid.PoolSize(), 2);

  EXPECT_EQ(grid.PlaceFromPool({1, 1}), ChipGrid::kNoChip) << "the cell is taken";
  // The refused call before this one must not use up the pool's front chip, or second would come
  // out here.
  EXPECT_EQ(grid.PlaceFromPool({0, 3}), first);
  EXPECT_EQ(grid.ChipCellOf(first), (ChipCell{0, 3}));
  EXPECT_EQ(grid.Level({0, 3}), ChipGrid::kRecycled);
  EXPECT_EQ(grid.PlaceFromPool({2, 1}), second);
  EXPECT_EQ(grid.PlaceFromPool({2, 1}), ChipGrid::kNoChip) << "the pool is empty";
}

TEST(ChipGridTest, SwapAndMoveCarryChipsWithTheirLevels) {
  ChipGrid grid;
  grid.SetLevel({0, 0}, 3);
  grid.SetLevel({1, 0}, 4);
  const int left = grid.ChipAt({0, 0});
  grid.Swap({0, 0}, {1, 0});
  EXPECT_EQ(grid.ChipAt({1, 0}), left);
  EXPECT_EQ(grid.Level({1, 0}), 3);
  EXPECT_EQ(grid.Level({0, 0}), 4);

  // MoveChip needs an empty target, so the chip of (0,1) is recycled first.
  grid.RecycleChip({0, 1});
  grid.MoveChip({0, 2}, {0, 1});
  EXPECT_FALSE(grid.HasChip({0, 2}));
  EXPECT_EQ(grid.ChipCellOf(grid.ChipAt({0, 1})), (ChipCell{0, 1}));
  grid.MoveChip({0, 0}, {0, 1});
  EXPECT_EQ(grid.Level({0, 0}), 4) << "a move onto a taken cell does nothing";
}

// The best chip counts the visible rows only: a level-9 chip in row 7 does not change it.
TEST(ChipGridTest, MaxVisibleLevelIgnoresTheHiddenRows) {
  ChipGrid grid = GridFromRows({
      "78567",
      "56785",
      "78967",
      "56785",
      "78567",
      "56785",
      "78567",
      "56785",
      "78567",
      "56785",
  });
  EXPECT_TRUE(grid.IsAtRest());
  EXPECT_EQ(grid.MaxVisibleLevel(), 8);
  grid.SetLevel({3, 0}, ChipGrid::kTopLevel);
  EXPECT_EQ(grid.MaxVisibleLevel(), ChipGrid::kTopLevel);
  // Every cell needs a chip with a level for the grid to be at rest; one recycled chip is enough
  // to break that.
  grid.RecycleChip({3, 0});
  EXPECT_FALSE(grid.IsAtRest());
}

}  // namespace
