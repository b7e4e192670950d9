#pragma once

#include <cstdint>
#include <string>

#include "engine/base/DateTime.h"

// Date-time arithmetic against the clock's local "now", and countdown texts. Whole seconds are
// rounded up and never below 0.
class TimeFormat {
 public:
  using DateTime = engine::DateTime;

  static DateTime Now();
  static int64_t SecondsSince(const DateTime& t);
  static int64_t SecondsUntil(const DateTime& t);
  static int64_t MillisecondsUntil(const DateTime& t);
  static bool IsPast(const DateTime& t);
  static bool IsOtherDay(const DateTime& t);
  static DateTime EndOfToday();
  // Whole days from the player's first launch to now (0 before the record exists, and never
  // below 0).
  static int DaysSinceRegister();
  static bool ApproxEqual(double a, double b);
  static bool GreaterOrApproxEqual(double a, double b);

  static std::string FormatCountdownHms(const DateTime& t);
  static std::string FormatCountdownDhms(const DateTime& t);
  static std::string FormatCountdownDhm(const DateTime& t);
  static std::string FormatCountdownMs(const DateTime& t);

  // The text forms for a number of seconds, shared by the countdowns above.
  static std::string FormatHms(int64_t seconds);
  static std::string FormatDhms(int64_t seconds);
  static std::string FormatDhm(int64_t seconds);
  static std::string FormatHmsHundredths(int64_t milliseconds);
};
