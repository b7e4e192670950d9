#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A local (zone-less) date-time with millisecond precision: what the player's device shows.
class DateTime {
 public:
  using Duration = std::chrono::milliseconds;
  using TimePoint = std::chrono::local_time<Duration>;

  DateTime() = default;
  explicit DateTime(TimePoint tp) : tp_(tp) {}
  static DateTime FromFields(int year, int month, int day, int hour = 0, int minute = 0,
                             int second = 0, int millisecond = 0);
  // The machine's current local date-time.
  static DateTime SystemNow();
  // The years ParseIso accepts. A moment a few weeks after the last one still has a four-digit
  // year, so every date-time the game derives from it can be stored and read back.
  static constexpr int kMinIsoYear = 1970;
  static constexpr int kMaxIsoYear = 9998;

  // Reads "YYYY-MM-DDTHH:MM:SS" (a space instead of 'T' is accepted): digits only, a date and a
  // time of day that exist, a year from kMinIsoYear to kMaxIsoYear.
  static std::optional<DateTime> ParseIso(std::string_view text);

  TimePoint timePoint() const { return tp_; }
  int year() const;
  int month() const;
  int day() const;
  int hour() const;
  int minute() const;
  int second() const;
  int millisecond() const;
  // 0 = Sunday ... 6 = Saturday.
  int dayOfWeek() const;
  // Midnight of the same day.
  DateTime Date() const;
  // Days since 1970-01-01 of this date (ignores the time of day).
  int64_t DayNumber() const;

  DateTime AddSeconds(double seconds) const;
  DateTime AddDays(int days) const;
  double SecondsSince(const DateTime& earlier) const;

  // "YYYY-MM-DDTHH:MM:SS".
  std::string ToIso() const;

  auto operator<=>(const DateTime&) const = default;

 private:
  std::chrono::year_month_day Ymd() const;
  std::chrono::hh_mm_ss<Duration> TimeOfDay() const;

  TimePoint tp_{};
};

}  // namespace engine
