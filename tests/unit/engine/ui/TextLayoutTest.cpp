/*
 * Tests how text is cut into lines and how those lines are measured and stacked, using the real
 * fonts of the shared fixture. Lay runs the whole chain: the text is split into font runs and
 * break positions, and the layout is built from both. Since glyph widths depend on the fonts,
 * limits are not written as fixed numbers but derived from the measured width of a sample, plus a
 * unit of slack. Lines and Joined then turn a layout back into strings to compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../FontFixture.h"
#include "engine/assets/Resources.h"
#include "engine/ui/TextLayout.h"

namespace engine {
namespace {

constexpr int kFontSize = 40;

class TextLayoutTest : public test::FontFixture {
 protected:
  // The language goes to the font runs, the breaks and the settings alike, so that all three
  // agree. A wrap width of 0 means no wrapping, which leaves only line feeds to end lines.
  static TextLayout Lay(std::string_view text, float wrap_width, const char* language = "",
                        float line_spacing = 1.f) {
    TextLayoutSettings settings;
    settings.font_size = kFontSize;
    settings.language = language;
    settings.wrap_width = wrap_width;
    settings.line_spacing = line_spacing;
    return TextLayout(*fonts_, text, fonts_->Itemize(text, settings.style, language),
                      TextBreaks(text, language), settings);
  }

  // The begin and end of a line are byte offsets into the layout's text; a space dropped at a
  // break lies between one line's end and the next one's begin.
  static std::vector<std::string> Lines(const TextLayout& layout) {
    std::vector<std::string> lines;
    for (const TextLine& line : layout.lines())
      lines.push_back(layout.text().substr(line.begin, line.end - line.begin));
    return lines;
  }

  // Natural width on unwrapped lines, the yardstick for the limits below.
  static float Width(std::string_view text, const char* language = "") {
    return static_cast<float>(Lay(text, 0.f, language).width());
  }

  static std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line;
    return all;
  }
};

TEST_F(TextLayoutTest, WordsWrapAtSpacesToTheWidth) {
  const std::string text = "word word word word word word";
  struct Case {
    std::string fitting;
    size_t lines;
  };
  // Room for four words splits six into 4 + 2, so that row gives two lines just as room for three
  // does.
  const Case cases[] = {
      {"word", 6}, {"word word", 3}, {"word word word", 2}, {"word word word word", 2}, {text, 1}};
  for (const Case& c : cases) {
    TextLayout layout = Lay(text, Width(c.fitting) + 1.f);
    EXPECT_EQ(layout.lines().size(), c.lines) << c.fitting;
    for (const TextLine& line : layout.lines()) EXPECT_LE(line.width, Width(c.fitting) + 1.f);
  }
}

TEST_F(TextLayoutTest, WrappedLinesDropTheSpaceWhereTheyBreak) {
  TextLayout layout = Lay("alpha beta", Width("alpha") + 1.f);
  EXPECT_EQ(Lines(layout), (std::vector<std::string>{"alpha", "beta"}));
  // The dropped space does not count towards the line's width either.
  EXPECT_EQ(layout.lines()[0].width, Width("alpha"));
}

TEST_F(TextLayoutTest, LineFeedsAlwaysEndLines) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  // A carriage return before the feed vanishes with it, a final feed opens one more empty line,
  // and empty text still has one line.
  const Case cases[] = {{"a\nb\n\nc", {"a", "b", "", "c"}},
                        {"a\r\nb", {"a", "b"}},
                        {"end\n", {"end", ""}},
                        {"", {""}}};
  for (const Case& c : cases) {
    EXPECT_EQ(Lines(Lay(c.text, 0.f)), c.lines) << c.text;
    EXPECT_EQ(Lines(Lay(c.text, 1000.f)), c.lines) << c.text;
  }
}

TEST_F(TextLayoutTest, CjkWrapsBetweenCharactersWithoutSpaces) {
  const std::string text = "日本語の文章を折り返して表示します";
  // The text has 17 characters and room for about five on a line.
  const float limit = 5 * Width("日", "ja") + 1.f;
  std::vector<std::string> lines = Lines(Lay(text, limit, "ja"));
  EXPECT_GE(lines.size(), 3u);
  EXPECT_EQ(Joined(lines), text);
  for (const std::string& line : lines) EXPECT_LE(Width(line, "ja"), limit) << line;
}

TEST_F(TextLayoutTest, ClosingPunctuationNeverStartsALine) {
  const float limit = 4 * Width("あ", "ja") + 1.f;
  // Four characters would fit, but then the full stop would start the next line, so the break
  // moves back by one. In the second text the opening bracket would fit as the fourth character,
  // but it may not end a line.
  EXPECT_EQ(Lines(Lay("ああああ。", limit, "ja")), (std::vector<std::string>{"あああ", "あ。"}));
  EXPECT_EQ(Lines(Lay("あああ「あ」", limit, "ja")),
            (std::vector<std::string>{"あああ", "「あ」"}));
}

// Narrow lines in scripts whose clusters span several characters.
TEST_F(TextLayoutTest, LinesNeverSplitAClusterInsideAWord) {
  struct Case {
    const char* text;
    const char* unit;  // a cluster: the line width is a few of these
    std::vector<std::string> never_starts;
    std::vector<std::string> never_ends;
  };
  const Case cases[] = {
      {"ที่สุดของเขาแล้วน้ำใจ",
       "ท",
       {"\u0E48", "\u0E35", "\u0E38", "\u0E49", "\u0E32", "\u0E33"},
       {"เ", "แ", "ใ"}},
      {"ສະບາຍດີເດີ້ບໍ່", "ສ", {"\u0EB0", "\u0EB2", "\u0EB5", "\u0EC9", "\u0ECD", "\u0EC8"}, {"ເ", "ໂ"}},
      {"प्रधानमन्त्रीक्षत्रियस्वतन्त्रता",
       "क",
       {"\u094D", "\u093F", "\u0940", "\u0947", "\u093E"},
       {"\u094D"}},
      {"Tiê\u0301ngViê\u0323\u0302tQua\u0301Da\u0300i",
       "e",
       {"\u0301", "\u0302", "\u0323", "\u0300"},
       {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines = Lines(Lay(c.text, 3 * Width(c.unit) + 1.f));
    EXPECT_GT(lines.size(), 2u) << c.text;
    // None of the texts contains a space, so the lines together must give back every byte.
    EXPECT_EQ(Joined(lines), c.text);
    for (const std::string& line : lines) {
      ASSERT_FALSE(line.empty()) << c.text;
      for (const std::string& mark : c.never_starts) EXPECT_FALSE(line.starts_with(mark)) << line;
      for (const std::string& lead : c.never_ends) EXPECT_FALSE(line.ends_with(lead)) << line;
    }
  }
}

TEST_F(TextLayoutTest, AWordWiderThanTheLineBreaksBetweenLetters) {
  const std::string word = "Incomprehensibilities";
  const float limit = 6 * Width("n") + 1.f;
  std::vector<std::string> lines = Lines(Lay("a " + word, limit));
  EXPECT_GE(lines.size(), 4u);
  EXPECT_EQ(lines.front(), "a");
  // Only the space after "a" is lost; breaking inside the word adds no hyphen and drops no letter.
  EXPECT_EQ(Joined(lines), "a" + word);
  for (const std::string& line : lines) EXPECT_LE(Width(line), limit) << line;
}

TEST_F(TextLayoutTest, LinesStackByTheirHeightTimesTheSpacing) {
  TextLayout single = Lay("a\nb\nc", 0.f);
  TextLayout spaced = Lay("a\nb\nc", 0.f, "", 1.5f);
  ASSERT_EQ(single.lines().size(), 3u);
  const TextLine& first = single.lines()[0];
  float line_height = static_cast<float>(first.ascent + first.descent);
  EXPECT_GT(line_height, kFontSize);
  EXPECT_FLOAT_EQ(single.lines()[2].top, 2 * line_height);
  EXPECT_FLOAT_EQ(single.height(), 3 * line_height);
  // Spacing scales the step from one line to the next but not the last line's own height. With a
  // line height H and 1.5, the third line starts at 2 * 1.5 H = 3 H and the block ends at 4 H.
  EXPECT_FLOAT_EQ(spaced.lines()[2].top, 3 * line_height);
  EXPECT_FLOAT_EQ(spaced.height(), 4 * line_height);
}

TEST_F(TextLayoutTest, TallerScriptsMakeTallerLines) {
  // Copied by value, because the layout is a temporary that is gone after this statement.
  TextLine latin = Lay("abc", 0.f).lines()[0];
  TextLine mixed = Lay("abc ที่สุด", 0.f).lines()[0];
  EXPECT_GT(mixed.ascent + mixed.descent, latin.ascent + latin.descent);
}

TEST_F(TextLayoutTest, KeepLinesWithinDropsLinesThatDoNotEnd) {
  TextLayout layout = Lay("a\nb\nc", 0.f);
  float two_lines = layout.lines()[2].top;
  // The third line starts within this height but ends below it, so it goes. The second call works
  // on the layout already cut, where not even one line fits.
  layout.KeepLinesWithin(two_lines + 5.f);
  EXPECT_EQ(Lines(layout), (std::vector<std::string>{"a", "b"}));
  layout.KeepLinesWithin(1.f);
  EXPECT_TRUE(layout.lines().empty());
  EXPECT_EQ(layout.height(), 0.f);
}

}  // namespace
}  // namespace engine
