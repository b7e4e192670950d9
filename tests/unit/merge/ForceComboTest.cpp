/*
 * Runs ForceCombo on one fixed board with different lists of fallen chips and checks which chips
 * are given a new level, and which level. The first fallen chip decides: its neighbours are tried
 * left, right, below, and the first that did not fall itself lends its level. At most two fallen
 * chips take it, and the rest of the board must stay untouched.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "merge/ForceCombo.h"
#include "unit/merge/BoardText.h"

namespace {

using board_text::GridFromRows;

// Row 4 is "12345" and row 3 "7X567"; behind them no two neighbours share a level.
ChipGrid TestGrid() {
  return GridFromRows(
      {"78567", "56785", "78567", "56785", "78567", "12345", "7X567", "56785", "78567", "56785"});
}

TEST(ForceComboTest, FallenChipsTakeTheLevelOfTheFirstNeighbourThatStayed) {
  struct Case {
    const char* name;
    std::vector<ChipCell> fellIn;
    int cashAt;  // column of row 4 turned into a cash chip, or -1
    int expectedLevel;
    std::vector<ChipCell> expectedChanged;
  };
  // In the first case (2,4) finds 2 on its left at (1,4), so (2,4) and (3,4) become 2 and make
  // three in a row; (4,4), third in the list, keeps its 5. A cash chip met on the left ends the
  // search, though the 4 on the right stayed.
  const Case cases[] = {
      {"the left neighbour", {{2, 4}, {3, 4}, {4, 4}}, -1, 2, {{2, 4}, {3, 4}}},
      {"the left one fell too: the right", {{1, 4}, {0, 4}}, -1, 3, {{1, 4}, {0, 4}}},
      {"no left neighbour in column 0", {{0, 4}}, -1, 2, {{0, 4}}},
      {"left and right fell: below", {{1, 4}, {0, 4}, {2, 4}}, -1, 10, {{1, 4}, {0, 4}}},
      {"every neighbour fell (none above row 4)", {{0, 4}, {1, 4}, {0, 3}}, -1, 0, {}},
      {"a cash chip stops it", {{2, 4}}, 1, 0, {}},
      {"nothing fell in", {}, -1, 0, {}},
  };
  for (const Case& c : cases) {
    ChipGrid grid = TestGrid();
    if (c.cashAt >= 0) grid.SetLevel({c.cashAt, 4}, ChipGrid::kCashChip);
    // Copied after the cash chip is set, so that chip counts as unchanged below.
    const ChipGrid before = grid;
    std::vector<int> dropInArea;
    for (ChipCell cell : c.fellIn) dropInArea.push_back(grid.ChipAt(cell));

    const ForcedCombo forced = ForceCombo(grid, dropInArea);

    std::vector<int> expectedChips;
    for (ChipCell cell : c.expectedChanged) expectedChips.push_back(grid.ChipAt(cell));
    EXPECT_EQ(forced.chips, expectedChips) << c.name;
    if (!expectedChips.empty()) {
      EXPECT_EQ(forced.level, c.expectedLevel) << c.name;
    }
    for (int y = 0; y < ChipGrid::kRows; ++y) {
      for (int x = 0; x < ChipGrid::kColumns; ++x) {
        const ChipCell cell{x, y};
        const bool changed = std::find(c.expectedChanged.begin(), c.expectedChanged.end(), cell) !=
                             c.expectedChanged.end();
        EXPECT_EQ(grid.Level(cell), changed ? c.expectedLevel : before.Level(cell))
            << c.name << " at " << x << "," << y;
      }
    }
  }
}

}  // namespace
