/*
 * Writes chip levels into a grid before play, either as a few planted level-1 shapes or as one
 * whole fixed layout. InitChipsPre draws the shapes, and PlantAtFirstAnchor looks for a place with
 * the help of LevelOneCount.
 */
#include "merge/StartingLayout.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "merge/ChipGenerator.h"

std::vector<PlantedNearMatch> StartingLayout::InitChipsPre(
    ChipGrid& grid, engine::Random& random, const std::array<NearMatchShape, 10>& shapes) {
  std::array<NearMatchShape, 10> order = shapes;
  std::vector<PlantedNearMatch> planted;
  for (int repetition = 0; repetition < kNearMatches; ++repetition) {
    for (int size = static_cast<int>(order.size()); size > 0; --size) {
      const int index = random.Range(0, size);
      if (PlantAtFirstAnchor(grid, order[index], planted)) break;
      // The failed shape goes to the end while `size` shrinks, so this repetition cannot draw it
      // again; the next one starts with all ten.
      std::rotate(order.begin() + index, order.begin() + index + 1, order.end());
    }
  }
  return planted;
}

void StartingLayout::FillGuideLayout(ChipGrid& grid, const GuideLayout& layout) {
  for (int y = 0; y < ChipGrid::kRows; ++y)
    for (int x = 0; x < ChipGrid::kColumns; ++x) grid.SetLevel({x, y}, layout[y][x]);
}

bool StartingLayout::PlantAtFirstAnchor(ChipGrid& grid, const NearMatchShape& shape,
                                        std::vector<PlantedNearMatch>& planted) {
  for (int x = shape.minX; x <= shape.maxX; ++x) {
    for (int y = shape.minY; y <= shape.maxY; ++y) {
      const ChipCell anchor{x, y};
      const ChipCell right{x + 1, y};
      const ChipCell third{x + shape.x, y + shape.y};
      // An off-grid cell counts 0 and passes, so the shape's anchor range must keep its three
      // cells on the grid.
      if (LevelOneCount(grid, anchor) != 0 || LevelOneCount(grid, right) != 0) continue;
      if (LevelOneCount(grid, third) >= 2) continue;
      for (ChipCell cell : {anchor, right, third}) grid.SetLevel(cell, kNearMatchLevel);
      planted.push_back({anchor, third});
      return true;
    }
  }
  return false;
}

int StartingLayout::LevelOneCount(const ChipGrid& grid, ChipCell cell) {
  if (!ChipGrid::OnGrid(cell)) return 0;
  return static_cast<int>(ChipGenerator::CollectLevelChips(grid, cell, kNearMatchLevel).size());
}
