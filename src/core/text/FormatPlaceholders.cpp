#include "core/text/FormatPlaceholders.h"

#include <cctype>

namespace {

// Reads the placeholder starting at `open` (the "{"): its parameter index and its length. False
// when the text there is not "{digits}" naming one of `count` parameters.
bool ReadPlaceholder(std::string_view text, size_t open, size_t count, size_t& index,
                     size_t& length) {
  size_t close = open + 1;
  size_t value = 0;
  while (close < text.size() && std::isdigit(static_cast<unsigned char>(text[close]))) {
    value = value * 10 + static_cast<size_t>(text[close] - '0');
    if (value >= count) return false;
    ++close;
  }
  if (close == open + 1 || close >= text.size() || text[close] != '}') return false;
  index = value;
  length = close - open + 1;
  return true;
}

}  // namespace

std::string FormatPlaceholders(std::string_view pattern, const std::vector<std::string>& params) {
  std::string out;
  out.reserve(pattern.size());
  size_t i = 0;
  while (i < pattern.size()) {
    size_t index = 0, length = 0;
    if (pattern[i] == '{' && ReadPlaceholder(pattern, i, params.size(), index, length)) {
      out += params[index];
      i += length;
    } else {
      out += pattern[i++];
    }
  }
  return out;
}
