/*
 * Stores the board as two tables that mirror each other, chip by cell and cell by chip, so every
 * change must update both. Levels are kept by chip and therefore travel with it.
 */
#include "merge/ChipGrid.h"

ChipGrid::ChipGrid() {
  for (int i = 0; i < kCells; ++i) {
    cellChip_[i] = static_cast<int16_t>(i);
    chipCell_[i] = static_cast<int16_t>(i);
    chipLevel_[i] = kWaiting;
  }
}

void ChipGrid::SetLevel(ChipCell cell, int level) {
  const int chip = ChipAt(cell);
  if (chip != kNoChip) chipLevel_[chip] = static_cast<int16_t>(level);
}

ChipCell ChipGrid::ChipCellOf(int chip) const {
  return CellOfIndex(chipCell_[chip]);
}

void ChipGrid::Swap(ChipCell a, ChipCell b) {
  if (!OnGrid(a) || !OnGrid(b)) return;
  const int chipA = cellChip_[Index(a)];
  const int chipB = cellChip_[Index(b)];
  cellChip_[Index(a)] = static_cast<int16_t>(chipB);
  cellChip_[Index(b)] = static_cast<int16_t>(chipA);
  // kNoChip is -1 and no valid index, so an empty side has no entry to update.
  if (chipA != kNoChip) chipCell_[chipA] = static_cast<int16_t>(Index(b));
  if (chipB != kNoChip) chipCell_[chipB] = static_cast<int16_t>(Index(a));
}

void ChipGrid::MoveChip(ChipCell from, ChipCell to) {
  // HasChip is also false off the grid, so the target needs its own bounds test.
  if (!HasChip(from) || !OnGrid(to) || HasChip(to)) return;
  Swap(from, to);
}

int ChipGrid::RecycleChip(ChipCell cell) {
  const int chip = ChipAt(cell);
  if (chip == kNoChip) return kNoChip;
  cellChip_[Index(cell)] = kNoChip;
  chipCell_[chip] = kNoChip;
  chipLevel_[chip] = kRecycled;
  // The pool is a ring: with the front at 48 and 3 chips waiting, the next goes to slot 51 % 50 =
  // 1. It cannot overflow, as a chip enters only by leaving a cell.
  pool_[(poolFront_ + poolSize_) % kChips] = static_cast<int16_t>(chip);
  ++poolSize_;
  return chip;
}

int ChipGrid::PlaceFromPool(ChipCell cell) {
  if (poolSize_ == 0 || !OnGrid(cell) || HasChip(cell)) return kNoChip;
  const int chip = pool_[poolFront_];
  poolFront_ = (poolFront_ + 1) % kChips;
  --poolSize_;
  cellChip_[Index(cell)] = static_cast<int16_t>(chip);
  chipCell_[chip] = static_cast<int16_t>(Index(cell));
  return chip;
}

bool ChipGrid::IsAtRest() const {
  for (int i = 0; i < kCells; ++i) {
    const int chip = cellChip_[i];
    if (chip == kNoChip || !IsPlayableLevel(chipLevel_[chip])) return false;
  }
  return true;
}

void ChipGrid::WaitForLevels() {
  for (int i = 0; i < kCells; ++i)
    if (cellChip_[i] != kNoChip) chipLevel_[cellChip_[i]] = kWaiting;
}

int ChipGrid::MaxVisibleLevel() const {
  int best = 0;
  // Indices run row by row, so the first 25 are the visible rows.
  for (int i = 0; i < kColumns * kVisibleRows; ++i) {
    const int level = cellChip_[i] == kNoChip ? 0 : chipLevel_[cellChip_[i]];
    // Without the range test a waiting chip, at 100, would win.
    if (IsPlayableLevel(level) && level > best) best = level;
  }
  return best;
}
