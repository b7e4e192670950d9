/*
 * Checks the routes by which the chips of a group slide together: one path for each chip after the
 * first, in group order, running from the first cell to that chip.
 */
#include <gtest/gtest.h>

#include <vector>

#include "merge/GatherPaths.h"

namespace {

CellList ListOf(std::initializer_list<ChipCell> cells) {
  CellList list;
  for (ChipCell cell : cells) list.push_back(cell);
  return list;
}

std::vector<std::vector<ChipCell>> CellsOf(const std::vector<CellList>& paths) {
  std::vector<std::vector<ChipCell>> cells;
  cells.reserve(paths.size());
  for (const CellList& path : paths) cells.emplace_back(path.begin(), path.end());
  return cells;
}

TEST(GatherPathsTest, EveryChipSlidesBackAlongTheFirstPathThatTouchesIt) {
  struct Case {
    const char* name;
    CellList group;
    std::vector<std::vector<ChipCell>> expected;
  };
  // In the square, (0,2) touches both the path to (0,1) and the path to (1,2); the one to (0,1)
  // was built earlier, so the new path runs through it.
  const Case cases[] = {
      {"a line from its end",
       ListOf({{0, 0}, {1, 0}, {2, 0}, {3, 0}}),
       {{{0, 0}, {1, 0}}, {{0, 0}, {1, 0}, {2, 0}}, {{0, 0}, {1, 0}, {2, 0}, {3, 0}}}},
      {"a T from its middle",
       ListOf({{1, 1}, {0, 1}, {2, 1}, {1, 2}}),
       {{{1, 1}, {0, 1}}, {{1, 1}, {2, 1}}, {{1, 1}, {1, 2}}}},
      {"a square: the older path wins",
       ListOf({{1, 1}, {0, 1}, {1, 2}, {0, 2}}),
       {{{1, 1}, {0, 1}}, {{1, 1}, {1, 2}}, {{1, 1}, {0, 1}, {0, 2}}}},
      {"a lone chip", ListOf({{3, 3}}), {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CellsOf(GatherPaths::SlidePaths(c.group)), c.expected) << c.name;
}

}  // namespace
