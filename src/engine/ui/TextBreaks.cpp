#include "engine/ui/TextBreaks.h"

#include <string_view>

namespace engine {

namespace {

bool InRange(char32_t c, char32_t first, char32_t last) {
  return c >= first && c <= last;
}

// Marks that belong to the character before them.
bool IsMark(char32_t c) {
  return ScriptOf(c) == Script::kInherited || InRange(c, 0x0900, 0x0903) ||
         InRange(c, 0x093A, 0x093C) || InRange(c, 0x093E, 0x094F) || InRange(c, 0x0951, 0x0957) ||
         InRange(c, 0x0962, 0x0963) || c == 0x0E31 || InRange(c, 0x0E34, 0x0E3A) ||
         InRange(c, 0x0E47, 0x0E4E) || c == 0x0EB1 || InRange(c, 0x0EB4, 0x0EBC) ||
         InRange(c, 0x0EC8, 0x0ECD) || InRange(c, 0x1160, 0x11FF);
}

// Thai and Lao vowels written after their consonant, and the repetition marks.
bool IsFollowingVowel(char32_t c) {
  return c == 0x0E30 || c == 0x0E32 || c == 0x0E33 || c == 0x0E45 || c == 0x0E46 || c == 0x0EB0 ||
         c == 0x0EB2 || c == 0x0EB3 || c == 0x0EC6;
}

// Thai and Lao vowels written before the consonant they follow in speech.
bool IsLeadingVowel(char32_t c) {
  return InRange(c, 0x0E40, 0x0E44) || InRange(c, 0x0EC0, 0x0EC4);
}

bool IsClusterBoundary(char32_t before, char32_t after) {
  constexpr char32_t kVirama = 0x094D, kJoiner = 0x200D;
  if (IsMark(after) || IsFollowingVowel(after)) return false;
  return before != kVirama && before != kJoiner && !IsLeadingVowel(before);
}

bool IsCjkPunctuation(char32_t c) {
  return InRange(c, 0x3000, 0x303F) || InRange(c, 0xFF00, 0xFFEF);
}

// Scripts written without spaces between words: a line may break between their characters.
bool BreaksBetweenCharacters(char32_t c) {
  Script script = ScriptOf(c);
  return script == Script::kHan || script == Script::kKana || script == Script::kThai ||
         script == Script::kLao || IsCjkPunctuation(c);
}

bool Contains(std::u32string_view set, char32_t c) {
  return set.find(c) != std::u32string_view::npos;
}

// Closing punctuation and small kana, which never start a line.
bool IsNoBreakBefore(char32_t c) {
  return Contains(
      U"、。，．・：；？！‐ー゛゜ヽヾゝゞ々〻ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
      U"」』）］｝〕〉》】〙〗〟’”»,.!?:;)]}%",
      c);
}

// Opening punctuation, which never ends a line.
bool IsNoBreakAfter(char32_t c) {
  return Contains(U"「『（［｛〔〈《【〘〖〝‘“«([{$", c);
}

TextBreak BreakBetween(char32_t before, char32_t after) {
  if (!IsClusterBoundary(before, after)) return TextBreak::kNever;
  if (IsBreakingSpace(after)) return TextBreak::kNever;
  if (IsBreakingSpace(before)) return TextBreak::kLine;
  if ((BreaksBetweenCharacters(before) || BreaksBetweenCharacters(after)) &&
      !IsNoBreakBefore(after) && !IsNoBreakAfter(before))
    return TextBreak::kLine;
  return TextBreak::kCluster;
}

}  // namespace

bool IsBreakingSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0x3000;
}

std::vector<TextBreak> FindTextBreaks(const std::vector<DecodedChar>& chars) {
  std::vector<TextBreak> breaks(chars.size(), TextBreak::kNever);
  for (size_t i = 1; i < chars.size(); ++i)
    breaks[i] = BreakBetween(chars[i - 1].code, chars[i].code);
  return breaks;
}

}  // namespace engine
