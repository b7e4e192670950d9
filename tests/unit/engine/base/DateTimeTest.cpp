/*
 * Checks date and time values, their ISO text form, and a clock that derives its local time from
 * counted frames. Parsing returns an empty result for text it rejects.
 */
#include <gtest/gtest.h>

#include "engine/base/DateTime.h"
#include "engine/base/VirtualClock.h"

namespace engine {
namespace {

TEST(DateTimeTest, ParsesAndFormatsIsoForm) {
  auto t = DateTime::ParseIso("2027-02-28T23:59:30");
  ASSERT_TRUE(t);
  EXPECT_EQ(t->year(), 2027);
  EXPECT_EQ(t->month(), 2);
  EXPECT_EQ(t->day(), 28);
  EXPECT_EQ(t->hour(), 23);
  EXPECT_EQ(t->second(), 30);
  // 31 seconds after 23:59:30 is 00:00:01 of the next day, and February 2027 has 28 days.
  EXPECT_EQ(t->AddSeconds(31).ToIso(), "2027-03-01T00:00:01");
  EXPECT_EQ(t->AddDays(1).Date().ToIso(), "2027-03-01T00:00:00");
  for (const char* bad : {"", "2027-02-30T00:00:00", "2027-13-01T00:00:00", "2027-01-01T24:00:00",
                          "2027/01/01 00:00:00", "2027-01-01T00:00:0x"})
    EXPECT_FALSE(DateTime::ParseIso(bad)) << bad;
}

TEST(DateTimeTest, IsoFormTakesOnlyUnsignedDigitsAndSupportedYears) {
  for (const char* bad :
       {"2027-01-01T-1:-5:00", "2027-01-01T+1:05:00", "2027-+1-01T00:00:00", "0000-01-01T00:00:00",
        "-001-01-01T00:00:00", "1969-12-31T23:59:59", "9999-12-25T00:00:00", "2027-01-01T 1:05:00"})
    EXPECT_FALSE(DateTime::ParseIso(bad)) << bad;
  for (const char* good : {"1970-01-01T00:00:00", "9998-12-31T23:59:59", "2027-01-01 09:00:00"}) {
    auto t = DateTime::ParseIso(good);
    ASSERT_TRUE(t) << good;
    // Compares values, not text: the form with a space is accepted, but ToIso writes a T.
    EXPECT_EQ(DateTime::ParseIso(t->ToIso()), t) << "reads back what it writes: " << good;
  }
}

TEST(DateTimeTest, DayArithmetic) {
  DateTime a = DateTime::FromFields(2027, 1, 1, 23, 0, 0);
  DateTime b = DateTime::FromFields(2027, 1, 2, 1, 0, 0);
  // Counts calendar days, so two hours across midnight make a difference of 1.
  EXPECT_EQ(b.DayNumber() - a.DayNumber(), 1);
  EXPECT_DOUBLE_EQ(b.SecondsSince(a), 7200.0);
  EXPECT_EQ(DateTime::FromFields(2027, 1, 3).dayOfWeek(), 0);  // a Sunday
  EXPECT_LT(a, b);
}

TEST(VirtualClockTest, FramesAdvanceTimeAndTheLocalDateTime) {
  VirtualClock clock(DateTime::FromFields(2027, 1, 1, 23, 59, 59));
  clock.BeginFrame();
  EXPECT_EQ(clock.deltaTime(), 0.f);
  // The first frame adds no time, so 60 more at 1/60 s make one second, just enough to pass
  // midnight.
  for (int i = 0; i < 60; ++i) clock.BeginFrame();
  EXPECT_NEAR(clock.time(), 1.0, 1e-5);
  EXPECT_FLOAT_EQ(clock.deltaTime(), 1.f / 60.f);
  EXPECT_EQ(clock.Now().ToIso(), "2027-01-02T00:00:00");
  // Later frames count on from the time set here: 120 frames add two seconds.
  clock.SetNow(DateTime::FromFields(2027, 5, 1, 8, 0, 0));
  EXPECT_EQ(clock.Now().ToIso(), "2027-05-01T08:00:00");
  for (int i = 0; i < 120; ++i) clock.BeginFrame();
  EXPECT_EQ(clock.Now().ToIso(), "2027-05-01T08:00:02");
  // A scale of 0 stops the scaled time only.
  clock.SetTimeScale(0.f);
  clock.BeginFrame();
  EXPECT_EQ(clock.deltaTime(), 0.f);
  EXPECT_GT(clock.unscaledDeltaTime(), 0.f);
}

}  // namespace
}  // namespace engine
