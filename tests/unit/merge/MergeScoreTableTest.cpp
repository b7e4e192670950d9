#include <gtest/gtest.h>

#include "merge/ChipGrid.h"
#include "merge/ChipRuleTables.h"
#include "merge/MergeScoreTable.h"

namespace {

TEST(MergeScoreTableTest, PointsByTheSurvivorsNewLevelAndTheGroupSize) {
  struct Case {
    int levelAfter;
    int groupSize;
    int points;
  };
  const Case cases[] = {
      {2, 3, 1000},                 // three level-1 chips
      {4, 3, 3000},                 // three level-3 chips
      {5, 5, 3000 + 2 * 300},       // five level-4 chips
      {10, 3, 10000},               // three level-9 chips
      {3, 4, 1000 + 250},           // four level-2 chips
      {8, 6, 5000 + 3 * 500},       // six level-7 chips
      {10, 7, 10000 + 4 * 1000},    // seven level-9 chips
      {ChipGrid::kRecycled, 3, 0},  // a cleared level-10 group
      {ChipGrid::kRecycled, 5, 0},
      {0, 3, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(kMergeScoreTable.MergeScore(c.levelAfter, c.groupSize), c.points)
        << "level " << c.levelAfter << ", " << c.groupSize << " chips";
}

}  // namespace
