#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "merge/ChipCell.h"

// A list of board cells in the order they were found, with room for every cell of the board, so
// the searches that run many times per move need no allocation. Only the cells in use are
// written and copied.
class CellList {
 public:
  static constexpr size_t kCapacity = 50;

  CellList() {}
  CellList(const CellList& other) noexcept : size_(other.size_) {
    std::copy(other.begin(), other.end(), cells_.begin());
  }
  CellList& operator=(const CellList& other) noexcept {
    size_ = other.size_;
    std::copy(other.begin(), other.end(), cells_.begin());
    return *this;
  }

  void push_back(ChipCell cell) {
    if (size_ < kCapacity) cells_[size_++] = cell;
  }
  void clear() { size_ = 0; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  ChipCell operator[](size_t index) const { return cells_[index]; }
  const ChipCell* begin() const { return cells_.data(); }
  const ChipCell* end() const { return cells_.data() + size_; }

 private:
  std::array<ChipCell, kCapacity> cells_;
  size_t size_ = 0;
};
