#include "engine/platform/LinkText.h"

#include <algorithm>
#include <cctype>

namespace engine {

// A scheme is a letter followed by letters, digits, '+', '-' or '.' (RFC 3986).
std::string LinkText::Scheme(std::string_view url) {
  size_t colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return "";
  std::string_view scheme = url.substr(0, colon);
  auto is_scheme_char = [](unsigned char c) {
    return std::isalnum(c) || c == '+' || c == '-' || c == '.';
  };
  if (!std::isalpha(static_cast<unsigned char>(scheme[0])) ||
      !std::all_of(scheme.begin(), scheme.end(), is_scheme_char))
    return "";
  return std::string(scheme);
}

}  // namespace engine
