/*
 * Checks that a seed fixes the random sequence and that ranges keep their bounds.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/base/Random.h"

namespace engine {
namespace {

TEST(RandomTest, SameSeedSameSequence) {
  Random a(42), b(42), c(43);
  bool differs = false;
  for (int i = 0; i < 100; ++i) {
    int x = a.Range(0, 1000);
    EXPECT_EQ(x, b.Range(0, 1000));
    differs |= x != c.Range(0, 1000);
  }
  EXPECT_TRUE(differs);
}

TEST(RandomTest, RangesStayInBoundsAndCoverThem) {
  Random r(7);
  std::array<int, 5> hits{};
  for (int i = 0; i < 5000; ++i) {
    // The upper bound is excluded: five values, about 1000 hits each in 5000 draws, so 800 leaves
    // room for chance.
    int v = r.Range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    ++hits[v + 2];
    float f = r.Range(1.5f, 2.5f);
    ASSERT_GE(f, 1.5f);
    ASSERT_LE(f, 2.5f);
    float u = r.Value();
    ASSERT_GE(u, 0.f);
    ASSERT_LT(u, 1.f);
  }
  for (int h : hits) EXPECT_GT(h, 800);
  // An empty or reversed range gives its first bound.
  EXPECT_EQ(r.Range(5, 5), 5);
  EXPECT_EQ(r.Range(5, 2), 5);
}

}  // namespace
}  // namespace engine
