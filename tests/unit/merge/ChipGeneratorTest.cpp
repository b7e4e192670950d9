#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/base/Random.h"
#include "merge/ChipGenerator.h"
#include "unit/merge/BoardText.h"

namespace {

using board_text::GridFromRows;
using board_text::RowsOf;

constexpr int kSeeds = 40;

// The largest same-level region over all ten rows.
size_t LargestRegion(const ChipGrid& grid) {
  size_t largest = 0;
  for (int y = 0; y < ChipGrid::kRows; ++y) {
    for (int x = 0; x < ChipGrid::kColumns; ++x) {
      const size_t joined =
          ChipGenerator::CollectLevelChips(grid, {x, y}, grid.Level({x, y})).size();
      largest = std::max(largest, std::max<size_t>(joined, 1));
    }
  }
  return largest;
}

TEST(ChipGeneratorTest, CollectLevelChipsCountsTheRegionTouchingTheCell) {
  // Row 5 "3?..." and row 4 "33...": the region of 3 touching (1,5) crosses into row 4.
  const ChipGrid grid = GridFromRows(
      {"78567", "56785", "78567", "56785", "3?567", "33785", "78567", "56785", "78511", "56785"});
  EXPECT_EQ(ChipGenerator::CollectLevelChips(grid, {1, 5}, 3).size(), 3u);
  EXPECT_EQ(ChipGenerator::CollectLevelChips(grid, {1, 5}, 9).size(), 0u);
  // The cell's own chip counts only when reached back through a neighbour.
  EXPECT_EQ(ChipGenerator::CollectLevelChips(grid, {3, 1}, 1).size(), 2u);
  EXPECT_EQ(ChipGenerator::CollectLevelChips(grid, {0, 5}, 3).size(), 3u);
  EXPECT_EQ(ChipGenerator::CollectLevelChips(grid, {2, 2}, 7).size(), 0u);
}

// Around (2,2): a pair of 1 on the left, of 2 on the right, of 4 below and a lone 3 above.
TEST(ChipGeneratorTest, TheOnlyLevelThatJoinsAtMostOneChipIsTaken) {
  for (int seed = 1; seed <= kSeeds; ++seed) {
    ChipGrid grid = GridFromRows(
        {"78567", "56785", "78567", "56785", "78567", "56785", "78367", "11?22", "78467", "56485"});
    ChipGenerator generator;
    engine::Random random(seed);
    EXPECT_EQ(generator.RandomChipLevel(grid, {2, 2}, random), 3) << "seed " << seed;
    EXPECT_EQ(grid.Level({2, 2}), 3);
  }
}

// With a pair of 3 above as well, every candidate is tried once, in the order drawn, and the
// tried ones end up in that order; the chip takes level 5.
TEST(ChipGeneratorTest, WhenEveryCandidateJoinsTwoTheChipTakesLevelFive) {
  for (int seed = 1; seed <= kSeeds; ++seed) {
    ChipGrid grid = GridFromRows(
        {"78567", "56785", "78567", "56785", "78567", "56785", "78367", "11?22", "78467", "56485"});
    grid.SetLevel({2, 4}, 3);
    ChipGenerator generator;
    engine::Random random(seed);
    engine::Random draws = random;
    std::vector<int> untried = {1, 2, 3, 4};
    std::vector<int> triedInOrder;
    while (!untried.empty()) {
      const auto index = static_cast<size_t>(draws.Range(0, static_cast<int>(untried.size())));
      triedInOrder.push_back(untried[index]);
      untried.erase(untried.begin() + static_cast<std::ptrdiff_t>(index));
    }

    EXPECT_EQ(generator.RandomChipLevel(grid, {2, 2}, random), ChipGenerator::kFallbackLevel);
    EXPECT_EQ(std::vector<int>(generator.LevelList().begin(), generator.LevelList().end()),
              triedInOrder)
        << "seed " << seed;
  }
}

// The pool's front chip goes to the first empty hidden cell, column by column, bottom-up.
TEST(ChipGeneratorTest, RefillDealsThePoolFrontFirstOntoTheHiddenRows) {
  ChipGrid grid = GridFromRows(
      {"78567", "56785", "78567", "56785", "78567", "56785", "78567", "56785", "78567", "56785"});
  const int first = grid.RecycleChip({1, 9});
  const int second = grid.RecycleChip({0, 8});
  const int third = grid.RecycleChip({0, 9});
  ChipGenerator generator;
  engine::Random random(7);
  const std::vector<ChipRefill> refills = generator.RefillChips(grid, random);

  ASSERT_EQ(refills.size(), 3u);
  EXPECT_EQ(refills[0].chip, first);
  EXPECT_EQ(refills[0].cell, (ChipCell{0, 8}));
  EXPECT_EQ(refills[1].chip, second);
  EXPECT_EQ(refills[1].cell, (ChipCell{0, 9}));
  EXPECT_EQ(refills[2].chip, third);
  EXPECT_EQ(refills[2].cell, (ChipCell{1, 9}));
  for (const ChipRefill& refill : refills) {
    EXPECT_EQ(grid.ChipAt(refill.cell), refill.chip);
    EXPECT_EQ(grid.Level(refill.cell), refill.level);
    EXPECT_GE(refill.level, 1);
    EXPECT_LE(refill.level, 4);
  }
  EXPECT_EQ(grid.PoolSize(), 0);
  EXPECT_TRUE(grid.IsAtRest());
}

// Column 2 refills from row 5: a pair of 1 below it in row 4, of 2 on the left and of 3 on the
// right leave only level 4.
TEST(ChipGeneratorTest, ARefilledChipInRowFiveCountsItsNeighboursInRowFour) {
  for (int seed = 1; seed <= kSeeds; ++seed) {
    ChipGrid grid = GridFromRows(
        {"78.67", "56.85", "78.67", "52.35", "72.37", "51185", "78567", "56785", "78567", "56785"});
    ChipGenerator generator;
    engine::Random random(seed);
    const std::vector<ChipRefill> refills = generator.RefillChips(grid, random);
    ASSERT_EQ(refills.size(), 5u);
    EXPECT_EQ(refills[0].cell, (ChipCell{2, 5}));
    EXPECT_EQ(refills[0].level, 4) << "seed " << seed;
  }
}

TEST(ChipGeneratorTest, ARandomFillLeavesNoRegionBiggerThanTwo) {
  for (int seed = 1; seed <= kSeeds; ++seed) {
    ChipGrid grid;
    ChipGenerator generator;
    engine::Random random(seed);
    generator.FillRandomLevels(grid, random);
    EXPECT_TRUE(grid.IsAtRest());
    EXPECT_LE(LargestRegion(grid), 2u) << "seed " << seed << "\n" << RowsOf(grid);
  }
}

}  // namespace
