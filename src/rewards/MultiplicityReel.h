#pragma once

#include <string>
#include <vector>

namespace engine {
class Random;
}

// What the 30 cells of the multiplier reel show. The reel starts with the pointer over cell 2,
// which hides the outcome ("X?"), and always stops with cell 27 under the pointer, which shows the
// multiplier decided before the popup opened. The cells in between shuffle the five shown
// multipliers bag by bag; the last bag leaves the outcome out, so the cells around the stop show
// the others.
class MultiplicityReel {
 public:
  static constexpr int kRateCount = 5;
  static constexpr int kCellCount = 30;
  static constexpr int kPointerCell = 2;
  static constexpr int kStopCell = 27;
  static constexpr int kFirstDrawnCell = 5;
  static constexpr int kLastBagCell = 25;
  // The value of the pointer cell before the spin.
  static constexpr int kHiddenRate = 0;

  // The multiplier of every cell (kHiddenRate for the pointer cell). `rates` should hold
  // kRateCount multipliers; missing ones are taken as `rate`, extra ones are not shown.
  static std::vector<int> CellRates(const std::vector<int>& rates, int rate,
                                    engine::Random& random);
  // "X" followed by the multiplier, "X?" for the hidden one.
  static std::string CellText(int cellRate);
};
