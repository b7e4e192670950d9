/*
 * Checks the gem reward rules, which depend only on how many rewards were shown so far, plus a
 * random generator for the drawn amounts. That index gives the level to reach next, the offer in
 * the box, the level in the box title and the state of the progress bar.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/base/Random.h"
#include "merge/GemRewardRules.h"

namespace {

TEST(GemRewardRulesTest, TheTargetLevelFollowsTheRewardsShownSoFar) {
  const int targets[] = {3, 5, 8, 10, 10, 10};
  for (int index = 0; index < 6; ++index)
    EXPECT_EQ(GemRewardRules::TargetLevel(index), targets[index]) << "index " << index;
  EXPECT_EQ(GemRewardRules::TargetLevel(1000), 10);
}

// The guide's reward, the four fixed ones, then the cycle of four drawn amounts with an ad on
// every second box.
TEST(GemRewardRulesTest, OffersByIndex) {
  struct Case {
    int index;
    int windowIndex;
    int cash;  // 0: drawn
    bool needAd;
    int boxTitleLevel;
  };
  // From index 5 on the window is (index - 5) % 4, so 10 gives window 1 and 13 gives window 0
  // again; odd windows need an ad.
  const Case cases[] = {
      {0, 0, 2500, false, 0}, {1, 0, 1000, false, 3},  {2, 0, 1500, false, 5},
      {3, 0, 2000, false, 8}, {4, 0, 2500, false, 10}, {5, 0, 0, false, 10},
      {6, 1, 0, true, 10},    {7, 2, 0, false, 10},    {8, 3, 0, true, 10},
      {9, 0, 0, false, 10},   {10, 1, 0, true, 10},    {13, 0, 0, false, 10},
  };
  engine::Random random(7);
  for (const Case& c : cases) {
    const GemOffer offer = GemRewardRules::OfferFor(c.index, random);
    EXPECT_EQ(offer.windowIndex, c.windowIndex) << "index " << c.index;
    EXPECT_EQ(offer.needAd, c.needAd) << "index " << c.index;
    if (c.cash != 0) {
      EXPECT_EQ(offer.cash, c.cash) << "index " << c.index;
    } else {
      EXPECT_GE(offer.cash, 1000) << "index " << c.index;
      EXPECT_LE(offer.cash, 2499) << "index " << c.index;
    }
    // The title names the level just reached, one step behind TargetLevel: index 3 shows 8, the
    // target of index 2.
    EXPECT_EQ(GemRewardRules::BoxTitleLevel(c.index), c.boxTitleLevel) << "index " << c.index;
  }
}

TEST(GemRewardRulesTest, DrawnAmountsReachBothEndsOfTheirRangeAndNoFurther) {
  engine::Random random(11);
  int lowest = 1 << 30;
  int highest = 0;
  // Indices 5 to 8 cover the whole cycle. 30000 draws over 1500 possible amounts average 20 for
  // each, enough to expect both ends to turn up.
  for (int i = 0; i < 30000; ++i) {
    const int cash = GemRewardRules::OfferFor(5 + i % 4, random).cash;
    lowest = std::min(lowest, cash);
    highest = std::max(highest, cash);
  }
  EXPECT_EQ(lowest, 1000);
  EXPECT_EQ(highest, 2499);
}

TEST(GemRewardRulesTest, TheBarShowsTheNextFourTargets) {
  struct Case {
    int index;
    std::array<int, 4> targets;
    int done;
    float fill;
  };
  // The bar starts at the target of index 0 until two slots are done, then slides: index 4 starts
  // at the target of index 2, giving 8, 10, 10, 10.
  const Case cases[] = {
      {0, {3, 5, 8, 10}, 0, 0.f},        {1, {3, 5, 8, 10}, 1, 0.f},
      {2, {3, 5, 8, 10}, 2, 0.333f},     {3, {5, 8, 10, 10}, 2, 0.333f},
      {4, {8, 10, 10, 10}, 2, 0.333f},   {5, {10, 10, 10, 10}, 2, 0.333f},
      {12, {10, 10, 10, 10}, 2, 0.333f},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GemRewardRules::BarTargets(c.index), c.targets) << "index " << c.index;
    EXPECT_EQ(GemRewardRules::BarDoneSlots(c.index), c.done) << "index " << c.index;
    EXPECT_FLOAT_EQ(GemRewardRules::BarFill(c.index), c.fill) << "index " << c.index;
  }
}

}  // namespace
