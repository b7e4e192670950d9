/*
 * Checks the parsing of hex colours into float channels, and that a 2D transform can be undone and
 * taken apart.
 */
#include <gtest/gtest.h>

#include "engine/base/Math.h"

namespace engine {
namespace {

TEST(ColorTest, ParsesHexForms) {
  Color c;
  ASSERT_TRUE(Color::Parse("#ff8000", c));
  EXPECT_FLOAT_EQ(c.r, 1.f);
  // Hex 80 is 128, hence 128 / 255.
  EXPECT_NEAR(c.g, 128 / 255.f, 1e-6);
  EXPECT_FLOAT_EQ(c.a, 1.f);
  ASSERT_TRUE(Color::Parse("#00000080", c));
  EXPECT_NEAR(c.a, 128 / 255.f, 1e-6);
  // In the short form a digit is doubled: f becomes ff, which is 1.
  ASSERT_TRUE(Color::Parse("#fff", c));
  EXPECT_FLOAT_EQ(c.b, 1.f);
  for (const char* bad : {"ff0000", "#ff00", "#gg0000", "#", ""})
    EXPECT_FALSE(Color::Parse(bad, c));
  EXPECT_FALSE(Color::Parse(nullptr, c));
}

TEST(Affine2Test, InverseUndoesTransform) {
  Affine2 m = Affine2::TRS({10, -5}, 30, {2, 0.5f});
  Vec2 p{3, 4};
  Vec2 back = m.Inverse().Apply(m.Apply(p));
  EXPECT_NEAR(back.x, 3, 1e-5);
  EXPECT_NEAR(back.y, 4, 1e-5);
  EXPECT_NEAR(m.RotationDegrees(), 30, 1e-4);
  EXPECT_NEAR(m.AxisScale().x, 2, 1e-5);
}

}  // namespace
}  // namespace engine
