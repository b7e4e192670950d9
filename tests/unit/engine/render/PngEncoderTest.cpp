#include <gtest/gtest.h>

#include "TestImages.h"
#include "engine/render/PngEncoder.h"

namespace engine {
namespace {

TEST(PngEncoderTest, AnotherDecoderReadsBackEveryPixel) {
  for (const test::ImageCase& c : test::EncoderCases()) {
    std::string png = PngEncoder::Encode(c.image.View());
    ASSERT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n") << c.name;
    test::DecodedImage decoded = test::DecodeWithSdlImage(png);
    ASSERT_EQ(decoded.width, c.image.width) << c.name;
    ASSERT_EQ(decoded.height, c.image.height) << c.name;
    EXPECT_EQ(decoded.rgba, test::Expected(c.image)) << c.name;
  }
}

// A screenshot is mostly flat colour and repeated rows; it must not be stored uncompressed.
TEST(PngEncoderTest, FlatAndRepeatedPixelsAreCompressed) {
  test::TestImage screen(
      540, 960, [](int x, int y) { return (y / 40 + x / 60) % 2 ? 0x2a4d8fffu : 0xf0e0c0ffu; });
  EXPECT_LT(PngEncoder::Encode(screen.View()).size(), 540u * 960u * 4u / 50u);
}

}  // namespace
}  // namespace engine
