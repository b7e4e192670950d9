/*
 * Builds each chip's path by copying and lengthening one that already reaches a neighbouring cell.
 */
#include "merge/GatherPaths.h"

std::vector<CellList> GatherPaths::SlidePaths(const CellList& group) {
  std::vector<CellList> paths;
  if (group.empty()) return paths;
  CellList survivorPath;
  survivorPath.push_back(group[0]);
  paths.push_back(survivorPath);
  for (size_t i = 1; i < group.size(); ++i) {
    for (size_t p = 0; p < paths.size(); ++p) {
      if (!AreNeighbours(paths[p][paths[p].size() - 1], group[i])) continue;
      // A copy, so the shorter path remains for its own chip and for other branches.
      CellList extended = paths[p];
      extended.push_back(group[i]);
      paths.push_back(extended);
      break;
    }
  }
  // The first path holds only the survivor's cell, which needs no slide.
  paths.erase(paths.begin());
  return paths;
}
