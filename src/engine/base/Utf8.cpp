/*
 * Checks and repairs UTF-8 by walking the text one sequence at a time. SequenceLength makes every
 * decision; IsValid and Repaired only step by its result, so they cannot disagree.
 */
#include "engine/base/Utf8.h"

namespace engine {

namespace {

constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

}  // namespace

// The ranges of the second byte follow the table of well-formed sequences in the Unicode
// standard: they exclude overlong forms, the surrogates and code points above U+10FFFF.
size_t Utf8::SequenceLength(std::string_view text, size_t pos) {
  // Read as unsigned, because a signed char would make bytes from 0x80 up negative and break the
  // range tests. `pos` must lie inside the text.
  auto at = [&](size_t i) { return static_cast<unsigned char>(text[pos + i]); };
  unsigned char lead = at(0);
  if (lead < 0x80) return 1;
  size_t length = 0;
  unsigned char second_min = 0x80, second_max = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) second_min = 0xA0;
    // ED A0 80 would encode the surrogate U+D800; A0 is above 9F, so it is refused.
    if (lead == 0xED) second_max = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) second_min = 0x90;
    if (lead == 0xF4) second_max = 0x8F;
  } else {
    return 0;
  }
  // Must come before the later bytes are read, as a sequence cut off by the end of the text would
  // be read past it.
  if (pos + length > text.size()) return 0;
  if (at(1) < second_min || at(1) > second_max) return 0;
  for (size_t i = 2; i < length; ++i)
    if (!IsContinuation(at(i))) return 0;
  return length;
}

bool Utf8::IsValid(std::string_view text) {
  for (size_t pos = 0; pos < text.size();) {
    size_t length = SequenceLength(text, pos);
    if (length == 0) return false;
    pos += length;
  }
  return true;
}

std::string Utf8::Repaired(std::string_view text) {
  if (IsValid(text)) return std::string(text);
  std::string out;
  out.reserve(text.size() + 8);
  for (size_t pos = 0; pos < text.size();) {
    size_t length = SequenceLength(text, pos);
    if (length == 0) {
      out += kReplacementUtf8;
      // Moves on by a single byte, so a valid character right after a bad byte survives: FF 41
      // becomes U+FFFD and "A".
      ++pos;
    } else {
      out.append(text, pos, length);
      pos += length;
    }
  }
  return out;
}

}  // namespace engine
