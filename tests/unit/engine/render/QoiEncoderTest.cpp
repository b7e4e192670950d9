#include <gtest/gtest.h>

#include "TestImages.h"
#include "engine/render/QoiEncoder.h"

namespace engine {
namespace {

TEST(QoiEncoderTest, AnotherDecoderReadsBackEveryPixel) {
  for (const test::ImageCase& c : test::EncoderCases()) {
    test::DecodedImage decoded = test::DecodeWithSdlImage(QoiEncoder::Encode(c.image.View()));
    ASSERT_EQ(decoded.width, c.image.width) << c.name;
    ASSERT_EQ(decoded.height, c.image.height) << c.name;
    EXPECT_EQ(decoded.rgba, test::Expected(c.image)) << c.name;
  }
}

TEST(QoiEncoderTest, FlatAreasTakeLittleRoom) {
  test::TestImage clear(512, 512, [](int, int) { return 0u; });
  EXPECT_LT(QoiEncoder::Encode(clear.View()).size(), 512u * 512u / 50u);
}

}  // namespace
}  // namespace engine
