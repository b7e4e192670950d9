// The cells of the multiplier reel over many seeds: the pointer's start hides the outcome, the
// stop cell shows it, every bag before the last shows each multiplier once, and the last bag
// shows the others around the stop. Bad multiplier lists still fill every cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/base/Random.h"
#include "rewards/MultiplicityReel.h"

namespace {

std::vector<int> ReelSorted(std::vector<int> values) {
  std::sort(values.begin(), values.end());
  return values;
}

std::vector<int> ReelCells(const std::vector<int>& cells, std::initializer_list<int> indexes) {
  std::vector<int> picked;
  for (int i : indexes) picked.push_back(cells[static_cast<size_t>(i)]);
  return picked;
}

TEST(MultiplicityReelTest, TheStartShowsTheListAroundTheHiddenOutcomeAndTheStopShowsIt) {
  const std::vector<int> rates = {2, 3, 4, 5, 10};
  for (int rate : rates) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
      engine::Random random(seed);
      const std::vector<int> cells = MultiplicityReel::CellRates(rates, rate, random);
      ASSERT_EQ(cells.size(), 30u);
      EXPECT_EQ(ReelCells(cells, {0, 1, 2, 3, 4}),
                (std::vector<int>{3, 4, MultiplicityReel::kHiddenRate, 5, 10}));
      EXPECT_EQ(cells[27], rate);
      for (int bag = 5; bag < 25; bag += 5)
        EXPECT_EQ(ReelSorted(ReelCells(cells, {bag, bag + 1, bag + 2, bag + 3, bag + 4})), rates)
            << "the bag from cell " << bag << " with seed " << seed;
      std::vector<int> others;
      std::copy_if(rates.begin(), rates.end(), std::back_inserter(others),
                   [rate](int r) { return r != rate; });
      EXPECT_EQ(ReelSorted(ReelCells(cells, {25, 26, 28, 29})), others) << "seed " << seed;
    }
  }
}

TEST(MultiplicityReelTest, TheBagsAreShuffled) {
  const std::vector<int> rates = {2, 3, 4, 5, 10};
  std::vector<std::vector<int>> orders;
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    engine::Random random(seed);
    const std::vector<int> cells = MultiplicityReel::CellRates(rates, 4, random);
    orders.push_back(ReelCells(cells, {5, 6, 7, 8, 9}));
  }
  std::sort(orders.begin(), orders.end());
  EXPECT_GT(std::unique(orders.begin(), orders.end()) - orders.begin(), 5);
}

TEST(MultiplicityReelTest, ShortLongAndRepeatedListsStillFillEveryCell) {
  struct Case {
    std::vector<int> rates;
    int rate;
    std::vector<int> start;  // cells 0, 1, 3 and 4
  };
  const Case cases[] = {
      {{2, 3}, 5, {3, 5, 5, 5}},                  // missing entries are the outcome
      {{}, 2, {2, 2, 2, 2}},                      // no list at all
      {{2, 3, 4, 5, 10, 20}, 20, {3, 4, 5, 10}},  // only five are shown
      {{3, 3, 3, 3, 3}, 3, {3, 3, 3, 3}},         // the last bag is left empty
      {{2, 3, 4, 5, 10}, 7, {3, 4, 5, 10}},       // an outcome the list lacks
  };
  for (const Case& c : cases) {
    engine::Random random(7);
    const std::vector<int> cells = MultiplicityReel::CellRates(c.rates, c.rate, random);
    ASSERT_EQ(cells.size(), 30u);
    EXPECT_EQ(ReelCells(cells, {0, 1, 3, 4}), c.start) << c.rate;
    EXPECT_EQ(cells[27], c.rate);
    for (size_t i = 0; i < cells.size(); ++i) {
      if (i != MultiplicityReel::kPointerCell) {
        EXPECT_GT(cells[i], 0) << "cell " << i;
      }
    }
  }
}

TEST(MultiplicityReelTest, CellTexts) {
  EXPECT_EQ(MultiplicityReel::CellText(MultiplicityReel::kHiddenRate), "X?");
  EXPECT_EQ(MultiplicityReel::CellText(4), "X4");
  EXPECT_EQ(MultiplicityReel::CellText(10), "X10");
}

}  // namespace
