#pragma once

#include <vector>

#include "merge/ChipCell.h"
#include "merge/ChipGrid.h"

// One chip falling down its column.
struct ChipFall {
  int chip = ChipGrid::kNoChip;
  ChipCell from{};
  ChipCell to{};
};

// What one fall of the board did.
struct DropResult {
  // In the order the chips moved: column by column from the left, bottom-up within a column.
  std::vector<ChipFall> falls;
  // The chips that fell from the hidden rows into the visible ones, in the same order.
  std::vector<int> dropInArea;
};

// Gravity: every chip falls straight down onto the empty cells below it.
class ChipGravity {
 public:
  // For each column from the left and each cell from the bottom, an empty cell takes the nearest
  // chip above it. Every chip that comes to rest on the visible rows is appended to `moveChips`
  // (the chips the next group search tries first), also when it is already listed.
  static DropResult DropChips(ChipGrid& grid, std::vector<int>& moveChips);
};
