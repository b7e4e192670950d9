/*
 * Checks the text form of a date, month/day/year hours:minutes:seconds, in both directions. Format
 * pads each field with zeros to a fixed width, while Parse also takes one-digit months, days and
 * times but refuses other layouts and dates that do not exist. A refused text gives a result that
 * tests as false.
 */
#include <gtest/gtest.h>

#include "core/runtime/InvariantDateTime.h"

namespace {

using engine::DateTime;

struct FormatCase {
  DateTime time;
  const char* text;
};

TEST(InvariantDateTimeTest, FormatsTwoDigitFieldsFourDigitYearAndRoundTrips) {
  const FormatCase cases[] = {
      {DateTime::FromFields(2025, 12, 26, 3, 42, 0), "12/26/2025 03:42:00"},
      {DateTime::FromFields(2027, 1, 2, 9, 5, 7), "01/02/2027 09:05:07"},
      {DateTime::FromFields(2024, 2, 29, 23, 59, 59), "02/29/2024 23:59:59"},
      {DateTime::FromFields(2026, 7, 4, 13, 0, 0), "07/04/2026 13:00:00"},
      {DateTime::FromFields(1, 1, 1), "01/01/0001 00:00:00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(InvariantDateTime::Format(c.time), c.text);
    EXPECT_EQ(InvariantDateTime::Parse(c.text), c.time) << c.text;
  }
}

TEST(InvariantDateTimeTest, DropsMilliseconds) {
  DateTime time = DateTime::FromFields(2025, 12, 26, 3, 42, 9, 999);
  // Cut, not rounded: 9.999 s stays 09 and does not become 10.
  EXPECT_EQ(InvariantDateTime::Format(time), "12/26/2025 03:42:09");
}

TEST(InvariantDateTimeTest, AcceptsOneDigitFields) {
  EXPECT_EQ(InvariantDateTime::Parse("1/2/2025 3:4:5"), DateTime::FromFields(2025, 1, 2, 3, 4, 5));
}

TEST(InvariantDateTimeTest, RejectsOtherFormsAndImpossibleDates) {
  // After the empty text come values out of range, where 29 February fails because 2025 is no leap
  // year while 2024 above is; then wrong field widths, other separators, missing or extra parts,
  // year 0 and a sign.
  const char* texts[] = {"",
                         "13/01/2025 00:00:00",
                         "00/10/2025 00:00:00",
                         "02/30/2025 00:00:00",
                         "02/29/2025 00:00:00",
                         "12/26/2025 24:00:00",
                         "12/26/2025 23:60:00",
                         "12/26/2025 23:59:60",
                         "12/26/25 03:42:00",
                         "12/26/02025 03:42:00",
                         "012/26/2025 03:42:00",
                         "12-26-2025 03:42:00",
                         "2025-12-26T03:42:00",
                         "12/26/2025T03:42:00",
                         "12/26/2025 03:42",
                         "12/26/2025 03:42:00 PM",
                         "12/26/2025 03:42:00.5",
                         "12/26/0000 03:42:00",
                         "+1/26/2025 03:42:00"};
  for (const char* text : texts) EXPECT_FALSE(InvariantDateTime::Parse(text)) << text;
}

}  // namespace
