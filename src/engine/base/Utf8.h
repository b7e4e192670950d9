#pragma once

#include <string>
#include <string_view>

namespace engine {

// UTF-8 checks for text that came from outside (a command line, a table cell, a stored value)
// before it reaches a writer that accepts only valid UTF-8, such as the JSON writer.
class Utf8 {
 public:
  static bool IsValid(std::string_view text);
  // The text with every byte that does not start or continue a well-formed sequence (overlong
  // forms, surrogates and values above U+10FFFF included) replaced by U+FFFD.
  static std::string Repaired(std::string_view text);

 private:
  // Length of the well-formed sequence at `pos`, or 0 when the byte there starts none.
  static size_t SequenceLength(std::string_view text, size_t pos);
};

}  // namespace engine
