#pragma once

#include <array>
#include <vector>

#include "merge/CellList.h"
#include "merge/ChipCell.h"
#include "merge/ChipGrid.h"

namespace engine {
class Random;
}

// A chip dealt onto an empty hidden cell after a fall.
struct ChipRefill {
  int chip = ChipGrid::kNoChip;
  ChipCell cell{};
  int level = 0;
};

// Chooses the level of every chip that enters the board. A new chip takes one of the candidate
// levels 1 to 4 that joins at most one chip of that level, so new chips never complete a group;
// when every candidate would, it takes level 5. The candidates' order changes as they are
// rejected, and the changed order stays for the next chip, for the life of the generator.
class ChipGenerator {
 public:
  static constexpr int kFallbackLevel = 5;

  // The chips of `level` connected to the cell, over all ten rows, breadth first with neighbours
  // in the order left, right, below, above. The cell's own chip is included only when it has that
  // level and is reached back through a neighbour.
  static CellList CollectLevelChips(const ChipGrid& grid, ChipCell cell, int level);

  // Chooses and sets the level of the chip just placed on the cell; returns it.
  int RandomChipLevel(ChipGrid& grid, ChipCell cell, engine::Random& random);
  // Gives every chip still waiting for a level (kWaiting) a level, row by row from the bottom and
  // left to right within a row.
  void FillRandomLevels(ChipGrid& grid, engine::Random& random);
  // Deals the pool's chips, front first, onto the empty hidden cells, column by column from the
  // left and bottom-up within a column, each with a level of its own.
  std::vector<ChipRefill> RefillChips(ChipGrid& grid, engine::Random& random);

  const std::array<int, 4>& LevelList() const { return levelList_; }

 private:
  void MoveToEnd(int index);

  std::array<int, 4> levelList_{1, 2, 3, 4};
};
