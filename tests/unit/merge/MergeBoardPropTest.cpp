/*
 * Checks props used on chips: which levels each prop accepts, and what using one does to the
 * board. The board tests set the bottom two rows from strings, the second string being row 0,
 * apply a prop through UseProp, then compare the returned report with the grid. An accepted prop
 * can set off falls, refills and merges, while a refused one leaves the grid alone. Seeded
 * generators make the refill draws repeatable, and failures print the rows.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Random.h"
#include "merge/MergeBoard.h"
#include "merge/PropRules.h"
#include "unit/merge/BoardText.h"

namespace {

using board_text::BoardWithBottomRows;
using board_text::kNoForcedCombo;
using board_text::RowsOf;

// One row of the table: whether a chip of this level can take this prop.
struct MarkerCase {
  PropSelectStatus prop;
  int level;
  bool takes;
};

// The rows sit on both sides of each limit. Plus raises a chip by two levels, so 8 is the last
// level it accepts, because 9 would pass the top level of 10. Delete lowers a chip by one, so
// level 1 is refused. Levels of zero or below are refused wherever they are tried.
TEST(PropRulesTest, WhichLevelsShowAMarker) {
  const MarkerCase cases[] = {
      {PropSelectStatus::Bome, 1, true},    {PropSelectStatus::Bome, 10, true},
      {PropSelectStatus::Bome, 0, false},   {PropSelectStatus::Bome, -100, false},
      {PropSelectStatus::Plus, 1, true},    {PropSelectStatus::Plus, 8, true},
      {PropSelectStatus::Plus, 9, false},   {PropSelectStatus::Plus, 10, false},
      {PropSelectStatus::Delete, 1, false}, {PropSelectStatus::Delete, 2, true},
      {PropSelectStatus::Delete, 10, true}, {PropSelectStatus::Delete, 0, false},
      {PropSelectStatus::None, 5, false},
  };
  for (const MarkerCase& c : cases)
    EXPECT_EQ(PropRules::TakesProp(c.prop, c.level), c.takes)
        << "prop " << static_cast<int>(c.prop) << " level " << c.level;
}

TEST(MergeBoardPropTest, TheHammerTakesTheChipOffAndTheColumnFalls) {
  // The struck chip is the 8 at the right end of row 0, with the 7 of row 1 above it. After the
  // fall the two 7s side by side are one short of a group, so no merge follows.
  MergeBoard board = BoardWithBottomRows("68567", "53378");
  const int struck = board.grid().ChipAt({4, 0});
  const int above = board.grid().ChipAt({4, 1});
  engine::Random random(3);
  const PropReport report = board.UseProp(PropSelectStatus::Bome, {4, 0}, random, kNoForcedCombo);

  ASSERT_TRUE(report.applied);
  EXPECT_EQ(report.chip, struck);
  EXPECT_EQ(report.newLevel, ChipGrid::kRecycled);
  EXPECT_TRUE(report.merges.empty()) << RowsOf(board.grid());
  // The column has ten rows, so removing its bottom chip lets the chips of rows 1 to 9 fall.
  EXPECT_EQ(report.removal.drop.falls.size(), 9u) << "every chip above fell one row";
  EXPECT_EQ(board.grid().ChipAt({4, 0}), above);
  ASSERT_EQ(report.removal.refills.size(), 1u);
  EXPECT_EQ(report.removal.refills[0].cell, (ChipCell{4, 9}));
  // The removed chip itself comes back as the refill at the top of its column, which is why the
  // pool is empty again at the end.
  EXPECT_EQ(report.removal.refills[0].chip, struck);
  EXPECT_EQ(report.lifeAfter, 5);
  EXPECT_TRUE(board.grid().IsAtRest());
  EXPECT_EQ(board.grid().PoolSize(), 0);
}

// The level-3 chip above the struck one falls beside two level-3 chips and merges into them.
TEST(MergeBoardPropTest, AHammerFallCanStartAChain) {
  MergeBoard board = BoardWithBottomRows("38567", "53378");
  // Chip ids are read before the prop is used, because afterwards the cell holds another chip and
  // the id is what identifies the fallen one.
  const int fallen = board.grid().ChipAt({0, 1});
  engine::Random random(4);
  const PropReport report = board.UseProp(PropSelectStatus::Bome, {0, 0}, random, kNoForcedCombo);

  ASSERT_TRUE(report.applied);
  ASSERT_FALSE(report.merges.empty()) << RowsOf(board.grid());
  const MergeStep& merge = report.merges[0];
  EXPECT_EQ(merge.chips[0], fallen) << "the fallen chip is searched first and survives";
  EXPECT_EQ(merge.level, 3);
  EXPECT_EQ(merge.newLevel, 4);
  EXPECT_EQ(merge.points, 3000);
  EXPECT_TRUE(board.grid().IsAtRest());
}

// The level 1 chip at column 2 rises to 3 beside the two 3s of row 0. Nothing falls before this
// merge, so the survivor is the chip the scan meets first, at column 0, and not the chip that was
// plussed.
TEST(MergeBoardPropTest, PlussingAChipIntoAGroupOfThreeMergesIt) {
  MergeBoard board = BoardWithBottomRows("58567", "33178");
  const int plussed = board.grid().ChipAt({2, 0});
  engine::Random random(5);
  const PropReport report = board.UseProp(PropSelectStatus::Plus, {2, 0}, random, kNoForcedCombo);

  ASSERT_TRUE(report.applied);
  EXPECT_EQ(report.chip, plussed);
  EXPECT_EQ(report.newLevel, 3);
  ASSERT_FALSE(report.merges.empty()) << RowsOf(board.grid());
  const MergeStep& merge = report.merges[0];
  EXPECT_EQ(merge.level, 3);
  EXPECT_EQ(merge.group.size(), 3u);
  EXPECT_EQ(merge.group[0], (ChipCell{0, 0})) << "the board scan finds the group from the left";
  EXPECT_EQ(board.grid().Level({0, 0}), 4);
  EXPECT_TRUE(board.grid().IsAtRest());
}

TEST(MergeBoardPropTest, DeleteLowersOneChipAndChangesNothingElse) {
  MergeBoard board = BoardWithBottomRows("68567", "53378");
  std::string expected = RowsOf(board.grid());
  // RowsOf ends with row 0 as five characters and a line break, so the sixth character from the
  // end is column 0 of row 0. Its 5 becomes a 4.
  expected[expected.size() - 6] = '4';
  engine::Random random(6);
  const PropReport report = board.UseProp(PropSelectStatus::Delete, {0, 0}, random, kNoForcedCombo);

  ASSERT_TRUE(report.applied);
  EXPECT_EQ(report.newLevel, 4);
  EXPECT_TRUE(report.merges.empty());
  EXPECT_EQ(RowsOf(board.grid()), expected);
}

// A prop costs no life; a merge of its cascade gives one back.
TEST(MergeBoardPropTest, APropCostsNoLife) {
  MergeBoard board = BoardWithBottomRows("58567", "33178");
  engine::Random random(7);
  // This swap exchanges a 6 and a 7 without completing a group and brings life from 5 to 4. It has
  // to come first, since at full life a gained life would not show.
  ASSERT_TRUE(board.SwapChips({3, 1}, 1, 0, random, kNoForcedCombo).swapped);
  ASSERT_EQ(board.life(), 4);
  EXPECT_EQ(board.UseProp(PropSelectStatus::Delete, {4, 4}, random, kNoForcedCombo).lifeAfter, 4);
  // Raising the 1 to 3 completes the row of 3s, and that merge brings life from 4 back to 5.
  EXPECT_EQ(board.UseProp(PropSelectStatus::Plus, {2, 0}, random, kNoForcedCombo).lifeAfter, 5);
}

// One use of a prop that the board must turn down.
struct RefusedCase {
  PropSelectStatus prop;
  ChipCell cell;
};

TEST(MergeBoardPropTest, AChipThePropDoesNotTakeStaysAsItIs) {
  MergeBoard board = BoardWithBottomRows("58567", "91X78");
  // Plus meets a 9 and a 10 (X), and Delete meets a 1. The hammer is aimed at row 5, above the
  // visible board, and at column 5, past the last column. The last row uses no prop on an ordinary
  // 7.
  const RefusedCase cases[] = {
      {PropSelectStatus::Plus, {0, 0}},   {PropSelectStatus::Plus, {2, 0}},
      {PropSelectStatus::Delete, {1, 0}}, {PropSelectStatus::Bome, {0, 5}},
      {PropSelectStatus::Bome, {5, 0}},   {PropSelectStatus::None, {3, 0}},
  };
  // One snapshot serves all the cases, because a refused prop must leave the board as the next
  // case expects it.
  const std::string before = RowsOf(board.grid());
  engine::Random random(8);
  for (const RefusedCase& c : cases) {
    EXPECT_FALSE(board.UseProp(c.prop, c.cell, random, kNoForcedCombo).applied)
        << "prop " << static_cast<int>(c.prop) << " on " << c.cell.x << "," << c.cell.y;
    EXPECT_EQ(RowsOf(board.grid()), before);
  }
}

}  // namespace
