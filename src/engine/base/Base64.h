#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Standard Base64 (RFC 4648, with padding). Decoding ignores ASCII whitespace and refuses
// anything else that is not part of the alphabet.
class Base64 {
 public:
  static std::string Encode(std::string_view bytes);
  static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace engine
