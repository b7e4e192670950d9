/*
 * Chooses levels by trial: for each candidate it flood-fills the board around the cell and counts
 * the chips that would join. An accepted level is written to the grid at once, so the next choice
 * already counts it.
 */
#include "merge/ChipGenerator.h"

#include <algorithm>

#include "engine/base/Random.h"
#include "merge/CellMarks.h"

namespace {

// One joined chip makes a pair with the new one; two would make a group of three.
constexpr size_t kMostJoined = 1;

}  // namespace

CellList ChipGenerator::CollectLevelChips(const ChipGrid& grid, ChipCell cell, int level) {
  CellList region;
  CellMarks found;
  auto collectAround = [&](ChipCell around) {
    for (ChipCell step : kNeighbourSteps) {
      const ChipCell next = Neighbour(around, step);
      if (!grid.HasChip(next) || grid.Level(next) != level || found.Has(next)) continue;
      region.push_back(next);
      found.Set(next);
    }
  };
  collectAround(cell);
  // The region doubles as the search queue: it grows while the loop runs, so size() is read again
  // on each pass. The marks let a cell in once, which ends the loop.
  for (size_t i = 0; i < region.size(); ++i) collectAround(region[i]);
  return region;
}

int ChipGenerator::RandomChipLevel(ChipGrid& grid, ChipCell cell, engine::Random& random) {
  int level = kFallbackLevel;
  for (int size = static_cast<int>(levelList_.size()); size > 0; --size) {
    const int index = random.Range(0, size);
    const int candidate = levelList_[index];
    if (CollectLevelChips(grid, cell, candidate).size() <= kMostJoined) {
      level = candidate;
      break;
    }
    // Rejected levels leave the draw: if index 1 of {1, 2, 3, 4} fails, the list becomes {1, 3, 4,
    // 2} and the next draw covers the first three.
    MoveToEnd(index);
  }
  grid.SetLevel(cell, level);
  return level;
}

void ChipGenerator::FillRandomLevels(ChipGrid& grid, engine::Random& random) {
  for (int y = 0; y < ChipGrid::kRows; ++y)
    for (int x = 0; x < ChipGrid::kColumns; ++x)
      if (grid.Level({x, y}) == ChipGrid::kWaiting) RandomChipLevel(grid, {x, y}, random);
}

std::vector<ChipRefill> ChipGenerator::RefillChips(ChipGrid& grid, engine::Random& random) {
  std::vector<ChipRefill> refills;
  for (int x = 0; x < ChipGrid::kColumns; ++x) {
    for (int y = ChipGrid::kVisibleRows; y < ChipGrid::kRows; ++y) {
      const ChipCell cell{x, y};
      if (grid.HasChip(cell)) continue;
      const int chip = grid.PlaceFromPool(cell);
      // An empty pool ends the whole deal, not just this column.
      if (chip == ChipGrid::kNoChip) return refills;
      refills.push_back({chip, cell, RandomChipLevel(grid, cell, random)});
    }
  }
  return refills;
}

void ChipGenerator::MoveToEnd(int index) {
  std::rotate(levelList_.begin() + index, levelList_.begin() + index + 1, levelList_.end());
}
