#pragma once

#include <array>

// The points of a merge, by the level L the surviving chip has after it (index L - 1): the base
// points of a group of three and the points for every further chip of the group.
struct MergeScoreTable {
  std::array<int, 10> basePoints{};
  std::array<int, 10> pointsPerExtraChip{};

  // A cleared group (the survivor has no playable level) scores nothing.
  int MergeScore(int levelAfter, int groupSize) const;
};
