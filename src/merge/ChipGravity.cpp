/*
 * Compacts each column in a single upward pass, moving chips on the grid and recording the moves
 * as it goes.
 */
#include "merge/ChipGravity.h"

#include <algorithm>

DropResult ChipGravity::DropChips(ChipGrid& grid, std::vector<int>& moveChips) {
  DropResult result;
  for (int x = 0; x < ChipGrid::kColumns; ++x) {
    int above = 0;
    for (int y = 0; y < ChipGrid::kRows; ++y) {
      const ChipCell cell{x, y};
      if (grid.HasChip(cell)) continue;
      // Never moves back down within a column: with chips at rows 0, 3 and 4, row 1 takes 3 and
      // row 2 takes 4.
      above = std::max(above, y + 1);
      while (above < ChipGrid::kRows && !grid.HasChip({x, above})) ++above;
      if (above == ChipGrid::kRows) break;
      const ChipCell from{x, above};
      const int chip = grid.ChipAt(from);
      grid.MoveChip(from, cell);
      result.falls.push_back({chip, from, cell});
      if (!ChipGrid::OnVisibleBoard(cell)) continue;
      moveChips.push_back(chip);
      if (!ChipGrid::OnVisibleBoard(from)) result.dropInArea.push_back(chip);
    }
  }
  return result;
}
