/*
 * Lays out the multipliers on the reel's cells around an outcome that is already decided; chance
 * only fills cells around it.
 */
#include "rewards/MultiplicityReel.h"

#include <algorithm>

#include "engine/base/Random.h"

namespace {

std::vector<int> ReelShownRates(const std::vector<int>& rates, int rate) {
  // Extra rates are cut off and missing ones become the outcome: rates 2 and 3 with outcome 5 give
  // 2, 3, 5 and so on. CellRates can thus index the list without checking what it was given.
  std::vector<int> shown(MultiplicityReel::kRateCount, rate);
  const size_t given = std::min(rates.size(), shown.size());
  std::copy_n(rates.begin(), given, shown.begin());
  return shown;
}

std::vector<int> ReelRefilledBag(const std::vector<int>& shown, int rate, bool leaveOutRate) {
  std::vector<int> bag;
  for (int entry : shown)
    if (!leaveOutRate || entry != rate) bag.push_back(entry);
  return bag;
}

}  // namespace

std::vector<int> MultiplicityReel::CellRates(const std::vector<int>& rates, int rate,
                                             engine::Random& random) {
  const std::vector<int> shown = ReelShownRates(rates, rate);
  std::vector<int> cells(kCellCount, rate);
  cells[0] = shown[1];
  cells[1] = shown[2];
  cells[kPointerCell] = kHiddenRate;
  cells[3] = shown[3];
  cells[4] = shown[4];
  std::vector<int> bag;
  for (int cell = kFirstDrawnCell; cell < kCellCount; ++cell) {
    // The stop cell keeps the outcome that the whole reel was filled with at the start.
    if (cell == kStopCell) continue;
    if (bag.empty()) bag = ReelRefilledBag(shown, rate, cell == kLastBagCell);
    // Every shown multiplier equal to the outcome leaves the last bag empty.
    if (bag.empty()) continue;
    const int pick = random.Range(0, static_cast<int>(bag.size()));
    cells[static_cast<size_t>(cell)] = bag[static_cast<size_t>(pick)];
    // Drawn without putting back, so a bag's multipliers are used up before a new bag is filled.
    bag.erase(bag.begin() + pick);
  }
  return cells;
}

std::string MultiplicityReel::CellText(int cellRate) {
  return cellRate == kHiddenRate ? "X?" : "X" + std::to_string(cellRate);
}
