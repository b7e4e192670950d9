#pragma once

#include <array>
#include <string>
#include <string_view>

#include "merge/ChipGrid.h"
#include "merge/ChipRuleTables.h"
#include "merge/MergeBoard.h"

// Boards written as text for the rule tests: ten rows from the top (row 9) down to the bottom row
// 0, one character per column: '1' to '9' a level, 'X' level 10, '?' a chip waiting for a level,
// '.' an empty cell (its chip recycled, cells taken bottom row first, left to right).
namespace board_text {

using Rows = std::array<std::string_view, ChipGrid::kRows>;

// Rows in which no two neighbours share a level, to stand behind the chips a test places.
inline constexpr std::string_view kEvenRow = "56785";
inline constexpr std::string_view kOddRow = "78567";

// The moves' last argument: no fall forces a combo (as in a new player's first moves).
inline constexpr bool kNoForcedCombo = false;

inline int LevelOf(char c) {
  if (c == 'X') return ChipGrid::kTopLevel;
  if (c == '?') return ChipGrid::kWaiting;
  if (c == '.') return ChipGrid::kRecycled;
  return c - '0';
}

inline char CharOf(int level) {
  if (level == ChipGrid::kTopLevel) return 'X';
  if (level == ChipGrid::kWaiting) return '?';
  if (level >= 1 && level <= 9) return static_cast<char>('0' + level);
  return '.';
}

inline GuideLayout LayoutFromRows(const Rows& rows) {
  GuideLayout layout{};
  for (int y = 0; y < ChipGrid::kRows; ++y)
    for (int x = 0; x < ChipGrid::kColumns; ++x)
      layout[y][x] = LevelOf(rows[ChipGrid::kRows - 1 - y][x]);
  return layout;
}

inline ChipGrid GridFromRows(const Rows& rows) {
  ChipGrid grid;
  const GuideLayout layout = LayoutFromRows(rows);
  for (int y = 0; y < ChipGrid::kRows; ++y) {
    for (int x = 0; x < ChipGrid::kColumns; ++x) {
      if (layout[y][x] == ChipGrid::kRecycled)
        grid.RecycleChip({x, y});
      else
        grid.SetLevel({x, y}, layout[y][x]);
    }
  }
  return grid;
}

inline std::string RowsOf(const ChipGrid& grid) {
  std::string text;
  for (int y = ChipGrid::kRows - 1; y >= 0; --y) {
    for (int x = 0; x < ChipGrid::kColumns; ++x) text += CharOf(grid.Level({x, y}));
    text += '\n';
  }
  return text;
}

// A board whose rows 9 to 2 have no two neighbours of one level; the test writes rows 1 and 0.
inline MergeBoard BoardWithBottomRows(std::string_view row1, std::string_view row0) {
  MergeBoard board;
  board.BuildGuideBoard(LayoutFromRows(
      {kOddRow, kEvenRow, kOddRow, kEvenRow, kOddRow, kEvenRow, kOddRow, kEvenRow, row1, row0}));
  return board;
}

}  // namespace board_text
