/*
 * Copies the level of a neighbour of the first fallen chip onto up to two of the chips that fell
 * in, and reports what it changed.
 */
#include "merge/ForceCombo.h"

#include <algorithm>

#include "merge/ChipCell.h"

namespace {

constexpr size_t kForcedChips = 2;

bool FellIn(const std::vector<int>& dropInArea, int chip) {
  return std::find(dropInArea.begin(), dropInArea.end(), chip) != dropInArea.end();
}

}  // namespace

ForcedCombo ForceCombo(ChipGrid& grid, const std::vector<int>& dropInArea) {
  ForcedCombo forced;
  if (dropInArea.empty() || !grid.IsOnBoard(dropInArea.front())) return forced;
  const ChipCell first = grid.ChipCellOf(dropInArea.front());
  for (ChipCell step : kNeighbourSteps) {
    const ChipCell next = Neighbour(first, step);
    if (!ChipGrid::OnVisibleBoard(next) || !grid.HasChip(next)) continue;
    // Two new chips must not set the level for each other.
    if (FellIn(dropInArea, grid.ChipAt(next))) continue;
    const int level = grid.Level(next);
    // A cash chip ends the search with an empty result; later neighbours are not tried.
    if (level == ChipGrid::kCashChip) return forced;
    forced.level = level;
    // With a single fallen chip, min(2, 1) stops after one.
    for (size_t i = 0; i < std::min(kForcedChips, dropInArea.size()); ++i) {
      if (!grid.IsOnBoard(dropInArea[i])) continue;
      grid.SetLevel(grid.ChipCellOf(dropInArea[i]), level);
      forced.chips.push_back(dropInArea[i]);
    }
    return forced;
  }
  return forced;
}
