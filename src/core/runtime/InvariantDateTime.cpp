/*
 * Converts date-times to and from month/day/year text that does not depend on the locale. Format
 * pads its fields with zeros, while Parse also accepts single digits except in the year. Parse
 * reads the six fields in order through one advancing cursor and checks their ranges afterwards.
 */
#include "core/runtime/InvariantDateTime.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>

std::string InvariantDateTime::Format(const engine::DateTime& time) {
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", time.month(), time.day(), time.year(),
                     time.hour(), time.minute(), time.second());
}

namespace {

// Reads a number of `min_digits` to `max_digits` digits at `pos`, then expects `separator`
// (none at the end of the text).
class FieldReader {
 public:
  explicit FieldReader(std::string_view text) : text_(text) {}

  bool Read(size_t min_digits, size_t max_digits, char separator, int& out) {
    size_t start = pos_;
    while (pos_ < text_.size() && pos_ - start < max_digits && IsDigit(text_[pos_])) ++pos_;
    // Reading stops at max_digits, so for a two-digit field "123/" yields 12 and then fails
    // because '3' stands where '/' is expected.
    if (pos_ - start < min_digits) return false;
    // The result needs no check: the range holds only digits, and Parse asks for at most four,
    // which fit an int.
    std::from_chars(text_.data() + start, text_.data() + pos_, out);
    if (separator == '\0') return pos_ == text_.size();
    if (pos_ >= text_.size() || text_[pos_] != separator) return false;
    ++pos_;
    return true;
  }

 private:
  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

  std::string_view text_;
  size_t pos_ = 0;
};

}  // namespace

std::optional<engine::DateTime> InvariantDateTime::Parse(std::string_view text) {
  FieldReader reader(text);
  int month, day, year, hour, minute, second;
  // The first failed read ends the chain, and the variables are used only after all six have been
  // filled.
  if (!reader.Read(1, 2, '/', month) || !reader.Read(1, 2, '/', day) ||
      !reader.Read(4, 4, ' ', year) || !reader.Read(1, 2, ':', hour) ||
      !reader.Read(1, 2, ':', minute) || !reader.Read(1, 2, '\0', second))
    return std::nullopt;
  std::chrono::year_month_day date{std::chrono::year{year},
                                   std::chrono::month{static_cast<unsigned>(month)},
                                   std::chrono::day{static_cast<unsigned>(day)}};
  // The calendar check rejects 2/29/2023 but accepts 2/29/2024. Year 0 needs its own test because
  // std::chrono regards it as valid.
  if (year < 1 || !date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  return engine::DateTime::FromFields(year, month, day, hour, minute, second);
}
