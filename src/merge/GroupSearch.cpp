#include "merge/GroupSearch.h"

CellList GroupSearch::FindSameChips(const ChipGrid& grid, ChipCell start, CellMarks& marks) {
  CellList group;
  const int level = grid.Level(start);
  group.push_back(start);
  marks.Set(start);
  for (size_t i = 0; i < group.size(); ++i) {
    for (ChipCell step : kNeighbourSteps) {
      const ChipCell next = Neighbour(group[i], step);
      // An empty cell reads as kRecycled, which no group has.
      if (!ChipGrid::OnVisibleBoard(next) || marks.Has(next) || grid.Level(next) != level) continue;
      group.push_back(next);
      marks.Set(next);
    }
  }
  return group;
}

bool GroupSearch::HasSameGroup(const ChipGrid& grid) {
  CellMarks marks;
  return !ScanForGroup(grid, marks).empty();
}

CellList GroupSearch::FindGroupToMerge(const ChipGrid& grid, std::vector<int>& moveChips) {
  CellMarks marks;
  size_t taken = 0;
  CellList found;
  while (taken < moveChips.size()) {
    const int chip = moveChips[taken++];
    if (!grid.IsOnBoard(chip)) continue;
    const ChipCell cell = grid.ChipCellOf(chip);
    if (marks.Has(cell) || !ChipGrid::OnVisibleBoard(cell)) continue;
    CellList group = FindSameChips(grid, cell, marks);
    if (group.size() >= kMergeSize) {
      found = group;
      break;
    }
  }
  moveChips.erase(moveChips.begin(), moveChips.begin() + static_cast<std::ptrdiff_t>(taken));
  if (!found.empty()) return found;
  return ScanForGroup(grid, marks);
}

CellList GroupSearch::ScanForGroup(const ChipGrid& grid, CellMarks& marks) {
  for (int x = 0; x < ChipGrid::kColumns; ++x) {
    for (int y = 0; y < ChipGrid::kVisibleRows; ++y) {
      const ChipCell cell{x, y};
      if (!grid.HasChip(cell) || marks.Has(cell) || !JoinsRightOrAbove(grid, cell)) continue;
      CellList group = FindSameChips(grid, cell, marks);
      if (group.size() >= kMergeSize) return group;
    }
  }
  return {};
}

// In the scan's order a chip that shares its level with the chip on its left or below has been
// reached from there already, so an unmarked chip that matches neither the chip on its right nor
// the one above is alone.
bool GroupSearch::JoinsRightOrAbove(const ChipGrid& grid, ChipCell cell) {
  const int level = grid.Level(cell);
  const ChipCell right{cell.x + 1, cell.y};
  const ChipCell above{cell.x, cell.y + 1};
  return (ChipGrid::OnVisibleBoard(right) && grid.Level(right) == level) ||
         (ChipGrid::OnVisibleBoard(above) && grid.Level(above) == level);
}
