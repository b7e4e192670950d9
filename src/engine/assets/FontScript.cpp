/*
 * Splits UTF-8 text into codepoints and sorts codepoints into scripts. DecodeUtf8 walks the bytes
 * with SequenceLength and DecodeSequence, and puts U+FFFD where no valid character can be read, so
 * bad input never stops it. The codes it yields can go to ScriptOf, a binary search over a
 * constant range table, and the resulting Script to the functions that give its tag or name. There
 * is no mutable state, so calls may come in any order.
 */
#include "engine/assets/FontScript.h"

#include <array>
#include <utility>

namespace engine {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Both ends are inclusive. Ranges must not overlap, because ScriptOf returns the first one its
// search hits.
struct ScriptRange {
  char32_t first;
  char32_t last;
  Script script;
};

// Sorted by first codepoint; gaps are kCommon.
constexpr ScriptRange kRanges[] = {
    {0x0041, 0x005A, Script::kLatin},     {0x0061, 0x007A, Script::kLatin},
    {0x00AA, 0x00AA, Script::kLatin},     {0x00BA, 0x00BA, Script::kLatin},
    {0x00C0, 0x00D6, Script::kLatin},     {0x00D8, 0x00F6, Script::kLatin},
    {0x00F8, 0x02AF, Script::kLatin},     {0x0300, 0x036F, Script::kInherited},
    {0x0400, 0x052F, Script::kCyrillic},  {0x0900, 0x097F, Script::kDevanagari},
    {0x0E01, 0x0E7F, Script::kThai},      {0x0E80, 0x0EFF, Script::kLao},
    {0x1100, 0x11FF, Script::kHangul},    {0x1AB0, 0x1AFF, Script::kInherited},
    {0x1C80, 0x1C8F, Script::kCyrillic},  {0x1D00, 0x1D7F, Script::kLatin},
    {0x1DC0, 0x1DFF, Script::kInherited}, {0x1E00, 0x1EFF, Script::kLatin},
    {0x200C, 0x200D, Script::kInherited}, {0x20D0, 0x20FF, Script::kInherited},
    {0x2C60, 0x2C7F, Script::kLatin},     {0x2DE0, 0x2DFF, Script::kCyrillic},
    {0x2E80, 0x2FDF, Script::kHan},       {0x3005, 0x3005, Script::kHan},
    {0x3007, 0x3007, Script::kHan},       {0x3021, 0x3029, Script::kHan},
    {0x3038, 0x303B, Script::kHan},       {0x3041, 0x3098, Script::kKana},
    {0x3099, 0x309A, Script::kInherited}, {0x309B, 0x30FA, Script::kKana},
    {0x30FD, 0x30FF, Script::kKana},      {0x3130, 0x318F, Script::kHangul},
    {0x31F0, 0x31FF, Script::kKana},      {0x3400, 0x4DBF, Script::kHan},
    {0x4E00, 0x9FFF, Script::kHan},       {0xA640, 0xA69F, Script::kCyrillic},
    {0xA720, 0xA7FF, Script::kLatin},     {0xA8E0, 0xA8FF, Script::kDevanagari},
    {0xA960, 0xA97F, Script::kHangul},    {0xAB30, 0xAB6F, Script::kLatin},
    {0xAC00, 0xD7FF, Script::kHangul},    {0xF900, 0xFAFF, Script::kHan},
    {0xFB00, 0xFB06, Script::kLatin},     {0xFE00, 0xFE0F, Script::kInherited},
    {0xFE20, 0xFE2F, Script::kInherited}, {0xFF66, 0xFF9F, Script::kKana},
    {0xFFA0, 0xFFDC, Script::kHangul},    {0x1B000, 0x1B0FF, Script::kKana},
    {0x20000, 0x3FFFF, Script::kHan},
};

// kCommon and kInherited are left out on purpose of lookup: ScriptFromName cannot return them, and
// ScriptName supplies their names itself.
constexpr std::pair<Script, std::string_view> kScriptNames[] = {
    {Script::kLatin, "Latin"},
    {Script::kCyrillic, "Cyrillic"},
    {Script::kDevanagari, "Devanagari"},
    {Script::kThai, "Thai"},
    {Script::kLao, "Lao"},
    {Script::kHan, "Han"},
    {Script::kHangul, "Hangul"},
    {Script::kKana, "Kana"},
};

// Number of bytes of the sequence that `lead` starts, or 0 when it cannot start one.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // 0xC0 and 0xC1 could only encode values below 0x80, which fit in one byte, so they start
  // nothing. Neither do the continuation bytes 0x80 to 0xBF.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  // Leads from 0xF5 up would encode values above 0x10FFFF.
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Decodes the sequence at `text[i]` of `length` bytes; kReplacement when it is malformed.
char32_t DecodeSequence(std::string_view text, size_t i, int length) {
  // Both tables are indexed by length, so slot 0 is only filler. A code below its minimum is
  // overlong: E0 80 80 decodes to 0, under 0x800, and is rejected.
  static constexpr std::array<char32_t, 5> kMinimum = {0, 0, 0x80, 0x800, 0x10000};
  static constexpr std::array<unsigned char, 5> kLeadMask = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t code = static_cast<unsigned char>(text[i]) & kLeadMask[length];
  for (int k = 1; k < length; ++k) {
    // DecodeUtf8 has checked that all `length` bytes lie inside the text.
    auto byte = static_cast<unsigned char>(text[i + k]);
    if ((byte & 0xC0) != 0x80) return kReplacement;
    // Each continuation byte adds six bits. E2 82 AC goes from 0x02 to 0x82 to 0x20AC, the euro
    // sign.
    code = (code << 6) | (byte & 0x3F);
  }
  bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  if (code < kMinimum[length] || code > 0x10FFFF || surrogate) return kReplacement;
  return code;
}

}  // namespace

std::vector<DecodedChar> DecodeUtf8(std::string_view text) {
  std::vector<DecodedChar> out;
  // Each step consumes at least one byte, so there are never more entries than bytes and the
  // vector does not grow again.
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    int length = SequenceLength(static_cast<unsigned char>(text[i]));
    // A sequence cut off by the end of the text is replaced byte by byte: a final E2 82 gives two
    // U+FFFD entries.
    if (length == 0 || i + length > text.size()) {
      out.push_back({kReplacement, static_cast<uint32_t>(i)});
      ++i;
      continue;
    }
    char32_t code = DecodeSequence(text, i, length);
    out.push_back({code, static_cast<uint32_t>(i)});
    // A malformed sequence consumes only its lead byte, so the next character is not lost.
    i += code == kReplacement && length > 1 ? 1 : length;
  }
  return out;
}

Script ScriptOf(char32_t c) {
  // The search covers the half-open span from lo to hi. 0x00D7 falls between the ranges ending at
  // 0x00D6 and starting at 0x00D8, so the span empties and the result is kCommon.
  size_t lo = 0, hi = std::size(kRanges);
  while (lo < hi) {
    size_t mid = (lo + hi) / 2;
    if (c < kRanges[mid].first) {
      hi = mid;
    } else if (c > kRanges[mid].last) {
      lo = mid + 1;
    } else {
      return kRanges[mid].script;
    }
  }
  return Script::kCommon;
}

bool IsCjkScript(Script script) {
  // CJK punctuation such as 0x3001 is kCommon in the table and so does not count.
  return script == Script::kHan || script == Script::kKana || script == Script::kHangul;
}

// Hiragana also gets "Kana", since the table puts it in kKana together with Katakana.
const char* ScriptTag(Script script) {
  switch (script) {
    case Script::kCommon:
      return "Zyyy";
    case Script::kInherited:
      return "Zinh";
    case Script::kLatin:
      return "Latn";
    case Script::kCyrillic:
      return "Cyrl";
    case Script::kDevanagari:
      return "Deva";
    case Script::kThai:
      return "Thai";
    case Script::kLao:
      return "Laoo";
    case Script::kHan:
      return "Hani";
    case Script::kHangul:
      return "Hang";
    case Script::kKana:
      return "Kana";
  }
  // Reached only by a value outside the enumerators.
  return "Zyyy";
}

std::string_view ScriptName(Script script) {
  for (const auto& [value, name] : kScriptNames)
    if (value == script) return name;
  return script == Script::kInherited ? "Inherited" : "Common";
}

// The match is exact, including case. "Common" and "Inherited" give nullopt, so not every result
// of ScriptName converts back.
std::optional<Script> ScriptFromName(std::string_view name) {
  for (const auto& [value, script_name] : kScriptNames)
    if (script_name == name) return value;
  return std::nullopt;
}

}  // namespace engine
