#pragma once

#include <vector>

#include "merge/ChipGrid.h"

// The chips a forced combo changed and the level they took; no chips when it changed nothing.
struct ForcedCombo {
  int level = 0;
  std::vector<int> chips;
};

// Makes a further merge likely after a fall: the first chip that fell into the visible rows looks
// at its neighbours (left, right, below, above, visible rows only) for the first one that did not
// fall in with it, and the first two fallen chips (or the only one) take that neighbour's level.
// Nothing changes when no chip fell in, when every neighbour fell in too, or when the neighbour
// is a cash chip.
ForcedCombo ForceCombo(ChipGrid& grid, const std::vector<int>& dropInArea);
