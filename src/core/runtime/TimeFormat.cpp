/*
 * Measures date-times against the engine clock and turns the differences into text. Each countdown
 * function works in two steps: SecondsUntil or MillisecondsUntil gives a count that is never
 * negative, and the matching format function splits it by division and remainder. A time already
 * past therefore shows as zeros.
 */
#include "core/runtime/TimeFormat.h"

#include <fmt/format.h>

#include <cmath>

#include "core/save/SaveManager.h"
#include "engine/Engine.h"
#include "engine/base/Clock.h"

engine::DateTime TimeFormat::Now() {
  return engine::Engine::Current().clock().Now();
}

namespace {

// 0.2 gives 1 and -3.5 gives 0, so a countdown shows 0 only once the time has come.
int64_t CeilNonNegative(double value) {
  double up = std::ceil(value);
  return up < 0 ? 0 : static_cast<int64_t>(up);
}

}  // namespace

int64_t TimeFormat::SecondsSince(const DateTime& t) {
  return CeilNonNegative(Now().SecondsSince(t));
}

int64_t TimeFormat::SecondsUntil(const DateTime& t) {
  return CeilNonNegative(t.SecondsSince(Now()));
}

int64_t TimeFormat::MillisecondsUntil(const DateTime& t) {
  // Scaled before rounding, so the fraction of a second survives.
  return CeilNonNegative(t.SecondsSince(Now()) * 1000.0);
}

bool TimeFormat::IsPast(const DateTime& t) {
  return t < Now();
}

// Compares calendar dates, not 24-hour spans: 23:59 yesterday is another day at 00:01, and so is a
// future date.
bool TimeFormat::IsOtherDay(const DateTime& t) {
  return t.Date() != Now().Date();
}

TimeFormat::DateTime TimeFormat::EndOfToday() {
  // One second before the next midnight, so 23:59:59 today.
  return Now().Date().AddDays(1).AddSeconds(-1);
}

int TimeFormat::DaysSinceRegister() {
  const GameData* data = SaveManager::Instance().Data.get();
  if (!data) return 0;
  // A clock set back before the registration counts as day 0, not as a negative day.
  double days = std::floor(Now().SecondsSince(data->RegisterTime) / 86400.0);
  return days < 0 ? 0 : static_cast<int>(days);
}

bool TimeFormat::ApproxEqual(double a, double b) {
  return std::fabs(a - b) < 0.0001;
}

bool TimeFormat::GreaterOrApproxEqual(double a, double b) {
  return a > b || ApproxEqual(a, b);
}

// Hours are not wrapped into days: 90000 seconds gives "25:00:00".
std::string TimeFormat::FormatHms(int64_t s) {
  return fmt::format("{:02}:{:02}:{:02}", s / 3600, s % 3600 / 60, s % 60);
}

std::string TimeFormat::FormatDhms(int64_t s) {
  // The day part appears only from a full day on: 86399 gives "23:59:59", 90061 gives "1D
  // 01:01:01".
  if (s < 86400) return fmt::format("{:02}:{:02}:{:02}", s % 86400 / 3600, s % 3600 / 60, s % 60);
  return fmt::format("{}D {:02}:{:02}:{:02}", s / 86400, s % 86400 / 3600, s % 3600 / 60, s % 60);
}

std::string TimeFormat::FormatDhm(int64_t s) {
  return fmt::format("{}d:{:02}h:{:02}m", s / 86400, s % 86400 / 3600, s % 3600 / 60);
}

std::string TimeFormat::FormatHmsHundredths(int64_t ms) {
  int64_t s = ms / 1000;
  // The last part is cut, not rounded: 61239 ms gives "00:01:01:23".
  return fmt::format("{:02}:{:02}:{:02}:{:02}", s / 3600, s % 3600 / 60, s % 60, ms % 1000 / 10);
}

std::string TimeFormat::FormatCountdownHms(const DateTime& t) {
  return FormatHms(SecondsUntil(t));
}

std::string TimeFormat::FormatCountdownDhms(const DateTime& t) {
  return FormatDhms(SecondsUntil(t));
}

std::string TimeFormat::FormatCountdownDhm(const DateTime& t) {
  return FormatDhm(SecondsUntil(t));
}

std::string TimeFormat::FormatCountdownMs(const DateTime& t) {
  return FormatHmsHundredths(MillisecondsUntil(t));
}
