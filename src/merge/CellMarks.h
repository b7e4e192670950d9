#pragma once

#include <cstdint>

#include "merge/ChipCell.h"

// The visited marks of a board search, one per cell of the ten rows.
class CellMarks {
 public:
  bool Has(ChipCell cell) const { return (bits_ >> Bit(cell)) & 1u; }
  void Set(ChipCell cell) { bits_ |= uint64_t{1} << Bit(cell); }

 private:
  static int Bit(ChipCell cell) { return cell.y * 5 + cell.x; }

  uint64_t bits_ = 0;
};
