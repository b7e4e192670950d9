/*
 * Checks the search for groups of three or more equal neighbours, which works on the visible rows
 * 0 to 4 only. FindSameChips collects the region around one cell, HasSameGroup tells whether a
 * group exists at all, and FindGroupToMerge picks the next one to merge. The last takes the listed
 * chips first, removing each one it looks at, and scans the board only when the list yields
 * nothing. Cell order matters in the expected lists, because the first cell is where the group
 * merges.
 */
#include <gtest/gtest.h>

#include <vector>

#include "merge/GroupSearch.h"
#include "unit/merge/BoardText.h"

namespace {

using board_text::GridFromRows;
using board_text::RowsOf;

std::vector<ChipCell> CellsOf(const CellList& list) {
  return {list.begin(), list.end()};
}

TEST(GroupSearchTest, FindSameChipsIsBreadthFirstLeftRightBelowAbove) {
  struct Case {
    const char* name;
    board_text::Rows rows;
    ChipCell start;
    std::vector<ChipCell> expected;
  };
  const Case cases[] = {
      {"a T shape from its middle",
       {"78567", "56785", "78567", "56785", "78567", "56785", "78567", "52785", "22267", "56785"},
       {1, 1},
       {{1, 1}, {0, 1}, {2, 1}, {1, 2}}},
      {"a bent line from its end",
       {"78567", "56785", "78567", "56785", "78567", "56785", "78567", "56725", "78227", "56785"},
       {2, 1},
       {{2, 1}, {3, 1}, {3, 2}}},
      {"no neighbour above row 4",
       {"78567", "56785", "78567", "56785", "33567", "33785", "78567", "56785", "78567", "56785"},
       {0, 4},
       {{0, 4}, {1, 4}}},
      {"a single chip",
       {"78567", "56785", "78567", "56785", "78567", "56785", "78567", "56785", "78567", "56785"},
       {2, 2},
       {{2, 2}}},
  };
  for (const Case& c : cases) {
    const ChipGrid grid = GridFromRows(c.rows);
    // Fresh marks for each case, since marks left by an earlier search would hide cells from the
    // next one.
    CellMarks marks;
    EXPECT_EQ(CellsOf(GroupSearch::FindSameChips(grid, c.start, marks)), c.expected) << c.name;
    for (ChipCell cell : c.expected) EXPECT_TRUE(marks.Has(cell)) << c.name;
  }
}

TEST(GroupSearchTest, HasSameGroupLooksForThreeOnTheVisibleRows) {
  struct Case {
    const char* name;
    board_text::Rows rows;
    bool expected;
  };
  const Case cases[] = {
      {"no pair",
       {"78567", "56785", "78567", "56785", "78567", "56785", "78567", "56785", "78567", "56785"},
       false},
      {"two pairs apart",
       {"78567", "56785", "78567", "56785", "78567", "56785", "78567", "56785", "78511", "11785"},
       false},
      {"three in a column",
       {"78567", "56785", "78567", "56785", "78567", "56785", "78567", "56784", "78564", "56784"},
       true},
      {"three in the top row",
       {"78567", "56785", "78567", "56785", "78567", "22285", "78567", "56785", "78567", "56785"},
       true},
      {"three that reach into the hidden rows",
       {"78567", "56785", "78567", "56785", "28567", "22785", "78567", "56785", "78567", "56785"},
       false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GroupSearch::HasSameGroup(GridFromRows(c.rows)), c.expected) << c.name;
}

// Both swapped chips complete a group: the moved chip (first in the list) merges first and the
// partner waits in the list for the next search.
TEST(GroupSearchTest, TheFirstListedChipThatCompletesAGroupWins) {
  ChipGrid grid = GridFromRows(
      {"78567", "56785", "78567", "56785", "78567", "56785", "78567", "56785", "78422", "44285"});
  // The swap turns row 1 into 78222 and row 0 into 44485, so each of the two chips completes a
  // line of three.
  grid.Swap({2, 1}, {2, 0});
  const int moved = grid.ChipAt({2, 0});
  const int partner = grid.ChipAt({2, 1});
  std::vector<int> moveChips = {moved, partner};

  const CellList first = GroupSearch::FindGroupToMerge(grid, moveChips);
  EXPECT_EQ(CellsOf(first), (std::vector<ChipCell>{{2, 0}, {1, 0}, {0, 0}}));
  EXPECT_EQ(moveChips, std::vector<int>{partner});

  // Nothing was merged in between, so the 4s still lie in row 0, where a scan would meet them
  // first. Getting the 2s shows that the remaining listed chip goes before the scan.
  const CellList second = GroupSearch::FindGroupToMerge(grid, moveChips);
  EXPECT_EQ(CellsOf(second), (std::vector<ChipCell>{{2, 1}, {3, 1}, {4, 1}}));
  EXPECT_TRUE(moveChips.empty());
}

// Listed chips in the hidden rows or off the board are dropped; a listed chip without a group
// leaves its marks, and the scan then goes column by column from the left, bottom-up.
TEST(GroupSearchTest, WithoutAListedGroupTheScanFindsTheLeftmostLowest) {
  ChipGrid grid = GridFromRows(
      {"78567", "56785", "78567", "56785", "78567", "56785", "78237", "56235", "72237", "56785"});
  // The chip of (0,7) is hidden and the 5 at (0,0) has no equal neighbour, so neither yields a
  // group.
  std::vector<int> moveChips = {grid.ChipAt({0, 7}), grid.ChipAt({0, 0})};
  moveChips.push_back(grid.RecycleChip({4, 9}));

  const CellList group = GroupSearch::FindGroupToMerge(grid, moveChips);
  // Column 3 holds a group of 3s as well, but the scan reaches (1,1) in column 1 first. The result
  // starts at that cell and spreads right, then up.
  EXPECT_EQ(CellsOf(group), (std::vector<ChipCell>{{1, 1}, {2, 1}, {2, 2}, {2, 3}}))
      << RowsOf(grid);
  EXPECT_TRUE(moveChips.empty());
}

TEST(GroupSearchTest, NoGroupLeftGivesAnEmptyList) {
  ChipGrid grid = GridFromRows(
      {"78567", "56785", "78567", "56785", "78567", "56785", "78567", "56785", "78511", "11785"});
  // Both listed chips belong to a pair, so they are looked at and dropped, and the full scan that
  // follows finds nothing either.
  std::vector<int> moveChips = {grid.ChipAt({0, 0}), grid.ChipAt({3, 1})};
  EXPECT_TRUE(GroupSearch::FindGroupToMerge(grid, moveChips).empty());
  EXPECT_TRUE(moveChips.empty());
}

}  // namespace
