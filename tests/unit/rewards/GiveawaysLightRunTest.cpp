#include <gtest/gtest.h>

#include <vector>

#include "rewards/GiveawaysLightRun.h"

namespace {

using LightStep = GiveawaysLightRun::Step;

TEST(GiveawaysLightRunTest, TheRingRunsClockwiseAlongTheTopRowAndBackAlongTheBottomRow) {
  std::vector<int> ring;
  int slot = 0;
  for (int i = 0; i < 8; ++i) ring.push_back(slot = GiveawaysLightRun::NextSlot(slot));
  EXPECT_EQ(ring, (std::vector<int>{1, 2, 3, 7, 6, 5, 4, 0}));
}

// Three landings on the target, on to the opposite slot (7 - target), four slowed steps.
TEST(GiveawaysLightRunTest,
     EachTargetIsReachedAfterItsStepsAtRestAfterTwoAndAQuarterToTwoPointSix) {
  struct Case {
    int target;
    size_t steps;
    float seconds;
  };
  const Case cases[] = {{0, 32, 2.6f},  {1, 25, 2.25f}, {2, 26, 2.3f},  {3, 27, 2.35f},
                        {4, 31, 2.55f}, {5, 30, 2.5f},  {6, 29, 2.45f}, {7, 28, 2.4f}};
  for (const Case& c : cases) {
    const std::vector<LightStep> steps = GiveawaysLightRun::Steps(c.target);
    ASSERT_EQ(steps.size(), c.steps) << "target " << c.target;
    EXPECT_EQ(steps.back().slot, c.target);
    float seconds = 0;
    for (const LightStep& step : steps) seconds += step.wait;
    EXPECT_NEAR(seconds, c.seconds, 1e-4f) << "target " << c.target;
    // The four slowed steps come after the light has passed the slot opposite the target.
    const size_t firstSlow = c.steps - 4;
    EXPECT_EQ(steps[firstSlow - 1].slot, 7 - c.target);
    for (size_t i = 0; i < c.steps; ++i) {
      const float expected =
          i < firstSlow ? 0.05f : 0.05f + 0.1f * static_cast<float>(i - firstSlow + 1);
      EXPECT_NEAR(steps[i].wait, expected, 1e-4f) << "target " << c.target << " step " << i;
    }
  }
}

TEST(GiveawaysLightRunTest, ATargetOutsideTheRingHasNoRun) {
  EXPECT_TRUE(GiveawaysLightRun::Steps(-1).empty());
  EXPECT_TRUE(GiveawaysLightRun::Steps(8).empty());
}

}  // namespace
