#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Reads JSON texts that come from outside the program (files, stored records, command lines)
// without ever throwing: every problem the parser can meet (bad syntax, invalid UTF-8, a number
// out of range, nesting deeper than the limit) is answered as an error that says where it is and
// what was wrong. The depth limit keeps a hostile text from exhausting the stack of any code that
// walks the value recursively later (copying, comparing, writing it).
class JsonReader {
 public:
  static constexpr int kDefaultMaxDepth = 128;

  struct Options {
    bool ignore_comments = false;
    int max_depth = kDefaultMaxDepth;
  };

  // The value; nothing when the text cannot be read, with `error` set to
  // "line L, column C: <what was wrong>".
  template <class Json>
  static std::optional<Json> Parse(std::string_view text, std::string& error, Options options);
  template <class Json>
  static std::optional<Json> Parse(std::string_view text, std::string& error) {
    return Parse<Json>(text, error, Options{});
  }

  // A number that a float holds without turning into infinity (converting a larger double to
  // float is undefined).
  static bool IsFloatNumber(const nlohmann::json& value);

  // A short description of a value for a log line, bounded in length and cheap for any value:
  // scalars as JSON (cut after `max_length` characters), arrays and objects by their size.
  template <class Json>
  static std::string Excerpt(const Json& value, size_t max_length = 40);

 private:
  static std::string DescribeAt(std::string_view text, size_t position, std::string_view what);
  static size_t PositionBeyondDepth(std::string_view text, int max_depth);
};

}  // namespace engine
