#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "merge/GroupSearch.h"
#include "merge/MergeBoard.h"
#include "unit/merge/BoardText.h"

namespace {

using board_text::BoardWithBottomRows;
using board_text::kNoForcedCombo;
using board_text::RowsOf;

// Three level-3 chips: the swiped chip moves down into the row of two and survives as level 4.
TEST(MergeBoardTest, AGroupMergesIntoTheSwipedChip) {
  MergeBoard board = BoardWithBottomRows("78367", "33785");
  const int swiped = board.grid().ChipAt({2, 1});
  engine::Random random(1);
  const MoveReport report = board.SwapChips({2, 1}, 0, -1, random, kNoForcedCombo);

  ASSERT_TRUE(report.swapped);
  EXPECT_EQ(report.from, (ChipCell{2, 1}));
  EXPECT_EQ(report.to, (ChipCell{2, 0}));
  ASSERT_EQ(report.merges.size(), 1u) << RowsOf(board.grid());
  const MergeStep& merge = report.merges[0];
  EXPECT_EQ(merge.chips[0], swiped);
  EXPECT_EQ(merge.group[0], (ChipCell{2, 0}));
  EXPECT_EQ(merge.group.size(), 3u);
  EXPECT_EQ(merge.level, 3);
  EXPECT_EQ(merge.newLevel, 4);
  EXPECT_EQ(merge.points, 3000);
  EXPECT_EQ(report.points, 3000);
  EXPECT_EQ(board.grid().ChipAt({2, 0}), swiped);
  EXPECT_EQ(board.grid().Level({2, 0}), 4);
  // The two other chips were refilled into the tops of columns 0 and 1.
  ASSERT_EQ(merge.refills.size(), 2u);
  EXPECT_EQ(merge.refills[0].cell, (ChipCell{0, 9}));
  EXPECT_EQ(merge.refills[1].cell, (ChipCell{1, 9}));
  EXPECT_EQ(merge.refills[0].chip, merge.chips[1]);
  EXPECT_EQ(report.lifeAfter, 5) << "the merge gave the move's life back";
  EXPECT_TRUE(board.grid().IsAtRest());
}

// The swiped chip's group (level 4) merges first; its partner (level 2) completes a group too
// and merges after the fall, in the same move.
TEST(MergeBoardTest, WhenBothSwappedChipsCompleteGroupsTheSwipedChipGoesFirst) {
  MergeBoard board = BoardWithBottomRows("78422", "44285");
  const int swiped = board.grid().ChipAt({2, 1});
  const int partner = board.grid().ChipAt({2, 0});
  engine::Random random(2);
  const MoveReport report = board.SwapChips({2, 1}, 0, -1, random, kNoForcedCombo);

  ASSERT_EQ(report.merges.size(), 2u) << RowsOf(board.grid());
  EXPECT_EQ(report.merges[0].chips[0], swiped);
  EXPECT_EQ(report.merges[0].newLevel, 5);
  EXPECT_EQ(report.merges[1].chips[0], partner);
  EXPECT_EQ(report.merges[1].group[0], (ChipCell{2, 1}));
  EXPECT_EQ(report.merges[1].newLevel, 3);
  EXPECT_EQ(report.points, 3000 + 1000);
  EXPECT_EQ(report.lifeAfter, 5) << "the second gain at full life is dropped";
}

TEST(MergeBoardTest, AGroupOfLevelTenIsClearedForNoPoints) {
  MergeBoard board = BoardWithBottomRows("78X67", "XX785");
  engine::Random random(3);
  const MoveReport report = board.SwapChips({2, 1}, 0, -1, random, kNoForcedCombo);

  ASSERT_FALSE(report.merges.empty());
  const MergeStep& merge = report.merges[0];
  EXPECT_EQ(merge.level, ChipGrid::kTopLevel);
  EXPECT_EQ(merge.newLevel, ChipGrid::kRecycled);
  EXPECT_EQ(merge.points, 0);
  EXPECT_EQ(merge.refills.size(), 3u) << "the survivor is cleared too";
  for (int chip : merge.chips) EXPECT_TRUE(board.grid().IsOnBoard(chip));
  EXPECT_TRUE(board.grid().IsAtRest());
}

TEST(MergeBoardTest, SwappingTwoChipsOfOneLevelChangesNothingButCostsALife) {
  MergeBoard board = BoardWithBottomRows("78567", "66785");
  const std::string before = RowsOf(board.grid());
  engine::Random random(4);
  const MoveReport report = board.SwapChips({0, 0}, 1, 0, random, kNoForcedCombo);

  EXPECT_TRUE(report.swapped);
  EXPECT_TRUE(report.merges.empty());
  EXPECT_EQ(RowsOf(board.grid()), before);
  EXPECT_EQ(report.lifeAfter, 4);
  EXPECT_EQ(board.life(), 4);
}

// A swipe off the visible board still draws the move's combo cap, but nothing moves and no
// life is spent.
TEST(MergeBoardTest, ASwipeOffTheBoardMovesNothing) {
  struct Case {
    ChipCell cell;
    int dx;
    int dy;
  };
  const Case cases[] = {{{0, 0}, -1, 0}, {{4, 2}, 1, 0}, {{3, 0}, 0, -1}, {{2, 4}, 0, 1}};
  for (const Case& c : cases) {
    MergeBoard board = BoardWithBottomRows("78367", "33785");
    const std::string before = RowsOf(board.grid());
    engine::Random random(5);
    const MoveReport report = board.SwapChips(c.cell, c.dx, c.dy, random, kNoForcedCombo);
    EXPECT_FALSE(report.swapped);
    EXPECT_GE(report.comboRandom, 4);
    EXPECT_LE(report.comboRandom, 7);
    EXPECT_EQ(board.comboRandom(), report.comboRandom);
    EXPECT_EQ(RowsOf(board.grid()), before);
    EXPECT_EQ(board.life(), 5);
  }
}

// From life 1 a move without a merge ends the run, and the ended run takes no move until a new
// one starts; from life 1 a move with a merge keeps it going.
TEST(MergeBoardTest, TheRunEndsWhenNoLifeIsLeftAtTheEndOfAMove) {
  for (bool withMerge : {false, true}) {
    MergeBoard board = BoardWithBottomRows("78367", "33785");
    engine::Random random(6);
    for (int i = 0; i < 4; ++i) board.SwapChips({4, 4}, -1, 0, random, kNoForcedCombo);
    ASSERT_EQ(board.life(), 1);
    const MoveReport last = withMerge ? board.SwapChips({2, 1}, 0, -1, random, kNoForcedCombo)
                                      : board.SwapChips({4, 4}, -1, 0, random, kNoForcedCombo);
    EXPECT_EQ(last.runEnded, !withMerge);
    EXPECT_EQ(last.lifeAfter, withMerge ? 1 : 0);
    if (withMerge) continue;

    const std::string before = RowsOf(board.grid());
    const MoveReport refused = board.SwapChips({2, 1}, 0, -1, random, kNoForcedCombo);
    EXPECT_FALSE(refused.swapped);
    EXPECT_TRUE(refused.runEnded);
    EXPECT_EQ(RowsOf(board.grid()), before);
    board.StartNewRun();
    EXPECT_EQ(board.life(), ChipLife::kFullLife);
    EXPECT_TRUE(board.SwapChips({2, 1}, 0, -1, random, kNoForcedCombo).swapped);
  }
}

TEST(MergeBoardTest, ABoardThatIsNotBuiltTakesNoMove) {
  MergeBoard board;
  engine::Random random(7);
  EXPECT_FALSE(board.SwapChips({2, 2}, 1, 0, random, kNoForcedCombo).swapped);
  EXPECT_EQ(board.life(), 5);
}

// The first board of a new player: the guided right swipe of row 4, column 1 merges three
// level-1 chips, and the guided upward swipe of row 1, column 2 then merges three level-2 chips
// in row 2, whatever the refill dealt in between.
TEST(MergeBoardTest, TheGuideLayoutsTwoGuidedSwipesMerge) {
  for (int seed = 1; seed <= 10; ++seed) {
    MergeBoard board;
    board.BuildGuideBoard();
    engine::Random random(seed);
    const MoveReport first = board.SwapChips({1, 4}, 1, 0, random, kNoForcedCombo);
    ASSERT_EQ(first.merges.size(), 1u) << RowsOf(board.grid());
    EXPECT_EQ(first.merges[0].level, 1);
    EXPECT_EQ(first.merges[0].group[0], (ChipCell{2, 4}));

    const MoveReport second = board.SwapChips({2, 1}, 0, 1, random, kNoForcedCombo);
    ASSERT_EQ(second.merges.size(), 1u) << RowsOf(board.grid());
    EXPECT_EQ(second.merges[0].level, 2);
    EXPECT_EQ(second.merges[0].group.size(), 3u);
    EXPECT_EQ(second.merges[0].group[0], (ChipCell{2, 2}));
    EXPECT_EQ(board.life(), ChipLife::kFullLife);
  }
}

// A new board after the first game: three planted near matches of level 1, no group, and at
// least one near match whatever the draws.
TEST(MergeBoardTest, ARandomBoardStartsAtRestWithANearMatch) {
  MergeBoard board;
  for (int seed = 1; seed <= 30; ++seed) {
    engine::Random random(seed);
    const std::vector<PlantedNearMatch> planted = board.BuildRandomBoard(random);
    EXPECT_FALSE(planted.empty());
    EXPECT_TRUE(board.grid().IsAtRest());
    EXPECT_FALSE(GroupSearch::HasSameGroup(board.grid())) << RowsOf(board.grid());
    EXPECT_EQ(board.grid().Level(planted[0].anchor), 1);
  }
}

}  // namespace
