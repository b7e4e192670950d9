/*
 * Checks that ReadValue either stores a JSON value in a typed field and returns an empty text, or
 * returns a phrase saying what is wrong and leaves the field as it was.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/save/RecordFields.h"

namespace {

using Json = nlohmann::ordered_json;
using record_fields::ReadValue;

TEST(RecordFieldsTest, WholeNumbersAreTakenUpToTheLimitsOfAnInt) {
  struct Case {
    Json value;
    int expected;
  };
  const Case cases[] = {
      {Json(std::numeric_limits<int>::max()), std::numeric_limits<int>::max()},
      {Json(std::numeric_limits<int>::min()), std::numeric_limits<int>::min()},
      {Json(static_cast<unsigned>(std::numeric_limits<int>::max())),
       std::numeric_limits<int>::max()},
      {Json(-7), -7},
  };
  for (const Case& c : cases) {
    // Starts at a value that none of the cases expects, so a field left unwritten fails.
    int field = 1;
    EXPECT_EQ(ReadValue(c.value, field), "") << c.value.dump();
    EXPECT_EQ(field, c.expected);
  }
}

TEST(RecordFieldsTest, AValueThatCannotBeTakenIsExplainedAndLeavesTheField) {
  struct Case {
    Json value;
    std::string problem;
  };
  // Widening to 64 bits before adding or subtracting 1 keeps the sum itself from overflowing. 2^40
  // has its low 32 bits at zero, so a plain cut to int would pass it as 0.
  const Case ints[] = {
      {Json(int64_t{std::numeric_limits<int>::max()} + 1), "is out of range"},
      {Json(int64_t{std::numeric_limits<int>::min()} - 1), "is out of range"},
      {Json(uint64_t{1} << 40), "is out of range"},
      {Json(2.5), "has the wrong type (a whole number is expected)"},
      {Json("12"), "has the wrong type (a whole number is expected)"},
  };
  for (const Case& c : ints) {
    int field = 3;
    EXPECT_EQ(ReadValue(c.value, field), c.problem) << c.value.dump();
    EXPECT_EQ(field, 3);
  }
  double number = 0.5;
  EXPECT_EQ(ReadValue(Json("0.25"), number), "has the wrong type (a number is expected)");
  EXPECT_EQ(number, 0.5);
  // The text read next is a valid date in another layout and one day later, so taking it anyway
  // would show.
  engine::DateTime time = engine::DateTime::FromFields(2027, 1, 1);
  EXPECT_EQ(ReadValue(Json("2027-01-02 00:00:00"), time),
            "is not a date-time of the form MM/dd/yyyy HH:mm:ss");
  EXPECT_EQ(time, engine::DateTime::FromFields(2027, 1, 1));
}

}  // namespace
