#pragma once

#include <vector>

#include "merge/CellList.h"

// How a merged group slides into its survivor. Every chip but the survivor gets a path of cells
// that starts at the survivor's cell and ends at the chip's own cell; the chip slides back along
// it. A chip extends the first path, in order of creation, whose last cell touches it, so the
// paths follow the breadth-first order of the group.
class GatherPaths {
 public:
  // One path per chip of `group` after the first, in group order. Empty for a group of one.
  static std::vector<CellList> SlidePaths(const CellList& group);
};
