/*
 * Starts the engine's clock at noon on 10 March 2027 on a headless platform and checks the
 * countdown texts, day tests and rounding against times given relative to it. No test steps the
 * engine, so the expected values can be exact.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/controller/SharedInstances.h"
#include "core/runtime/TimeFormat.h"
#include "core/save/SaveManager.h"
#include "engine/Engine.h"
#include "engine/platform/HeadlessPlatform.h"

namespace {

using engine::DateTime;

class TimeFormatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::HeadlessPlatformOptions options;
    options.start = DateTime::FromFields(2027, 3, 10, 12, 0, 0);
    engine_ = std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessPlatform>(options));
  }
  void TearDown() override {
    // Shared instances are reset first, while the engine still exists.
    SharedInstances::ResetAll();
    engine_.reset();
  }
  DateTime Now() { return TimeFormat::Now(); }

  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(TimeFormatTest, CountdownTexts) {
  struct Case {
    double seconds;
    const char* hms;
    const char* dhms;
    const char* dhm;
  };
  // 90061 s is 86400 + 3600 + 60 + 1: the first form runs hours past 24, the second splits off a
  // day, the third leaves out seconds. A past target gives zeros, and 0.2 s rounds up to a full
  // second in the first two.
  for (const Case& c : {Case{90061, "25:01:01", "1D 01:01:01", "1d:01h:01m"},
                        Case{3661, "01:01:01", "01:01:01", "0d:01h:01m"},
                        Case{0, "00:00:00", "00:00:00", "0d:00h:00m"},
                        Case{-50, "00:00:00", "00:00:00", "0d:00h:00m"},
                        Case{0.2, "00:00:01", "00:00:01", "0d:00h:00m"}}) {
    DateTime target = Now().AddSeconds(c.seconds);
    EXPECT_EQ(TimeFormat::FormatCountdownHms(target), c.hms) << c.seconds;
    EXPECT_EQ(TimeFormat::FormatCountdownDhms(target), c.dhms) << c.seconds;
    EXPECT_EQ(TimeFormat::FormatCountdownDhm(target), c.dhm) << c.seconds;
  }
  // The last field is hundredths: 0.25 s gives 25.
  EXPECT_EQ(TimeFormat::FormatCountdownMs(Now().AddSeconds(61.25)), "00:01:01:25");
}

TEST_F(TimeFormatTest, DaysAndPastTests) {
  EXPECT_FALSE(TimeFormat::IsOtherDay(DateTime::FromFields(2027, 3, 10, 0, 0, 1)));
  // Only 12 hours and 1 second ago, but across midnight: the calendar day decides, not 24 hours.
  EXPECT_TRUE(TimeFormat::IsOtherDay(DateTime::FromFields(2027, 3, 9, 23, 59, 59)));
  EXPECT_EQ(TimeFormat::EndOfToday().ToIso(), "2027-03-10T23:59:59");
  EXPECT_TRUE(TimeFormat::IsPast(Now().AddSeconds(-1)));
  EXPECT_FALSE(TimeFormat::IsPast(Now().AddSeconds(1)));
  EXPECT_EQ(TimeFormat::SecondsSince(Now().AddSeconds(-10.5)), 11) << "rounded up";
  EXPECT_EQ(TimeFormat::SecondsUntil(Now().AddSeconds(-3)), 0) << "never below 0";
  // 0.00001 short still counts as equal, 0.0002 short does not.
  EXPECT_TRUE(TimeFormat::GreaterOrApproxEqual(0.29999, 0.3));
  EXPECT_FALSE(TimeFormat::GreaterOrApproxEqual(0.2998, 0.3));
}

TEST_F(TimeFormatTest, DaysSinceRegisterAreWholeDaysAndNeverBelowZero) {
  struct Case {
    double registeredSecondsAgo;
    int days;
  };
  EXPECT_EQ(TimeFormat::DaysSinceRegister(), 0) << "no record yet";
  SaveManager::Instance().Data = std::make_unique<GameData>();
  // 86399 s is one second short of a day and gives 0. Negative values put the registration in the
  // future, which also gives 0.
  for (const Case& c : {Case{0, 0}, Case{86399, 0}, Case{86400, 1}, Case{10 * 86400 + 5, 10},
                        Case{-1, 0}, Case{-3 * 86400, 0}}) {
    SaveManager::Instance().Data->RegisterTime = Now().AddSeconds(-c.registeredSecondsAgo);
    EXPECT_EQ(TimeFormat::DaysSinceRegister(), c.days) << c.registeredSecondsAgo;
  }
}

}  // namespace
