/*
 * Implements a zone-less date-time as one count of milliseconds from 1970-01-01T00:00 and derives
 * everything else from it. The calendar getters split that count at midnight into a date and a
 * time of day, worked out anew on each call. FromFields goes the other way, and both the system
 * clock reading and ISO parsing end in it.
 */
#include "engine/base/DateTime.h"

#include <fmt/format.h>

#include <charconv>
#include <ctime>

namespace engine {

namespace chr = std::chrono;

// Checks nothing: the time parts are simply added to the date, so hour 25 lands at 01:00 on the
// next day. ParseIso validates its fields before calling this.
DateTime DateTime::FromFields(int y, int mo, int d, int h, int mi, int s, int ms) {
  auto date = chr::local_days{chr::year{y} / chr::month{static_cast<unsigned>(mo)} /
                              chr::day{static_cast<unsigned>(d)}};
  return DateTime(date + chr::hours{h} + chr::minutes{mi} + chr::seconds{s} +
                  chr::milliseconds{ms});
}

DateTime DateTime::SystemNow() {
  auto now = chr::system_clock::now();
  std::time_t t = chr::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  // std::tm has no field for milliseconds, so they are taken from the clock reading itself.
  int ms = static_cast<int>(chr::duration_cast<chr::milliseconds>(now.time_since_epoch()).count() %
                            1000);
  return FromFields(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                    local.tm_min, local.tm_sec, ms);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
  // The length is tested first, so the fixed positions read here and below exist.
  if (text.size() != 19 || text[4] != '-' || text[7] != '-' ||
      (text[10] != 'T' && text[10] != ' ') || text[13] != ':' || text[16] != ':')
    return std::nullopt;
  // Digits only: from_chars alone would take a sign ("T-1:-5:00").
  auto number = [&](size_t pos, size_t len, int& out) {
    for (size_t i = pos; i < pos + len; ++i)
      if (text[i] < '0' || text[i] > '9') return false;
    std::from_chars(text.data() + pos, text.data() + pos + len, out);
    return true;
  };
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (!number(0, 4, y) || !number(5, 2, mo) || !number(8, 2, d) || !number(11, 2, h) ||
      !number(14, 2, mi) || !number(17, 2, s))
    return std::nullopt;
  chr::year_month_day ymd{chr::year{y}, chr::month{static_cast<unsigned>(mo)},
                          chr::day{static_cast<unsigned>(d)}};
  // ok() knows month lengths and leap years: 2023-02-29 is refused, 2024-02-29 accepted.
  if (y < kMinIsoYear || y > kMaxIsoYear || !ymd.ok() || h > 23 || mi > 59 || s > 59)
    return std::nullopt;
  return FromFields(y, mo, d, h, mi, s);
}

// floor rounds towards the past, also before 1970: one millisecond before the epoch belongs to
// 1969-12-31, and its time of day is 23:59:59.999 rather than negative.
chr::year_month_day DateTime::Ymd() const {
  return chr::year_month_day{chr::floor<chr::days>(tp_)};
}

chr::hh_mm_ss<DateTime::Duration> DateTime::TimeOfDay() const {
  return chr::hh_mm_ss<Duration>{tp_ - chr::floor<chr::days>(tp_)};
}

int DateTime::year() const {
  return static_cast<int>(Ymd().year());
}
int DateTime::month() const {
  return static_cast<int>(static_cast<unsigned>(Ymd().month()));
}
int DateTime::day() const {
  return static_cast<int>(static_cast<unsigned>(Ymd().day()));
}
int DateTime::hour() const {
  return static_cast<int>(TimeOfDay().hours().count());
}
int DateTime::minute() const {
  return static_cast<int>(TimeOfDay().minutes().count());
}
int DateTime::second() const {
  return static_cast<int>(TimeOfDay().seconds().count());
}
int DateTime::millisecond() const {
  return static_cast<int>(TimeOfDay().subseconds().count());
}

int DateTime::dayOfWeek() const {
  return static_cast<int>(chr::weekday{chr::floor<chr::days>(tp_)}.c_encoding());
}

DateTime DateTime::Date() const {
  return DateTime(TimePoint{chr::floor<chr::days>(tp_)});
}

int64_t DateTime::DayNumber() const {
  return chr::floor<chr::days>(tp_).time_since_epoch().count();
}

// Rounds to the nearest millisecond, so 1.2346 adds 1235 ms; plain truncation would lose one
// whenever the product lands just under a whole number.
DateTime DateTime::AddSeconds(double secs) const {
  return DateTime(tp_ + Duration{static_cast<int64_t>(std::llround(secs * 1000.0))});
}

DateTime DateTime::AddDays(int n) const {
  return DateTime(tp_ + chr::days{n});
}

// Keeps the fraction (1500 ms give 1.5) and is negative when `earlier` is in fact later.
double DateTime::SecondsSince(const DateTime& earlier) const {
  return chr::duration_cast<Duration>(tp_ - earlier.tp_).count() / 1000.0;
}

// Milliseconds are dropped, so a value read back through ParseIso can be up to 999 ms earlier.
std::string DateTime::ToIso() const {
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", year(), month(), day(), hour(),
                     minute(), second());
}

}  // namespace engine
