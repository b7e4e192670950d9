#pragma once

#include <array>
#include <cstdint>

#include "merge/ChipCell.h"

// The chip board as the rules see it: ten rows of five cells, rows 0 to 4 visible and rows 5 to 9
// the hidden queue above them, and the 50 chips that move over it. A chip keeps its number (0 to
// 49) for the life of the board, so a window can keep one view per chip and follow it through
// swaps, falls, recycling and refills. A chip is on one cell, or recycled in the pool, whose
// front is the chip the next refill takes.
class ChipGrid {
 public:
  static constexpr int kColumns = 5;
  static constexpr int kRows = 10;
  static constexpr int kVisibleRows = 5;
  static constexpr int kCells = kColumns * kRows;
  static constexpr int kChips = kCells;
  static constexpr int kNoChip = -1;

  // Level values. 1 to 10 are played; a group of kTopLevel is cleared instead of levelled up.
  // Cash and gift-card chips are reserved kinds that no rule places.
  static constexpr int kFirstLevel = 1;
  static constexpr int kTopLevel = 10;
  static constexpr int kWaiting = 100;
  static constexpr int kRecycled = -100;
  static constexpr int kCashChip = 0;
  static constexpr int kGiftCardChip = -1;

  // Every cell holds its chip (chip y * 5 + x on cell (x, y)), waiting for a level.
  ChipGrid();

  static bool OnGrid(ChipCell cell) {
    return cell.x >= 0 && cell.x < kColumns && cell.y >= 0 && cell.y < kRows;
  }
  static bool OnVisibleBoard(ChipCell cell) { return OnGrid(cell) && cell.y < kVisibleRows; }
  static bool IsPlayableLevel(int level) { return level >= kFirstLevel && level <= kTopLevel; }

  // The chip on a cell, or kNoChip for an empty cell or one off the grid.
  int ChipAt(ChipCell cell) const { return OnGrid(cell) ? cellChip_[Index(cell)] : kNoChip; }
  bool HasChip(ChipCell cell) const { return ChipAt(cell) != kNoChip; }
  // The level of the chip on a cell; kRecycled for an empty cell or one off the grid.
  int Level(ChipCell cell) const {
    const int chip = ChipAt(cell);
    return chip == kNoChip ? kRecycled : chipLevel_[chip];
  }
  // Sets the level of the chip on a cell; an empty cell stays empty.
  void SetLevel(ChipCell cell, int level);

  int ChipLevel(int chip) const { return chipLevel_[chip]; }
  // The cell of a chip; only meaningful while IsOnBoard(chip).
  ChipCell ChipCellOf(int chip) const;
  bool IsOnBoard(int chip) const { return chipCell_[chip] != kNoChip; }

  // Exchanges the chips of two cells (either may be empty).
  void Swap(ChipCell a, ChipCell b);
  // Moves the chip of `from` onto the empty cell `to`.
  void MoveChip(ChipCell from, ChipCell to);
  // Takes the chip off its cell into the back of the pool, at level kRecycled. Returns the chip,
  // or kNoChip when the cell was empty.
  int RecycleChip(ChipCell cell);
  // Puts the chip at the front of the pool on the empty cell, still at level kRecycled until a
  // level is given. Returns the chip, or kNoChip when the pool is empty or the cell taken.
  int PlaceFromPool(ChipCell cell);
  int PoolSize() const { return poolSize_; }

  // Every cell holds a chip of a playable level: the board at rest.
  bool IsAtRest() const;
  // Gives every chip on a cell the level kWaiting, as a rebuild does before the new levels.
  void WaitForLevels();
  // The highest level on the visible rows; 0 when none is playable.
  int MaxVisibleLevel() const;

 private:
  static int Index(ChipCell cell) { return cell.y * kColumns + cell.x; }
  static ChipCell CellOfIndex(int index) { return {index % kColumns, index / kColumns}; }

  std::array<int16_t, kCells> cellChip_{};
  std::array<int16_t, kChips> chipLevel_{};
  std::array<int16_t, kChips> chipCell_{};
  std::array<int16_t, kChips> pool_{};
  int poolFront_ = 0;
  int poolSize_ = 0;
};
