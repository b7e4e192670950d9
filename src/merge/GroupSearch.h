#pragma once

#include <vector>

#include "merge/CellList.h"
#include "merge/CellMarks.h"
#include "merge/ChipCell.h"
#include "merge/ChipGrid.h"

// The search for groups of three or more orthogonally connected chips of one level on the
// visible rows 0 to 4; the hidden rows never take part in a merge.
class GroupSearch {
 public:
  static constexpr size_t kMergeSize = 3;

  // The chips of the start chip's level connected to it, breadth first with neighbours in the
  // order left, right, below, above; the start chip comes first. Every chip found is marked, and
  // marked chips are not entered again, so one set of marks finds each group once.
  static CellList FindSameChips(const ChipGrid& grid, ChipCell start, CellMarks& marks);

  // Whether the visible rows hold a group of three or more.
  static bool HasSameGroup(const ChipGrid& grid);

  // The group the cascade merges next: first from the chips of `moveChips`, taken from its front
  // (chips off the board, in the hidden rows or already searched are dropped), and when the list
  // runs out from a scan of the visible rows, column by column from the left and bottom-up within
  // a column. The chips behind the one that found a group stay in the list for the next search.
  // Returns an empty list when no group of three or more is left.
  static CellList FindGroupToMerge(const ChipGrid& grid, std::vector<int>& moveChips);

 private:
  static CellList ScanForGroup(const ChipGrid& grid, CellMarks& marks);
  static bool JoinsRightOrAbove(const ChipGrid& grid, ChipCell cell);
};
