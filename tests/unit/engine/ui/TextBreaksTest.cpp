#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/TextBreaks.h"

namespace engine {
namespace {

// The text cut where a line may end: each piece is what a line would take at least.
std::vector<std::string> LinePieces(const std::string& text, const char* language) {
  TextBreaks breaks(text, language);
  std::vector<std::string> pieces;
  uint32_t start = 0;
  for (size_t i = 1; i < breaks.chars().size(); ++i) {
    if (breaks.before(i) != TextBreak::kLine) continue;
    uint32_t offset = breaks.chars()[i].offset;
    pieces.push_back(text.substr(start, offset - start));
    start = offset;
  }
  pieces.push_back(text.substr(start));
  return pieces;
}

TEST(TextBreaksTest, LinesEndBetweenWordsByTheLanguagesRules) {
  struct Case {
    const char* language;
    std::string text;
    std::vector<std::string> pieces;
  };
  const Case cases[] = {
      {"en", "Tap the button", {"Tap ", "the ", "button"}},
      // Thai and Lao have no spaces between words: a dictionary finds them.
      {"th", "ขอบคุณที่เล่นเกมของเรา", {"ขอบคุณ", "ที่", "เล่น", "เกม", "ของ", "เรา"}},
      {"th", "แล้วส่งข้อความ", {"แล้ว", "ส่ง", "ข้อความ"}},
      {"lo", "ຂຶ້ນມາເພື່ອໃຫ້ທ່ານ", {"ຂຶ້ນມາ", "ເພື່ອ", "ໃຫ້", "ທ່ານ"}},
      // Quotes stay with the words they enclose, whatever the script.
      {"th", "แตะ \"ติดต่อเรา\" แล้ว", {"แตะ ", "\"ติดต่อ", "เรา\" ", "แล้ว"}},
      {"de", "tippe auf „Kontakt“ und", {"tippe ", "auf ", "„Kontakt“ ", "und"}},
      {"fr", "Touchez «\u00a0Contact\u00a0» ici", {"Touchez ", "«\u00a0Contact\u00a0» ", "ici"}},
      {"en", "Tap \"Contact\" now", {"Tap ", "\"Contact\" ", "now"}},
      // Between CJK characters, but closing punctuation never starts a line, nor does an
      // opening bracket end one.
      {"ja", "あああ「あ」。", {"あ", "あ", "あ", "「あ」。"}},
      {"zh-TW", "中文的句子", {"中", "文", "的", "句", "子"}},
  };
  for (const Case& c : cases) EXPECT_EQ(LinePieces(c.text, c.language), c.pieces) << c.text;
}

// Where a word must be split because it is wider than a line, it splits between clusters only.
TEST(TextBreaksTest, ClustersHoldTheirMarksConjunctsAndLeadingVowels) {
  struct Case {
    const char* language;
    std::string text;
    std::vector<size_t> never;  // characters that must not start a piece of the word
  };
  const Case cases[] = {
      // แ and เ are written before the consonant they follow: ล, ก never part from them; า and
      // ະ are written after theirs.
      {"th", "แล้ว", {1, 2}},
      {"th", "เกม", {1}},
      {"th", "ปัญหา", {1, 4}},
      {"lo", "ເພື່ອ", {1, 2, 3}},
      {"lo", "ສະບາຍ", {1, 3}},
      // प्र is one conjunct; ि belongs to its consonant.
      {"hi", "प्रकि", {1, 2, 4}},
      {"vi", "Tie\u0302\u0301ng", {3, 4}},
  };
  for (const Case& c : cases) {
    TextBreaks breaks(c.text, c.language);
    EXPECT_EQ(breaks.before(0), TextBreak::kNever) << c.text;
    for (size_t i : c.never) EXPECT_EQ(breaks.before(i), TextBreak::kNever) << c.text << " " << i;
  }
  TextBreaks word("Word", "en");
  for (size_t i = 1; i < 4; ++i) EXPECT_EQ(word.before(i), TextBreak::kCluster) << i;
}

TEST(TextBreaksTest, MalformedTextAndUnknownLanguagesStillBreak) {
  EXPECT_EQ(LinePieces("a \xFF\xFE b", "no-such-language-tag-at-all"),
            (std::vector<std::string>{"a ", "\xFF\xFE ", "b"}));
  EXPECT_EQ(LinePieces("", "th"), (std::vector<std::string>{""}));
  EXPECT_EQ(LinePieces("x", ""), (std::vector<std::string>{"x"}));
}

}  // namespace
}  // namespace engine
