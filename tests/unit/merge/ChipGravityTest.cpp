/*
 * Drops the chips of a board with holes in three columns and compares the settled board, the list
 * of falls and the caller's moveChips with what the rules give. The expected chip lists are
 * rebuilt from the falls themselves, so they also fix the order in which chips are reported. A
 * full board must report nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "merge/ChipGravity.h"
#include "unit/merge/BoardText.h"

namespace {

using board_text::GridFromRows;
using board_text::RowsOf;

TEST(ChipGravityTest, ChipsFallOntoTheEmptyCellsBelowThem) {
  ChipGrid grid = GridFromRows({
      "12345",
      "23456",
      "34567",
      "45678",
      "56789",
      "6..9X",
      "7...1",
      "89.12",
      "9.123",
      "X1234",
  });
  // A chip listed beforehand shows that DropChips appends to the list. Column 0 has no hole, so
  // this chip stays at (0,0) and can be looked up there again after the drop.
  std::vector<int> moveChips = {grid.ChipAt({0, 0})};
  const int fromRow5 = grid.ChipAt({1, 5});
  const DropResult drop = ChipGravity::DropChips(grid, moveChips);

  EXPECT_EQ(RowsOf(grid), std::string("1...5\n"
                                      "2..46\n"
                                      "3..57\n"
                                      "42368\n"
                                      "53479\n"
                                      "6458X\n"
                                      "75691\n"
                                      "86712\n"
                                      "99123\n"
                                      "X1234\n"))
      << RowsOf(grid);
  ASSERT_FALSE(drop.falls.empty());
  // Column 0 had no hole; column 1 is first, bottom-up.
  EXPECT_EQ(drop.falls[0].from, (ChipCell{1, 2}));
  EXPECT_EQ(drop.falls[0].to, (ChipCell{1, 1}));
  for (const ChipFall& fall : drop.falls) {
    EXPECT_EQ(grid.ChipCellOf(fall.chip), fall.to);
    EXPECT_EQ(fall.from.x, fall.to.x);
    EXPECT_GT(fall.from.y, fall.to.y);
  }
  // Every chip that came to rest on rows 0 to 4 is listed after the chips listed before; those
  // from rows 5 and above fell in.
  std::vector<int> expectedMoveChips = {grid.ChipAt({0, 0})};
  std::vector<int> expectedDropIn;
  for (const ChipFall& fall : drop.falls) {
    // A chip landing in row 5 or above appears in the falls only: column 1 has three holes, so the
    // chip of (1,9) stops at (1,6).
    if (fall.to.y > 4) continue;
    expectedMoveChips.push_back(fall.chip);
    // The fall from (3,4) to (3,3) counts for moveChips only; the one from (3,5) to (3,4) counts
    // for both lists.
    if (fall.from.y > 4) expectedDropIn.push_back(fall.chip);
  }
  EXPECT_EQ(moveChips, expectedMoveChips);
  EXPECT_EQ(drop.dropInArea, expectedDropIn);
  EXPECT_FALSE(drop.dropInArea.empty());
  EXPECT_NE(std::find(drop.dropInArea.begin(), drop.dropInArea.end(), fromRow5),
            drop.dropInArea.end())
      << "the chip of row 5 in column 1 did not fall in";
}

TEST(ChipGravityTest, AFullBoardDoesNotMove) {
  ChipGrid grid = GridFromRows(
      {"78567", "56785", "78567", "56785", "78567", "56785", "78567", "56785", "78567", "56785"});
  std::vector<int> moveChips;
  const DropResult drop = ChipGravity::DropChips(grid, moveChips);
  EXPECT_TRUE(drop.falls.empty());
  EXPECT_TRUE(moveChips.empty());
}

}  // namespace
