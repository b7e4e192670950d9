/*
 * Checks the boards a game starts from: near matches planted by InitChipsPre and the fixed guide
 * layout. A near match is a horizontal pair of level-1 chips plus a third chip placed so that one
 * swap completes a group. The tests first prove the shape table itself, then the planting over
 * many seeds, then the choice of anchor and the board where nothing fits. GroupSearch and
 * CollectLevelChips serve as independent judges of the resulting grids.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/base/Random.h"
#include "merge/ChipGenerator.h"
#include "merge/GroupSearch.h"
#include "merge/StartingLayout.h"
#include "unit/merge/BoardText.h"

namespace {

using board_text::GridFromRows;
using board_text::RowsOf;

// Planting depends on random draws, so the layout test repeats its checks for seeds 1 to 60.
constexpr int kLayoutSeeds = 60;

// A full board of levels 5 to 8 in which no two cells next to each other in a row or column are
// equal. Any group found after level-1 chips are added therefore comes from those chips.
ChipGrid NeutralGrid() {
  return GridFromRows(
      {"78567", "56785", "78567", "56785", "78567", "56785", "78567", "56785", "78567", "56785"});
}

// Tells whether moving the third chip one step in some direction completes a group. Each direction
// starts from a fresh copy of the grid, so one trial swap cannot affect the next. Steps that leave
// the visible board are skipped, since a player could not make them.
bool OneSwapFromAGroup(ChipGrid grid, ChipCell third) {
  for (ChipCell step : kNeighbourSteps) {
    const ChipCell other = Neighbour(third, step);
    if (!ChipGrid::OnVisibleBoard(other)) continue;
    ChipGrid swapped = grid;
    swapped.Swap(third, other);
    if (GroupSearch::HasSameGroup(swapped)) return true;
  }
  return false;
}

// Recovers the shape of a planted match from the offset between its anchor and its third chip. The
// result points into kNearMatchShapes, or is null when no shape has that offset, which callers
// must check before use.
const NearMatchShape* ShapeOf(const PlantedNearMatch& planted) {
  for (const NearMatchShape& shape : kNearMatchShapes)
    if (planted.third.x - planted.anchor.x == shape.x &&
        planted.third.y - planted.anchor.y == shape.y)
      return &shape;
  return nullptr;
}

// At every anchor of its range a shape stays on the visible board, makes no group yet, and one
// swap of the third chip completes a group of three.
TEST(StartingLayoutTest, EveryShapeIsOneSwapFromAGroupAtEveryAnchor) {
  for (size_t s = 0; s < kNearMatchShapes.size(); ++s) {
    const NearMatchShape& shape = kNearMatchShapes[s];
    for (int x = shape.minX; x <= shape.maxX; ++x) {
      for (int y = shape.minY; y <= shape.maxY; ++y) {
        // The anchor and its right neighbour form the pair, and the shape's offset, counted from
        // the anchor, gives the third cell.
        const ChipCell cells[] = {{x, y}, {x + 1, y}, {x + shape.x, y + shape.y}};
        // The grid is rebuilt for every anchor, or level-1 chips of earlier anchors would add up
        // to groups.
        ChipGrid grid = NeutralGrid();
        for (ChipCell cell : cells) {
          ASSERT_TRUE(ChipGrid::OnVisibleBoard(cell)) << "shape " << s + 1;
          grid.SetLevel(cell, StartingLayout::kNearMatchLevel);
        }
        EXPECT_FALSE(GroupSearch::HasSameGroup(grid)) << "shape " << s + 1;
        EXPECT_TRUE(OneSwapFromAGroup(grid, cells[2])) << "shape " << s + 1 << "\n" << RowsOf(grid);
      }
    }
  }
}

// The first near match always fits at the first anchor of the shape drawn; none of them makes a
// region of more than two level-1 chips.
TEST(StartingLayoutTest, InitChipsPrePlantsNearMatchesOfLevelOne) {
  for (int seed = 1; seed <= kLayoutSeeds; ++seed) {
    ChipGrid grid;
    engine::Random random(seed);
    const std::vector<PlantedNearMatch> planted = StartingLayout::InitChipsPre(grid, random);
    // The list must be known to hold something before its first entry is read.
    ASSERT_FALSE(planted.empty()) << "seed " << seed;
    ASSERT_LE(planted.size(), 3u);
    const NearMatchShape* first = ShapeOf(planted[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(planted[0].anchor, (ChipCell{first->minX, first->minY})) << "seed " << seed;
    for (const PlantedNearMatch& match : planted) {
      ASSERT_NE(ShapeOf(match), nullptr);
      for (ChipCell cell :
           {match.anchor, ChipCell{match.anchor.x + 1, match.anchor.y}, match.third})
        EXPECT_EQ(grid.Level(cell), 1) << "seed " << seed;
    }
    for (int y = 0; y < ChipGrid::kRows; ++y) {
      for (int x = 0; x < ChipGrid::kColumns; ++x) {
        // The region is collected from every level-1 chip on the grid, not just from the planted
        // anchors, so two near matches that touch each other would be caught. Three connected
        // chips would already be a group.
        if (grid.Level({x, y}) != 1) continue;
        EXPECT_LE(ChipGenerator::CollectLevelChips(grid, {x, y}, 1).size(), 2u)
            << "seed " << seed << "\n"
            << RowsOf(grid);
      }
    }
  }
}

// With shape 5 only (the third chip two cells above the anchor), anchors are tried column by
// column and bottom-up; the third cell may touch one level-1 chip but not two.
TEST(StartingLayoutTest, TheFirstAnchorWhereThePairTouchesNoLevelOneChipIsTaken) {
  struct Case {
    const char* name;
    std::vector<ChipCell> levelOne;
    ChipCell expectedAnchor;
  };
  // At anchor {0, 0} the pair is {0, 0} and {1, 0}, and the third cell is {0, 2}. With {0, 3} and
  // {0, 4} taken, that third cell would join a region of three. Anchor {0, 1} puts its third cell
  // on {0, 3}, and {0, 2} touches {0, 3}, so the search moves on to column 1. A chip at {2, 0}
  // touches the pair's right cell, and one row up is already clear of it.
  const Case cases[] = {
      {"an empty board", {}, {0, 0}},
      {"the third cell touches one", {{0, 3}}, {0, 0}},
      {"the third cell touches two", {{0, 3}, {0, 4}}, {1, 0}},
      {"the right cell touches one", {{2, 0}}, {0, 1}},
  };
  std::array<NearMatchShape, 10> onlyShapeFive;
  // Index 4 is shape 5. Filling all ten slots with it makes the drawn shape the same whatever the
  // generator returns.
  onlyShapeFive.fill(kNearMatchShapes[4]);
  for (const Case& c : cases) {
    ChipGrid grid;
    for (ChipCell cell : c.levelOne) grid.SetLevel(cell, 1);
    engine::Random random(1);
    const std::vector<PlantedNearMatch> planted =
        StartingLayout::InitChipsPre(grid, random, onlyShapeFive);
    ASSERT_FALSE(planted.empty()) << c.name;
    EXPECT_EQ(planted[0].anchor, c.expectedAnchor) << c.name << "\n" << RowsOf(grid);
  }
}

// A board without a free place gives an empty list instead of a forced plant, so callers cannot
// count on a first entry.
TEST(StartingLayoutTest, NoShapeFitsABoardOfLevelOneChips) {
  ChipGrid grid;
  for (int y = 0; y < ChipGrid::kRows; ++y)
    for (int x = 0; x < ChipGrid::kColumns; ++x) grid.SetLevel({x, y}, 1);
  engine::Random random(3);
  EXPECT_TRUE(StartingLayout::InitChipsPre(grid, random).empty());
}

TEST(StartingLayoutTest, TheGuideLayoutFillsEveryCellWithoutAGroup) {
  ChipGrid grid;
  StartingLayout::FillGuideLayout(grid);
  // The layout table is indexed row first, and its row 0 is the bottom row of the grid.
  for (int y = 0; y < ChipGrid::kRows; ++y)
    for (int x = 0; x < ChipGrid::kColumns; ++x) EXPECT_EQ(grid.Level({x, y}), kGuideLayout[y][x]);
  EXPECT_TRUE(grid.IsAtRest());
  EXPECT_FALSE(GroupSearch::HasSameGroup(grid)) << RowsOf(grid);
}

}  // namespace
