/*
 * Turns hex colour text into float channels. Each digit is decoded and checked before the output
 * is touched, so a failed parse leaves the caller's colour as it was.
 */
#include "engine/base/Math.h"

#include <cstring>

namespace engine {

namespace {

int HexDigit(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

}  // namespace

bool Color::Parse(const char* text, Color& out) {
  if (text == nullptr || text[0] != '#') return false;
  size_t len = std::strlen(text + 1);
  if (len != 3 && len != 6 && len != 8) return false;
  int digits[8] = {};
  for (size_t i = 0; i < len; ++i) {
    digits[i] = HexDigit(text[1 + i]);
    if (digits[i] < 0) return false;
  }
  auto channel = [&](int i) {
    // A short digit is doubled: "#f80" gives 15, 8, 0, then 255, 136, 0 out of 255, the same as
    // "#ff8800".
    if (len == 3) return (digits[i] * 17) / 255.f;
    return (digits[2 * i] * 16 + digits[2 * i + 1]) / 255.f;
  };
  out = {channel(0), channel(1), channel(2), len == 8 ? channel(3) : 1.f};
  return true;
}

}  // namespace engine
