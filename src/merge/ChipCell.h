#pragma once

#include <array>

// A cell of the chip board: column X from 0 to 4, row Y from 0 (the bottom row) to 9. Plain, so
// that the lists of cells the searches fill cost nothing to create; `ChipCell{}` is (0, 0).
struct ChipCell {
  int x;
  int y;

  friend bool operator==(ChipCell, ChipCell) = default;
};

// The order in which every search of the board looks at a cell's neighbours: left, right, below,
// above. The order decides which chip a search reaches first, so the survivor of a merge and the
// slide paths depend on it.
inline constexpr std::array<ChipCell, 4> kNeighbourSteps = {ChipCell{-1, 0}, ChipCell{1, 0},
                                                            ChipCell{0, -1}, ChipCell{0, 1}};

inline constexpr ChipCell Neighbour(ChipCell cell, ChipCell step) {
  return {cell.x + step.x, cell.y + step.y};
}

inline constexpr bool AreNeighbours(ChipCell a, ChipCell b) {
  const int dx = a.x > b.x ? a.x - b.x : b.x - a.x;
  const int dy = a.y > b.y ? a.y - b.y : b.y - a.y;
  return dx + dy == 1;
}
