/*
 * Covers the text component from measuring to pixels. Most tests draw a Text into a draw list with
 * a known screen transform and examine the quads: their place, tint, texture and order. Others
 * rasterise a layout directly and look at the ink, to prove that what was measured is what is
 * drawn at each pixel size. Best-fit results are followed through the shared cache's miss counter.
 * Two tests also write PNG files, one of them through the complete engine, and the screenshot is
 * read back to count colours.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../FontFixture.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFitCache.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// In screen pixels with y growing downwards, so (x0, y0) is the upper left corner.
struct Bounds {
  float x0, y0, x1, y1;
  float width() const { return x1 - x0; }
  float height() const { return y1 - y0; }
  float centerX() const { return (x0 + x1) / 2; }
  float centerY() const { return (y0 + y1) / 2; }
};

// The quads a text added, in drawing order: four vertices each.
struct Quad {
  // v[0] holds the corner with the smallest texture coordinates and v[2] the opposite one; the
  // tests on texture coordinates rely on this order.
  Vertex v[4];
  const Texture* texture;
  // Starts from the first vertex and widens over all four, so a rotated quad also gets its upright
  // enclosing box.
  Bounds bounds() const {
    Bounds b{v[0].x, v[0].y, v[0].x, v[0].y};
    for (const Vertex& p : v) {
      b.x0 = std::min(b.x0, p.x);
      b.y0 = std::min(b.y0, p.y);
      b.x1 = std::max(b.x1, p.x);
      b.y1 = std::max(b.y1, p.y);
    }
    return b;
  }
};

// Rebuilds the quads from the indices. This works only for lists made of quads, with six indices
// each and the four vertices stored one after another.
std::vector<Quad> Quads(const DrawList& list) {
  std::vector<Quad> quads;
  for (const DrawCommand& cmd : list.commands())
    for (uint32_t i = cmd.first_index; i < cmd.first_index + cmd.index_count; i += 6) {
      Quad q{};
      // The first index of a quad names its first vertex; the other three are taken from the
      // places right after it.
      int first = list.indices()[i];
      for (int k = 0; k < 4; ++k) q.v[k] = list.vertices()[first + k];
      q.texture = cmd.texture;
      quads.push_back(q);
    }
  return quads;
}

// Canvas-like output: `scale` pixels per unit, y flipped, origin in the middle of a 1000 px area.
DrawContext Screen(float scale = 1.f) {
  // A point (x, y) lands at (500 + scale * x, 500 - scale * y), so at scale 1 the corner (-200,
  // 100) of a 400 x 200 rect is at (300, 400).
  return {Affine2{scale, 0, 0, -scale, 500, 500}, 1.f};
}

class TextTest : public test::FontFixture {
 protected:
  // The size is also the wrap width and the box for alignment, truncation and best fit, so tests
  // that depend on those pass their own or change it later.
  Text* MakeText(const std::string& content, Vec2 size = {400, 200}) {
    GameObject* object = scene_.CreateObject("text");
    object->transform().SetSizeDelta(size);
    Text* text = object->AddComponent<Text>();
    text->SetFontLibrary(fonts_);
    text->SetText(content);
    text->SetFontSize(40);
    return text;
  }

  // Clears the list, so the quads belong to this draw alone. The list stays filled afterwards,
  // which lets a test call Quads(list_) again.
  std::vector<Quad> Draw(Text* text, const DrawContext& ctx = Screen()) {
    list_.Clear();
    text->Populate(list_, ctx);
    return Quads(list_);
  }

  // One line's height at the text's size and the output scale of 1.
  float LineHeight(Text* text) {
    // The component is measured with a one-letter text, which can neither wrap nor hold a taller
    // script, and then gets its own text back. Font, size and line spacing are those the test has
    // set.
    std::string saved = text->text();
    text->SetText("x");
    float height = text->preferredHeight();
    text->SetText(saved);
    return height;
  }

  Scene scene_;
  DrawList list_;
};

TEST_F(TextTest, DrawsOneWhiteTexturedQuadTintedWithTheColour) {
  Text* text = MakeText("Hello");
  text->SetColor({1.f, 0.5f, 0.f, 0.5f});
  // The context's alpha multiplies the colour's: 0.5 * 0.5 * 255 = 63.75, rounded to 64. Green is
  // 127.5, rounded to 128.
  std::vector<Quad> quads = Draw(text, {Screen().local_to_screen, 0.5f});
  ASSERT_EQ(quads.size(), 1u);
  ASSERT_NE(quads[0].texture, nullptr);
  EXPECT_EQ(quads[0].v[0].r, 255);
  EXPECT_EQ(quads[0].v[0].g, 128);
  EXPECT_EQ(quads[0].v[0].b, 0);
  EXPECT_EQ(quads[0].v[0].a, 64);
  EXPECT_EQ(quads[0].v[0].u, 0.f);
  EXPECT_EQ(quads[0].v[2].u, 1.f);
  EXPECT_EQ(quads[0].v[2].v, 1.f);
}

TEST_F(TextTest, PreferredWidthGrowsWithTheText) {
  Text* text = MakeText("");
  float previous = 0.f;
  // Each string extends the one before, so the width must grow strictly, starting from 0 for the
  // empty text.
  for (const char* content : {"a", "ab", "abc def", "abc def ghi", "abc def ghi jkl mno"}) {
    text->SetText(content);
    EXPECT_GT(text->preferredWidth(), previous) << content;
    previous = text->preferredWidth();
  }
  text->SetText("abc\nabc def ghi\nabc");
  EXPECT_FLOAT_EQ(text->preferredWidth(), (text->SetText("abc def ghi"), text->preferredWidth()));
}

TEST_F(TextTest, PreferredHeightCountsWrappedLines) {
  Text* text = MakeText("word");
  float line = LineHeight(text);
  float word = text->preferredWidth();
  text->SetText("word word word word word word");
  // Two words and the space between them fit, a third does not, so six words take three lines.
  // Below, room for three words gives two lines.
  text->transform().SetSizeDelta({2 * word + 30, 100});
  EXPECT_FLOAT_EQ(text->preferredHeight(), 3 * line);
  text->transform().SetSizeDelta({3 * word + 40, 100});
  EXPECT_FLOAT_EQ(text->preferredHeight(), 2 * line);
  // Without wrapping the narrow rect no longer matters, and only line feeds add lines.
  text->SetHorizontalOverflow(HorizontalOverflow::kOverflow);
  EXPECT_FLOAT_EQ(text->preferredHeight(), line);
  text->SetText("one\ntwo\nthree\n");
  // The trailing feed counts as a fourth, empty line.
  EXPECT_FLOAT_EQ(text->preferredHeight(), 4 * line);
}

TEST_F(TextTest, CjkTextWrapsWithoutSpaces) {
  Text* text = MakeText("漢");
  text->SetLanguageHint("zh-TW");
  float glyph = text->preferredWidth();
  float line = text->preferredHeight();
  text->SetText("繁體中文的句子沒有空格也能換行");
  // Five characters fit on a line, so the 15 of this sentence fill exactly three lines.
  text->transform().SetSizeDelta({5 * glyph + 2, 400});
  EXPECT_FLOAT_EQ(text->preferredHeight(), 3 * line);
}

// The text block sits in the rect's corner, edge middle or centre that the alignment names.
TEST_F(TextTest, AlignmentMovesTheQuadWithinTheRect) {
  struct Case {
    TextAlignment alignment;
    float h;  // 0 left, 0.5 centre, 1 right
    float v;  // 0 top, 0.5 middle, 1 bottom
  };
  const Case cases[] = {
      {TextAlignment::kUpperLeft, 0, 0},          {TextAlignment::kUpperCenter, 0.5f, 0},
      {TextAlignment::kUpperRight, 1, 0},         {TextAlignment::kMiddleLeft, 0, 0.5f},
      {TextAlignment::kMiddleCenter, 0.5f, 0.5f}, {TextAlignment::kMiddleRight, 1, 0.5f},
      {TextAlignment::kLowerLeft, 0, 1},          {TextAlignment::kLowerCenter, 0.5f, 1},
      {TextAlignment::kLowerRight, 1, 1},
  };
  Text* text = MakeText("Hi");
  const Bounds rect{300, 400, 700, 600};  // the 400 x 200 rect on screen
  const float width = text->preferredWidth(), height = LineHeight(text);
  for (const Case& c : cases) {
    text->SetAlignment(c.alignment);
    std::vector<Quad> quads = Draw(text);
    ASSERT_EQ(quads.size(), 1u);
    Bounds b = quads[0].bounds();
    // Compares centres rather than edges: the transparent padding is the same on both sides and
    // drops out. For a right alignment this is 300 + (400 - width) + width / 2 = 700 - width / 2.
    float expected_x = rect.x0 + (rect.width() - width) * c.h + width / 2;
    float expected_y = rect.y0 + (rect.height() - height) * c.v + height / 2;
    EXPECT_NEAR(b.centerX(), expected_x, 1.5f) << static_cast<int>(c.alignment);
    EXPECT_NEAR(b.centerY(), expected_y, 1.5f) << static_cast<int>(c.alignment);
  }
}

TEST_F(TextTest, CentredLinesAreCentredInsideTheTexture) {
  Text* text = MakeText("i\nwide line");
  text->SetAlignment(TextAlignment::kUpperCenter);
  Draw(text);
  const Texture* texture = Quads(list_)[0].texture;
  SDL_Surface* s = texture->surface();
  // The first line's ink is near the texture's middle column, not at its left edge.
  int first_ink = -1;
  // Only the upper third is scanned, which lies within the first of the two lines. The letter
  // there is narrow, so its first inked pixel is close to the middle column.
  for (int y = 0; y < s->h / 3 && first_ink < 0; ++y)
    for (int x = 0; x < s->w; ++x) {
      // Rows are pitch bytes apart, which may be more than four bytes per pixel times the width.
      // The fourth byte of each pixel is its alpha.
      const auto* row = reinterpret_cast<const uint8_t*>(s->pixels) + y * s->pitch;
      if (row[x * 4 + 3] > 128) {
        first_ink = x;
        break;
      }
    }
  EXPECT_NEAR(first_ink, s->w / 2, 10);
}

TEST_F(TextTest, TextureFollowsTheOutputScale) {
  Text* text = MakeText("Crisp");
  const Texture* small = Draw(text, Screen(1.f))[0].texture;
  // Read before the next Draw, because that one may redraw or replace the texture the pointer
  // refers to.
  int small_width = small->width();
  Bounds small_quad = Quads(list_)[0].bounds();
  const Texture* big = Draw(text, Screen(2.f))[0].texture;
  Bounds big_quad = Quads(list_)[0].bounds();
  // Not exactly double, since the padding stays two pixels a side at each scale: glyphs of width g
  // give 2g + 4 against 2 * (g + 4) = 2g + 8.
  EXPECT_NEAR(big->width(), 2 * small_width, 6);
  // One texel per output pixel at both scales.
  EXPECT_NEAR(small_quad.width(), small_width, 0.01f);
  EXPECT_NEAR(big_quad.width(), big->width(), 0.01f);
}

TEST_F(TextTest, UnchangedTextIsNotRasterisedAgain) {
  Text* text = MakeText("Score 12345");
  const Texture* texture = Draw(text)[0].texture;
  uint64_t id = texture->id(), version = texture->version();
  // Colour, alignment, shadow and position affect only the quads, never the pixels of the texture,
  // so id and version must both stay the same.
  text->SetColor({0, 1, 0, 1});
  text->SetAlignment(TextAlignment::kLowerLeft);
  text->SetShadow({0, 0, 0, 1}, {3, -3});
  DrawContext moved = Screen();
  moved.local_to_screen.tx += 37.f;
  for (int frame = 0; frame < 3; ++frame) {
    std::vector<Quad> quads = Draw(text, moved);
    // The shadow's quad comes first now, so the text itself is the last one.
    EXPECT_EQ(quads.back().texture->id(), id);
    EXPECT_EQ(quads.back().texture->version(), version);
  }
  text->SetText("Score 12346");
  const Texture* redrawn = Draw(text).back().texture;
  // Either a new texture or a new version of the same one is accepted.
  EXPECT_TRUE(redrawn->id() != id || redrawn->version() != version);
}

TEST_F(TextTest, OutlineAndShadowDrawBeneathTheTextInTheirColours) {
  Text* text = MakeText("Outlined");
  Bounds plain = Draw(text)[0].bounds();
  text->SetOutline({1, 0, 0, 1}, 3.f);
  text->SetShadow({0, 0, 1, 1}, {5, -7});
  std::vector<Quad> quads = Draw(text);
  ASSERT_EQ(quads.size(), 3u);
  EXPECT_EQ(quads[0].v[0].b, 255);  // shadow first
  EXPECT_EQ(quads[1].v[0].r, 255);  // then the outline
  EXPECT_EQ(quads[1].v[0].g, 0);
  EXPECT_EQ(quads[2].v[0].g, 255);  // the text on top
  Bounds shadow = quads[0].bounds(), outline = quads[1].bounds(), fill = quads[2].bounds();
  // The shadow is the outlined shape moved by its offset, hence the comparison with the outline's
  // quad. Its y of -7 points down in canvas units and becomes +7 on screen.
  EXPECT_NEAR(shadow.x0 - outline.x0, 5.f, 0.01f);
  EXPECT_NEAR(shadow.y0 - outline.y0, 7.f, 0.01f);  // down on screen
  EXPECT_NEAR(outline.x0, fill.x0, 0.01f);
  // The outline grows the texture's padding by its width on every side.
  EXPECT_NEAR(fill.width(), plain.width() + 6.f, 0.01f);
  // One texture holds both layers: the outline glyphs are below the fill glyphs.
  EXPECT_EQ(quads[1].texture, quads[2].texture);
  // The fill ends at the middle of the texture's height and the outline begins there.
  EXPECT_NEAR(quads[2].v[2].v, 0.5f, 1e-4f);
  EXPECT_NEAR(quads[1].v[0].v, 0.5f, 1e-4f);
  text->ClearOutline();
  text->ClearShadow();
  EXPECT_EQ(Draw(text).size(), 1u);
}

TEST_F(TextTest, BestFitShrinksALongTextIntoTheRect) {
  const std::string long_text =
      "A long sentence that cannot possibly fit inside this small box at the largest size";
  Text* text = MakeText(long_text, {300, 120});
  // With truncation the lines below the rect would be dropped, and a text that is too tall would
  // still seem to fit.
  text->SetVerticalOverflow(VerticalOverflow::kOverflow);
  text->SetFontSize(60);
  Bounds unfitted = Draw(text)[0].bounds();
  EXPECT_GT(unfitted.height(), 120.f);

  text->SetBestFit(true, 8, 60);
  Bounds fitted = Draw(text)[0].bounds();
  // Transparent pixels around the block on each side; they are part of the quad but not of the
  // fitted text.
  const float padding = 2.f;
  EXPECT_LE(fitted.height(), 120.f + 2 * padding);
  EXPECT_LE(fitted.width(), 300.f + 2 * padding);
  // Still the largest size that fits: not collapsed to the minimum.
  EXPECT_GT(fitted.height(), 60.f);

  text->SetText("Short");
  Bounds short_text = Draw(text)[0].bounds();
  EXPECT_GT(short_text.height(), 60.f);  // a short text keeps the large size
  EXPECT_LE(short_text.width(), 300.f + 2 * padding);
}

// The rightmost column with ink in rows [y0, y1) of the fill layer, or -1.
int RightmostInk(const TextRaster& raster, int y0, int y1) {
  SDL_Surface* s = raster.texture->surface();
  int right = -1;
  // The row range is clamped to the fill layer, so a line whose computed bottom falls past the
  // last row stays within the pixels.
  for (int y = std::max(0, y0); y < std::min(y1, raster.fill.h); ++y) {
    const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    // Runs from the right and stops at the best column found so far, so finding ink ends the row
    // at once and later rows only search further right.
    for (int x = raster.fill.w - 1; x > right; --x)
      if (row[x * 4 + 3] > 100) right = x;
  }
  return right;
}

// One layout drawn at several pixel sizes keeps its lines, and each line ends where it ends at
// full size: a line drawn wider than measured would be cut at the edge of its rect.
TEST_F(TextTest, ALayoutDrawsTheSameLinesAtEveryPixelSize) {
  const std::string paragraph =
      "Wir sind ein kleines Team von Rätselfans. Mit Chip Merge wollten wir ein entspanntes "
      "Spiel für zwischendurch schaffen: wischen, verschmelzen und zusehen, wie die Zahlen "
      "wachsen!";
  // Laid out once at size 44; the drawings below reuse this layout, so the line breaks cannot
  // change with the pixel size.
  TextLayoutSettings settings;
  settings.font_size = 44;
  settings.wrap_width = 696;
  TextLayout layout(*fonts_, paragraph, fonts_->Itemize(paragraph, settings.style),
                    TextBreaks(paragraph, "de"), settings);
  ASSERT_GE(layout.lines().size(), 4u);
  // Where the ink of each line ends, in layout units.
  auto ink_ends = [&](int pixel_size) {
    // Output pixels per layout unit, for example 22 / 44 = 0.5.
    const float scale = pixel_size / 44.f;
    TextRaster raster = RasterizeText(*fonts_, layout, pixel_size, 0.f, 0);
    // The lambda returns a value, so an ASSERT cannot be used here; the null check further down
    // keeps a missing texture from being read.
    EXPECT_NE(raster.texture, nullptr);
    // The block is rounded up to whole pixels, so no part of the last line is cut.
    EXPECT_EQ(raster.block_height, static_cast<int>(std::ceil(layout.height() * scale)));
    std::vector<float> ends;
    for (const TextLine& line : layout.lines()) {
      int top = raster.padding + static_cast<int>(line.top * scale);
      int bottom =
          raster.padding + static_cast<int>((line.top + line.ascent + line.descent) * scale);
      // Turns the last inked column into a right edge (+ 1), removes the padding and scales back
      // to layout units, so that sizes can be compared.
      ends.push_back(
          raster.texture ? (RightmostInk(raster, top, bottom) + 1 - raster.padding) / scale : 0.f);
    }
    return ends;
  };
  const std::vector<float> full = ink_ends(44);
  // The measured width includes the empty space beside the last glyph, so ink and width agree only
  // to within a few units.
  for (size_t i = 0; i < full.size(); ++i) EXPECT_NEAR(full[i], layout.lines()[i].width, 6.f);
  for (int pixel_size : {33, 22, 15}) {
    std::vector<float> ends = ink_ends(pixel_size);
    ASSERT_EQ(ends.size(), full.size());
    // The tolerance is two output pixels in layout units: 2 * 44 / 22 = 4 at 22 px, and nearly 6
    // at 15 px.
    for (size_t i = 0; i < ends.size(); ++i)
      EXPECT_NEAR(ends[i], full[i], 2.f * 44.f / pixel_size) << pixel_size << " px, line " << i;
  }
}

// A paragraph sized to its preferred height, as a content size fitter does, shows all its lines
// at any output scale, the same block as measured.
TEST_F(TextTest, AParagraphSizedToItsPreferredHeightIsWholeAtEveryScale) {
  Text* text = MakeText(
      "ພວກເຮົາແມ່ນທີມນ້ອຍໆທີ່ຮັກເກມປິດສະໜາ. ພວກເຮົາສ້າງ Chip Merge ຂຶ້ນມາເພື່ອໃຫ້ທ່ານມີເກມທີ່ຫຼິ້ນແລ້ວ"
      "ຜ່ອນຄາຍໄດ້ທຸກເວລາ: ປັດ, ລວມ ແລະ ເບິ່ງຕົວເລກເພີ່ມຂຶ້ນເລື້ອຍໆ!",
      {696, 100});
  text->SetFontSize(44);
  text->SetLanguageHint("lo");
  text->SetLineSpacing(1.1f);
  const float height = text->preferredHeight();
  // Text truncates by default, so a rect even slightly lower than the drawn block would lose the
  // last line. That makes this exact fit the critical case.
  text->transform().SetSizeDelta({696, height});
  EXPECT_GT(height, 3 * LineHeight(text));
  for (float scale : {1.f, 0.5f, 1.f / 3.f, 0.75f, 2.f}) {
    std::vector<Quad> quads = Draw(text, Screen(scale));
    ASSERT_EQ(quads.size(), 1u) << scale;
    // The padding is two output pixels whatever the scale, which is 4 units at scale 0.5.
    const float padding = 2.f / scale;
    const float drawn = quads[0].bounds().height() / scale - 2 * padding;
    // The drawn block may exceed the measured height by at most the one pixel gained in rounding
    // up, and may not fall below it. At scale 1/3 that pixel is 3 units.
    EXPECT_GE(drawn, height - 0.01f) << scale;
    EXPECT_LE(drawn, height + 1.f / scale + 0.01f) << scale;
  }
}

TEST_F(TextTest, BestFitIsSearchedOncePerTextAndBox) {
  // The cache is shared by the whole process, so this label should not be used elsewhere with the
  // same box and size limits: the first draw here has to miss.
  const std::string label = "Searched once: the fitted size of this label is kept";
  TextFitCache& cache = TextFitCache::Shared();
  Text* first = MakeText(label, {300, 120});
  Text* second = MakeText(label, {300, 120});
  for (Text* text : {first, second}) text->SetBestFit(true, 8, 60);

  // Only differences are checked, because other tests may already have added to the counter.
  uint64_t misses = cache.misses();
  Bounds fitted = Draw(first)[0].bounds();
  EXPECT_EQ(cache.misses(), misses + 1);
  Draw(first, Screen(0.5f));
  Bounds again = Draw(second)[0].bounds();
  EXPECT_EQ(cache.misses(), misses + 1) << "neither another scale nor another label searches";
  EXPECT_FLOAT_EQ(again.height(), fitted.height());
  EXPECT_FLOAT_EQ(again.width(), fitted.width());

  second->transform().SetSizeDelta({500, 120});
  Draw(second);
  EXPECT_EQ(cache.misses(), misses + 2) << "another box is another search";
  // The short text is the third miss. Going back to the label is a hit, so the earlier entry for
  // this box has been kept beside the new one.
  second->SetText("Short");
  Draw(second);
  second->SetText(label);
  Bounds back = Draw(second)[0].bounds();
  EXPECT_EQ(cache.misses(), misses + 3);
  EXPECT_NE(back.width(), fitted.width()) << "the wider box has a size of its own";
}

TEST_F(TextTest, TruncateDropsLinesBelowTheRect) {
  Text* text = MakeText("one\ntwo\nthree\nfour");
  float line = LineHeight(text);
  // Half a line is left over: two lines fit completely and the third, which would be cut, is
  // dropped as a whole. Two of the four lines are missing from the height.
  text->transform().SetSizeDelta({400, 2.5f * line});
  float truncated = Draw(text)[0].bounds().height();
  text->SetVerticalOverflow(VerticalOverflow::kOverflow);
  float overflowing = Draw(text)[0].bounds().height();
  EXPECT_NEAR(overflowing - truncated, 2 * line, 1.5f);
}

TEST_F(TextTest, RotationTurnsTheQuad) {
  Text* text = MakeText("A rather wide label");
  Bounds flat = Draw(text)[0].bounds();
  // The rotation is on the right, so it is applied first, about the text's own origin, before the
  // mapping to the screen. Width and height of the bounds then change places.
  DrawContext turned{Screen().local_to_screen * Affine2::Rotation(90.f), 1.f};
  Bounds upright = Draw(text, turned)[0].bounds();
  EXPECT_GT(flat.width(), flat.height());
  EXPECT_NEAR(upright.height(), flat.width(), 1.f);
  EXPECT_NEAR(upright.width(), flat.height(), 1.f);
}

TEST_F(TextTest, BoldIsWider) {
  Text* text = MakeText("Bold words");
  float regular = text->preferredWidth();
  text->SetFontStyle(FontStyle::kBold);
  EXPECT_GT(text->preferredWidth(), regular);
  // The style and the font name are two views of one choice: setting either changes the other.
  EXPECT_EQ(text->fontName(), "Bold");
  EXPECT_TRUE(text->SetFontName("Regular"));
  EXPECT_FLOAT_EQ(text->preferredWidth(), regular);
  // An unknown name is refused and leaves the current font in place.
  EXPECT_FALSE(text->SetFontName("Comic"));
  EXPECT_EQ(text->fontStyle(), FontStyle::kRegular);
}

TEST_F(TextTest, IsNotARaycastTargetByDefault) {
  EXPECT_FALSE(MakeText("x")->raycastTarget());
}

TEST_F(TextTest, WithoutFontsNothingIsMeasuredOrDrawn) {
  int sink = Log::AddSink([](const LogLine&) {});
  Log::SetConsoleEnabled(false);
  // A folder without fonts gives a library without faces. Measuring, the best-fit search and
  // drawing must all cope with that and report nothing to show instead of failing.
  Resources empty({fs::path(TEST_DATA_DIR) / "text" / "nowhere"});
  FontLibrary no_fonts(empty);
  Text* text = MakeText("Nothing to see ภาษา");
  text->SetFontLibrary(&no_fonts);
  text->SetBestFit(true, 10, 40);
  EXPECT_EQ(text->preferredWidth(), 0.f);
  EXPECT_EQ(text->preferredHeight(), 0.f);
  EXPECT_TRUE(Draw(text).empty());
  // The log is global, so the console and the sink are put back for the tests that follow.
  Log::SetConsoleEnabled(true);
  Log::RemoveSink(sink);
}

// Draws the rasterised text as the renderer would (the outline black, the text white, over a
// dark background) and writes it as a PNG for people to look at.
void SaveSample(const TextRaster& raster, const fs::path& file) {
  // The surface belongs to the raster and is not freed here, unlike the sheet.
  SDL_Surface* glyphs = raster.texture->surface();
  SDL_Surface* sheet =
      SDL_CreateRGBSurfaceWithFormat(0, raster.fill.w, raster.fill.h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 40, 60, 120, 255));
  SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
  if (raster.has_outline) {
    SDL_Rect outline{raster.outline.x, raster.outline.y, raster.outline.w, raster.outline.h};
    // The glyph pixels are white, and the colour mod multiplies them, so the same surface serves
    // for both colours.
    SDL_SetSurfaceColorMod(glyphs, 0, 0, 0);
    SDL_BlitSurface(glyphs, &outline, sheet, nullptr);
  }
  SDL_Rect fill{raster.fill.x, raster.fill.y, raster.fill.w, raster.fill.h};
  // The mod is a lasting setting of the surface, so it has to be set back to white after the
  // outline's black.
  SDL_SetSurfaceColorMod(glyphs, 255, 255, 255);
  SDL_BlitSurface(glyphs, &fill, sheet, nullptr);
  fs::create_directories(file.parent_path());
  EXPECT_EQ(IMG_SavePNG(sheet, file.c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(sheet);
}

TEST_F(TextTest, RendersAMultiScriptSample) {
  const std::string sample =
      "English: The quick brown fox, 123\n"
      "Русский: Съешь же ещё этих булок\n"
      "Tiếng Việt: Ặ Ỗ ệ ữ ẫ quốc ngữ\n"
      "हिन्दी: क्षत्रिय प्रधानमंत्री कीमत $1.00\n"
      "ไทย: ภาษาไทยที่สุด ราคา 100 บาท\n"
      "ລາວ: ພາສາລາວ ສະບາຍດີ\n"
      "日本語: ひらがなとカタカナと漢字。\n"
      "한국어: 다람쥐 헌 쳇바퀴에 타고파\n"
      "繁體中文: 繁體中文的句子";
  TextLayoutSettings settings;
  settings.font_size = 36;
  std::vector<FontRun> runs = fonts_->Itemize(sample, settings.style, "ja");
  // A run without a face would mean characters that no font covers, so each script in the sample
  // needs its font.
  for (const FontRun& run : runs) ASSERT_NE(run.face, nullptr);
  TextLayout layout(*fonts_, sample, runs, TextBreaks(sample, "ja"), settings);
  // Eight line feeds make nine lines, one for each script, with no extra wraps.
  EXPECT_EQ(layout.lines().size(), 9u);
  TextRaster raster = RasterizeText(*fonts_, layout, 36, 0.f, 0);
  ASSERT_NE(raster.texture, nullptr);
  SaveSample(raster, fs::path(TEST_OUTPUT_DIR) / "text" / "scripts.png");

  TextRaster outlined = RasterizeText(*fonts_, layout, 36, 0.5f, 3);
  ASSERT_TRUE(outlined.has_outline);
  SaveSample(outlined, fs::path(TEST_OUTPUT_DIR) / "text" / "scripts-outlined.png");
}

// Through the whole engine: its font library, the canvas renderer and the headless device.
TEST(TextOnScreenTest, TheEngineDrawsTextInItsColourOverItsOutline) {
  EngineOptions options;
  options.clear_color = {0.2f, 0.3f, 0.6f, 1.f};
  Engine engine(std::make_unique<HeadlessPlatform>(), options);
  GameObject* root = engine.scene().CreateObject("canvas");
  root->AddComponent<Canvas>();
  GameObject* label = engine.scene().CreateObject("label", root);
  label->transform().SetSizeDelta({1000, 600});
  auto* text = label->AddComponent<Text>();
  text->SetText("Score 100\nไทย हिन्दी 漢字");
  text->SetFontSize(90);
  text->SetFontStyle(FontStyle::kBold);
  text->SetColor({1.f, 0.8f, 0.f, 1.f});
  text->SetOutline(Color::Black(), 5.f);
  // Half transparent over the background, so the shadow alone stays too bright for the black count
  // below.
  text->SetShadow({0.f, 0.f, 0.f, 0.5f}, {6.f, -6.f});
  text->SetAlignment(TextAlignment::kMiddleCenter);
  const fs::path file = fs::path(TEST_OUTPUT_DIR) / "text" / "on-screen.png";
  fs::create_directories(file.parent_path());
  ASSERT_TRUE(engine.SaveScreenshot(file));

  SDL_Surface* loaded = IMG_Load(file.c_str());
  ASSERT_NE(loaded, nullptr);
  // Converting fixes the byte order in memory to red, green, blue, alpha, whatever format the PNG
  // loader picked. The loaded surface is no longer needed after that.
  SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(shot, nullptr);
  int yellow = 0, black = 0, outside = 0;
  for (int y = 0; y < shot->h; ++y)
    for (int x = 0; x < shot->w; ++x) {
      const uint8_t* p = static_cast<const uint8_t*>(shot->pixels) + y * shot->pitch + x * 4;
      // The text colour is (255, 204, 0), and the limits leave room on each side for blending. The
      // background of about (51, 76, 153) matches neither test.
      bool is_yellow = p[0] > 230 && p[1] > 180 && p[1] < 225 && p[2] < 30;
      bool is_black = p[0] < 20 && p[1] < 20 && p[2] < 20;
      // The label spans canvas x -500..500 and y -300..300: half that in output pixels.
      bool inside = x >= 270 - 250 && x < 270 + 250 && y >= 480 - 150 && y < 480 + 150;
      yellow += is_yellow;
      // Black counts only inside the label's box, while yellow outside it is an error: the text
      // would be misplaced or drawn at the wrong scale.
      black += is_black && inside;
      outside += is_yellow && !inside;
    }
  SDL_FreeSurface(shot);
  EXPECT_GT(yellow, 2000);
  EXPECT_GT(black, 1000);
  EXPECT_EQ(outside, 0);
}

}  // namespace
}  // namespace engine
