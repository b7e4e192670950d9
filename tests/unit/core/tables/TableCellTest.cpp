/*
 * Checks how TableCell::Parse turns the text of one cell into a number, bool or array. The type of
 * the output variable selects the conversion, so the two helpers are templates and each call names
 * its type. Parse reports success through its return value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/tables/TableCell.h"

namespace {

template <class T>
void ExpectParses(const std::string& cell, const T& expected) {
  T value{};
  ASSERT_TRUE(TableCell::Parse(cell, value)) << '"' << cell << '"';
  EXPECT_EQ(value, expected) << '"' << cell << '"';
}

template <class T>
void ExpectRejects(const std::string& cell) {
  T value{};
  EXPECT_FALSE(TableCell::Parse(cell, value)) << '"' << cell << '"';
}

TEST(TableCellTest, Numbers) {
  ExpectParses<int>("12", 12);
  ExpectParses<int>("-3", -3);
  ExpectParses<int>("+4", 4);
  ExpectParses<int64_t>("3000000000", 3000000000LL);
  ExpectParses<float>("1.5", 1.5f);
  ExpectParses<float>("2", 2.f);
  // The whole cell must be a number: spaces, a second sign, a fraction or a hex prefix make it
  // fail. 3000000000 is well formed but too large for a 32-bit int, while the int64_t case above
  // takes it.
  for (const char* bad : {"", " 1", "1 ", "1.5", "abc", "+-1", "+", "3000000000", "0x10"})
    ExpectRejects<int>(bad);
  ExpectRejects<int64_t>("1e3");
  ExpectRejects<float>("1,5");
  ExpectRejects<float>("");
}

TEST(TableCellTest, Bools) {
  for (const char* yes : {"true", "TRUE", "True", "1"}) ExpectParses<bool>(yes, true);
  for (const char* no : {"false", "FALSE", "0"}) ExpectParses<bool>(no, false);
  for (const char* bad : {"", "yes", "2", "tru"}) ExpectRejects<bool>(bad);
}

TEST(TableCellTest, ArraysAreBarSeparated) {
  ExpectParses<std::vector<int>>("", {});
  ExpectParses<std::vector<int>>("7", {7});
  ExpectParses<std::vector<int>>("1|-2|3", {1, -2, 3});
  // An empty element is not an int, so 1||2 fails, but a string array keeps it, as a||b shows
  // below. A wholly empty cell is an array with no elements for both types.
  for (const char* bad : {"1||2", "1|", "|1", "1|x", "1,2"}) ExpectRejects<std::vector<int>>(bad);
  ExpectParses<std::vector<std::string>>("", {});
  ExpectParses<std::vector<std::string>>("US|GB", {"US", "GB"});
  ExpectParses<std::vector<std::string>>("a||b", {"a", "", "b"});
}

TEST(TableCellTest, AFailedParseLeavesTheValueAlone) {
  // Both inputs start with a valid part, 1 and 5, so a parser that stored its result piece by
  // piece would overwrite the old 9 or 5 before it failed.
  std::vector<int> values{9};
  EXPECT_FALSE(TableCell::Parse("1|x", values));
  EXPECT_EQ(values, std::vector<int>{9});
  int number = 5;
  EXPECT_FALSE(TableCell::Parse("5x", number));
  EXPECT_EQ(number, 5);
}

}  // namespace
