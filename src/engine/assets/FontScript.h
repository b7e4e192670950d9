#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// The writing systems the font library picks fonts for. kCommon (digits, punctuation, spaces,
// symbols) and kInherited (combining marks) take the script of the text around them.
enum class Script {
  kCommon,
  kInherited,
  kLatin,
  kCyrillic,
  kDevanagari,
  kThai,
  kLao,
  kHan,
  kHangul,
  kKana,
};

struct DecodedChar {
  char32_t code = 0;
  uint32_t offset = 0;  // byte offset in the UTF-8 text
};

// Codepoints with their byte offsets; malformed bytes decode as U+FFFD.
std::vector<DecodedChar> DecodeUtf8(std::string_view text);

// By codepoint ranges; letters of scripts without a configured font (Greek, say) are kCommon.
Script ScriptOf(char32_t c);
// Han, Kana or Hangul.
bool IsCjkScript(Script script);

// The OpenType script tag HarfBuzz shapes with ("Latn", "Deva", ...); "Zyyy" for kCommon.
const char* ScriptTag(Script script);
// The name the font configuration uses: "Latin", "Cyrillic", "Devanagari", "Thai", "Lao", "Han",
// "Hangul", "Kana".
std::string_view ScriptName(Script script);
std::optional<Script> ScriptFromName(std::string_view name);

}  // namespace engine
