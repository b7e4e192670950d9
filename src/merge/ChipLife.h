#pragma once

// The run's budget of moves: five lives, one spent by every move that swaps two chips and one
// given back by every merge, never above five. The run is over when none is left at the end of a
// move.
class ChipLife {
 public:
  static constexpr int kFullLife = 5;

  int value() const { return value_; }
  // A loss is always taken; a gain at full life is dropped.
  void Change(int delta) {
    if (delta <= 0 || value_ < kFullLife) value_ += delta;
  }
  bool IsOver() const { return value_ <= 0; }
  void Refill() { value_ = kFullLife; }

 private:
  int value_ = kFullLife;
};
