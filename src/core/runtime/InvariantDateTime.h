#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"

// The text form of a stored date-time: "MM/dd/yyyy HH:mm:ss", local time, 24-hour clock, no
// fraction and no zone (for example "12/26/2025 03:42:00").
class InvariantDateTime {
 public:
  // Milliseconds are dropped.
  static std::string Format(const engine::DateTime& time);
  // Also accepts one-digit month, day, hour, minute and second; nothing for any other text or
  // for a date or time of day that does not exist.
  static std::optional<engine::DateTime> Parse(std::string_view text);
};
