/*
 * Checks the easing curves and their names. A shared table feeds the tests that hold for any ease:
 * fixed end points, clamping outside 0 to 1, and names that parse back to the same value. Separate
 * tests compare chosen points with worked values, check the symmetry of the in-out curves and
 * sample the curves that overshoot or bounce.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/anim/Ease.h"

namespace engine {
namespace {

struct NamedEase {
  const char* name;
  Ease ease;
};

// An ease missing from this table is skipped by the end point, clamping and name tests, so a new
// one needs a row here.
const std::vector<NamedEase> kAllEases = {
    {"Linear", Ease::kLinear},
    {"InSine", Ease::kInSine},
    {"OutSine", Ease::kOutSine},
    {"InOutSine", Ease::kInOutSine},
    {"InQuad", Ease::kInQuad},
    {"OutQuad", Ease::kOutQuad},
    {"InOutQuad", Ease::kInOutQuad},
    {"InCubic", Ease::kInCubic},
    {"OutCubic", Ease::kOutCubic},
    {"InOutCubic", Ease::kInOutCubic},
    {"InQuart", Ease::kInQuart},
    {"OutQuart", Ease::kOutQuart},
    {"InOutQuart", Ease::kInOutQuart},
    {"InExpo", Ease::kInExpo},
    {"OutExpo", Ease::kOutExpo},
    {"InOutExpo", Ease::kInOutExpo},
    {"InCirc", Ease::kInCirc},
    {"OutCirc", Ease::kOutCirc},
    {"InOutCirc", Ease::kInOutCirc},
    {"InBack", Ease::kInBack},
    {"OutBack", Ease::kOutBack},
    {"InOutBack", Ease::kInOutBack},
    {"InElastic", Ease::kInElastic},
    {"OutElastic", Ease::kOutElastic},
    {"InOutElastic", Ease::kInOutElastic},
    {"InBounce", Ease::kInBounce},
    {"OutBounce", Ease::kOutBounce},
    {"InOutBounce", Ease::kInOutBounce},
};

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
  for (const auto& [name, ease] : kAllEases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(EaseValue(ease, 0.f), 0.f);
    EXPECT_EQ(EaseValue(ease, 1.f), 1.f);
    // The formula itself meets the end points: no jump just inside them.
    EXPECT_NEAR(EaseValue(ease, 1e-6f), 0.f, 0.01f);
    EXPECT_NEAR(EaseValue(ease, 1.f - 1e-6f), 1.f, 0.01f);
  }
}

// The clamp applies to the time, not to the result: back and elastic curves may still leave the
// range 0 to 1 while the time is inside it.
TEST(EaseTest, OutsideTheUnitRangeIsClamped) {
  for (const auto& [name, ease] : kAllEases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(EaseValue(ease, -0.5f), 0.f);
    EXPECT_EQ(EaseValue(ease, 1.5f), 1.f);
  }
}

TEST(EaseTest, KnownValuesInBetween) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // Two rows as examples: InOutQuad at 0.25 is 2 x 0.25 x 0.25 = 0.125, and InCirc at 0.6 is 1 -
  // sqrt(1 - 0.36) = 0.2. The In and Out forms mirror each other, so the bounce values at 0.5 add
  // up to 1.
  const Case cases[] = {
      {Ease::kLinear, 0.3f, 0.3f},          {Ease::kInSine, 0.5f, 0.29289322f},
      {Ease::kOutSine, 0.5f, 0.70710678f},  {Ease::kInOutSine, 0.25f, 0.14644661f},
      {Ease::kInQuad, 0.5f, 0.25f},         {Ease::kOutQuad, 0.5f, 0.75f},
      {Ease::kInOutQuad, 0.25f, 0.125f},    {Ease::kInOutQuad, 0.75f, 0.875f},
      {Ease::kInCubic, 0.5f, 0.125f},       {Ease::kOutCubic, 0.5f, 0.875f},
      {Ease::kInOutCubic, 0.25f, 0.0625f},  {Ease::kInOutCubic, 0.75f, 0.9375f},
      {Ease::kInQuart, 0.5f, 0.0625f},      {Ease::kOutExpo, 0.5f, 0.96875f},
      {Ease::kInCirc, 0.6f, 0.2f},          {Ease::kInBack, 0.5f, -0.0876975f},
      {Ease::kOutBack, 0.5f, 1.0876975f},   {Ease::kOutElastic, 0.5f, 1.015625f},
      {Ease::kInElastic, 0.5f, -0.015625f}, {Ease::kOutBounce, 0.5f, 0.765625f},
      {Ease::kInBounce, 0.5f, 0.234375f},   {Ease::kOutBounce, 0.2f, 0.3025f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EaseName(c.ease)) + " at " + std::to_string(c.t));
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f);
  }
}

TEST(EaseTest, SymmetricEasesPassTheMiddleAtHalf) {
  for (Ease ease :
       {Ease::kInOutSine, Ease::kInOutQuad, Ease::kInOutCubic, Ease::kInOutQuart, Ease::kInOutExpo,
        Ease::kInOutCirc, Ease::kInOutBack, Ease::kInOutElastic, Ease::kInOutBounce}) {
    SCOPED_TRACE(std::string(EaseName(ease)));
    EXPECT_NEAR(EaseValue(ease, 0.5f), 0.5f, 1e-5f);
    // Point symmetry about the middle: f(t) + f(1 - t) = 1.
    EXPECT_NEAR(EaseValue(ease, 0.2f) + EaseValue(ease, 0.8f), 1.f, 1e-5f);
  }
}

TEST(EaseTest, BackOvershootsAndBounceStaysInside) {
  float out_back_max = 0.f, out_bounce_max = 0.f, in_back_min = 1.f;
  // Samples 101 points, including both ends. The point at 0.5 is enough to pass the overshoot
  // limits, since OutBack gives about 1.088 there and InBack about -0.088.
  for (int i = 0; i <= 100; ++i) {
    float t = i / 100.f;
    out_back_max = std::max(out_back_max, EaseValue(Ease::kOutBack, t));
    in_back_min = std::min(in_back_min, EaseValue(Ease::kInBack, t));
    out_bounce_max = std::max(out_bounce_max, EaseValue(Ease::kOutBounce, t));
  }
  EXPECT_GT(out_back_max, 1.05f);
  EXPECT_LT(in_back_min, -0.05f);
  EXPECT_LE(out_bounce_max, 1.f);
}

TEST(EaseTest, NamesRoundTripAndUnknownNamesFail) {
  for (const auto& [name, ease] : kAllEases) {
    Ease parsed = Ease::kLinear;
    ASSERT_TRUE(ParseEase(name, parsed)) << name;
    EXPECT_EQ(parsed, ease) << name;
    EXPECT_EQ(EaseName(ease), name);
  }
  // Names are case-sensitive, and a failed parse must leave the caller's value as it was.
  Ease untouched = Ease::kOutBack;
  EXPECT_FALSE(ParseEase("outsine", untouched));
  EXPECT_FALSE(ParseEase("", untouched));
  EXPECT_EQ(untouched, Ease::kOutBack);
}

}  // namespace
}  // namespace engine
