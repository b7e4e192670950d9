/*
 * Checks where AtlasPacker puts rectangles on pages, working on sizes alone without images.
 * Layouts that Pack returns go through ExpectValidLayout, which holds the rules that apply
 * whatever positions the packer chose, and the tests add their own limits on page count or area.
 * No position is compared with a fixed value, so the packing method can change without touching
 * these tests.
 */
#include <gtest/gtest.h>

#include "engine/assets/AtlasPacker.h"

namespace engine {
namespace {

using Size = AtlasPacker::Size;

// Also counts rectangles as overlapping when fewer than gap pixels lie between them. With a gap of
// 2, a 10 px wide one at x 2 and another at x 14 are just far enough apart.
bool Overlap(const AtlasPacker::Placement& a, Size sa, const AtlasPacker::Placement& b, Size sb,
             int gap) {
  return a.page == b.page && a.x < b.x + sb.width + gap && b.x < a.x + sa.width + gap &&
         a.y < b.y + sb.height + gap && b.y < a.y + sa.height + gap;
}

// Relies on placement i belonging to sizes[i]. A failed ASSERT leaves only this helper, and the
// calling test goes on.
void ExpectValidLayout(const std::vector<Size>& sizes, const AtlasPacker::Layout& layout,
                       int max_page, int padding) {
  ASSERT_EQ(layout.placements.size(), sizes.size());
  for (size_t i = 0; i < sizes.size(); ++i) {
    const auto& p = layout.placements[i];
    ASSERT_LT(p.page, static_cast<int>(layout.pages.size()));
    EXPECT_GE(p.x, padding);
    EXPECT_GE(p.y, padding);
    EXPECT_LE(p.x + sizes[i].width + padding, layout.pages[p.page].width);
    EXPECT_LE(p.y + sizes[i].height + padding, layout.pages[p.page].height);
    for (size_t j = i + 1; j < sizes.size(); ++j)
      EXPECT_FALSE(Overlap(p, sizes[i], layout.placements[j], sizes[j], padding))
          << i << " and " << j;
  }
  for (const Size& page : layout.pages) {
    EXPECT_LE(page.width, max_page);
    EXPECT_LE(page.height, max_page);
  }
}

TEST(AtlasPackerTest, PlacesMixedSizesApartOnOnePage) {
  std::vector<Size> sizes = {{40, 30}, {16, 16}, {96, 96}, {128, 20}, {5, 90}, {64, 64}, {1, 1}};
  AtlasPacker packer(256, 2);
  auto layout = packer.Pack(sizes);
  ASSERT_TRUE(layout);
  EXPECT_EQ(layout->pages.size(), 1u);
  ExpectValidLayout(sizes, *layout, 256, 2);
}

TEST(AtlasPackerTest, SpillsOntoMorePagesWhenFull) {
  std::vector<Size> sizes(9, Size{60, 60});
  AtlasPacker packer(128, 2);  // two 60 px sprites per row and per column
  auto layout = packer.Pack(sizes);
  ASSERT_TRUE(layout);
  // A row takes 2 + 60 + 2 + 60 + 2 = 126 of 128 px, so a page holds four and nine sprites need 4
  // + 4 + 1.
  EXPECT_EQ(layout->pages.size(), 3u);
  ExpectValidLayout(sizes, *layout, 128, 2);
}

// A full-screen picture beside a logo with small chips, and a sheet of buttons, icons and bars:
// the pages hold little more than the sprites and their padding.
TEST(AtlasPackerTest, PagesWasteLittleArea) {
  struct Case {
    const char* name;
    std::vector<Size> sizes;
  };
  std::vector<Size> sheet(20, Size{128, 128});
  sheet.insert(sheet.end(), 4, Size{748, 44});
  sheet.insert(sheet.end(), 4, Size{120, 88});
  const Case cases[] = {
      {"screen", {{540, 960}, {640, 480}, {200, 200}, {200, 200}, {200, 200}}},
      {"sheet", sheet},
  };
  for (const Case& c : cases) {
    AtlasPacker packer(2048, 2);
    auto layout = packer.Pack(c.sizes);
    ASSERT_TRUE(layout) << c.name;
    ExpectValidLayout(c.sizes, *layout, 2048, 2);
    ASSERT_EQ(layout->pages.size(), 1u) << c.name;
    long used = 0;
    for (Size size : c.sizes) used += static_cast<long>(size.width + 2) * (size.height + 2);
    long page = static_cast<long>(layout->pages[0].width) * layout->pages[0].height;
    // The page may be a quarter larger than the padded sprites. For the sheet these add up to
    // 338000 + 138000 + 43920 = 519920, which allows 649900.
    EXPECT_LE(page, used * 5 / 4) << c.name << ": " << layout->pages[0].width << " x "
                                  << layout->pages[0].height;
  }
}

TEST(AtlasPackerTest, RejectsWhatCannotFitAnEmptyPage) {
  AtlasPacker packer(128, 2);
  // 124 plus 2 px of padding on both sides is exactly 128; 125 would need 129.
  EXPECT_TRUE(packer.Fits({124, 124}));
  EXPECT_FALSE(packer.Fits({125, 10}));
  EXPECT_FALSE(packer.Fits({0, 10}));
  // One sprite that cannot fit voids the whole layout, including the 10 x 10 one.
  EXPECT_FALSE(packer.Pack({{10, 10}, {10, 200}}));
}

}  // namespace
}  // namespace engine
