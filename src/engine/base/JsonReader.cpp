/*
 * Parses JSON text into an nlohmann value and turns parse failures into one-line messages with a
 * position. Parse drives the library's event parser with a handler that passes events on to the
 * library's own value builder, counts open containers and remembers the reported error. When the
 * handler stops for depth, there is no parser error to show, so the text is scanned again for the
 * bracket that went too far. Both kinds of failure end in DescribeAt, which works out line and
 * column. The remaining public methods inspect values that already exist.
 */
#include "engine/base/JsonReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/Utf8.h"

namespace engine {

namespace {

// Builds the value as nlohmann's own reader does, refusing to open a container beyond the depth
// limit, and keeps the first error the parser reports.
template <class Json>
class DepthLimitedSax {
 public:
  using number_integer_t = typename Json::number_integer_t;
  using number_unsigned_t = typename Json::number_unsigned_t;
  using number_float_t = typename Json::number_float_t;
  using string_t = typename Json::string_t;
  using binary_t = typename Json::binary_t;

  // The builder writes straight into `result`, which must outlive this handler and may be half
  // filled after a failure.
  DepthLimitedSax(Json& result, int max_depth)
      : dom_(result, /*allow_exceptions=*/false), max_depth_(max_depth) {}

  bool null() { return dom_.null(); }
  bool boolean(bool value) { return dom_.boolean(value); }
  bool number_integer(number_integer_t value) { return dom_.number_integer(value); }
  bool number_unsigned(number_unsigned_t value) { return dom_.number_unsigned(value); }
  bool number_float(number_float_t value, const string_t& text) {
    return dom_.number_float(value, text);
  }
  bool string(string_t& value) { return dom_.string(value); }
  bool binary(binary_t& value) { return dom_.binary(value); }
  // Open comes first, so a container beyond the limit never reaches the builder; returning false
  // makes the parser stop.
  bool start_object(std::size_t size) { return Open() && dom_.start_object(size); }
  bool key(string_t& value) { return dom_.key(value); }
  bool end_object() {
    // Closing gives the level back, so siblings do not add up: "[[],[]]" is two levels deep, not
    // three.
    --depth_;
    return dom_.end_object();
  }
  bool start_array(std::size_t size) { return Open() && dom_.start_array(size); }
  bool end_array() {
    --depth_;
    return dom_.end_array();
  }
  // Not forwarded to the builder: the position and message are kept here for Parse to turn into
  // its own error text.
  bool parse_error(std::size_t position, const std::string& /*last_token*/,
                   const nlohmann::detail::exception& error) {
    position_ = position;
    what_ = error.what();
    return false;
  }

  bool tooDeep() const { return too_deep_; }
  size_t position() const { return position_; }
  const std::string& what() const { return what_; }

 private:
  // With a limit of 2, the third bracket of "[[[" raises the depth to 3 and is refused. The flag
  // lets Parse tell this stop from a syntax error.
  bool Open() {
    if (++depth_ <= max_depth_) return true;
    too_deep_ = true;
    return false;
  }

  nlohmann::detail::json_sax_dom_parser<Json> dom_;
  int max_depth_;
  int depth_ = 0;
  bool too_deep_ = false;
  size_t position_ = 0;
  std::string what_;
};

// "syntax error while parsing value - ..." out of nlohmann's "[json.exception.parse_error.101]
// parse error at line 1, column 2: syntax error while parsing value - ...".
std::string_view WithoutLibraryPrefix(std::string_view what) {
  // Each part is cut only if it is found, so a message of another shape passes through whole. The
  // result points into `what` and must be used while that text lives.
  if (size_t tag_end = what.find("] "); tag_end != std::string_view::npos)
    what.remove_prefix(tag_end + 2);
  if (what.starts_with("parse error"))
    if (size_t colon = what.find(": "); colon != std::string_view::npos)
      what.remove_prefix(colon + 2);
  return what;
}

}  // namespace

std::string JsonReader::DescribeAt(std::string_view text, size_t position, std::string_view what) {
  position = std::min(position, text.size());
  std::string_view before = text.substr(0, position);
  size_t line = 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
  size_t line_start = before.rfind('\n');
  size_t column = line_start == std::string_view::npos ? position : position - line_start - 1;
  return fmt::format("line {}, column {}: {}", line, column + 1, Utf8::Repaired(what));
}

// Where the text first opens a container beyond the limit (brackets inside strings do not count).
size_t JsonReader::PositionBeyondDepth(std::string_view text, int max_depth) {
  int depth = 0;
  bool in_string = false, escaped = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (in_string) {
      // The character after a backslash is skipped, so an escaped quote does not end the string.
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        in_string = false;
    } else if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      if (++depth > max_depth) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return text.size();
}

template <class Json>
std::optional<Json> JsonReader::Parse(std::string_view text, std::string& error, Options options) {
  Json result;
  DepthLimitedSax<Json> sax(result, options.max_depth);
  bool ok = false;
  try {
    ok = Json::sax_parse(text, &sax, nlohmann::json::input_format_t::json, /*strict=*/true,
                         options.ignore_comments);
  } catch (const nlohmann::json::exception& e) {
    // An error that the library throws instead of reporting brings no position along, so it is
    // placed at the start of the text.
    error = DescribeAt(text, 0, WithoutLibraryPrefix(e.what()));
    return std::nullopt;
  }
  if (ok) return result;
  if (sax.tooDeep())
    error = DescribeAt(text, PositionBeyondDepth(text, options.max_depth),
                       fmt::format("nested deeper than {} levels", options.max_depth));
  else
    error = DescribeAt(text, sax.position() > 0 ? sax.position() - 1 : 0,
                       WithoutLibraryPrefix(sax.what()));
  return std::nullopt;
}

bool JsonReader::IsFloatNumber(const nlohmann::json& value) {
  if (!value.is_number()) return false;
  // Even the largest 64-bit integer, about 1.8e19, is far below the float limit of about 3.4e38,
  // though it may be rounded.
  if (!value.is_number_float()) return true;
  double number = value.get<double>();
  // 1e39 is a finite double but too large for a float, so it is refused.
  return std::isfinite(number) && std::fabs(number) <= std::numeric_limits<float>::max();
}

template <class Json>
std::string JsonReader::Excerpt(const Json& value, size_t max_length) {
  if (value.is_array()) return fmt::format("an array of {} entries", value.size());
  if (value.is_object()) return fmt::format("an object of {} members", value.size());
  // The replace handler matters: by default dump throws on a string that is not valid UTF-8.
  std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
  if (text.size() <= max_length) return text;
  // The cut counts bytes and may split a multi-byte character, hence the repair.
  return Utf8::Repaired(std::string_view(text).substr(0, max_length)) + "...";
}

// The template bodies live in this source file, so other files can link only against the Json
// types instantiated here; a new type needs its own lines.
template std::optional<nlohmann::json> JsonReader::Parse<nlohmann::json>(std::string_view,
                                                                         std::string&, Options);
template std::optional<nlohmann::ordered_json> JsonReader::Parse<nlohmann::ordered_json>(
    std::string_view, std::string&, Options);
template std::string JsonReader::Excerpt<nlohmann::json>(const nlohmann::json&, size_t);
template std::string JsonReader::Excerpt<nlohmann::ordered_json>(const nlohmann::ordered_json&,
                                                                 size_t);

}  // namespace engine
