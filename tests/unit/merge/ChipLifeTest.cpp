/*
 * Feeds sequences of single life changes to a fresh ChipLife, which starts at five, and checks the
 * value left at the end.
 */
#include <gtest/gtest.h>

#include <vector>

#include "merge/ChipLife.h"

namespace {

TEST(ChipLifeTest, LossesAlwaysCountAndGainsStopAtFive) {
  struct Case {
    const char* name;
    std::vector<int> changes;
    int expected;
  };
  // The cap applies at each change: -1, 1, 1, 1 runs 4, 5, 5, 5.
  const Case cases[] = {
      {"a move without merge", {-1}, 4},
      {"a move with three merges from five", {-1, 1, 1, 1}, 5},
      {"a gain at full life is dropped", {1}, 5},
      {"five moves without merge", {-1, -1, -1, -1, -1}, 0},
      {"from one, a move with a merge", {-1, -1, -1, -1, -1, 1}, 1},
  };
  for (const Case& c : cases) {
    ChipLife life;
    for (int change : c.changes) life.Change(change);
    EXPECT_EQ(life.value(), c.expected) << c.name;
    EXPECT_EQ(life.IsOver(), c.expected <= 0) << c.name;
  }
}

}  // namespace
