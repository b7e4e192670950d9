/*
 * Checks the filling of numbered placeholders against a table of patterns, parameters and expected
 * texts.
 */
#include <gtest/gtest.h>

#include "core/text/FormatPlaceholders.h"

namespace {

TEST(FormatPlaceholdersTest, FillsNumberedPlaceholdersAndLeavesEverythingElse) {
  struct Case {
    const char* pattern;
    std::vector<std::string> params;
    const char* expected;
  };
  // Only digits between braces count, and an index without a parameter stays as written, even one
  // too large for an integer. Filling is a single pass: with "{1}" and "x" as parameters, "{0}"
  // becomes "{1}" and is not filled again.
  const Case cases[] = {
      {"Lv.{0}", {"7"}, "Lv.7"},
      {"{1} / {0}", {"a", "b"}, "b / a"},
      {"{0}+{0}={1}", {"2", "4"}, "2+2=4"},
      {"{0} and {1}", {"only"}, "only and {1}"},
      {"{2}", {"a", "b"}, "{2}"},
      {"{} {x} {0 } {-1} { 0}", {"a"}, "{} {x} {0 } {-1} { 0}"},
      {"{{0}}", {"a"}, "{a}"},
      {"{0", {"a"}, "{0"},
      {"0}", {"a"}, "0}"},
      {"{10}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten"},
      {"{99999999999999999999}", {"a"}, "{99999999999999999999}"},
      {"¥{0}円", {"1,500"}, "¥1,500円"},
      {"{0}", {"{1}", "x"}, "{1}"},
      {"", {"a"}, ""},
      {"no placeholders", {}, "no placeholders"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatPlaceholders(c.pattern, c.params), c.expected) << c.pattern;
}

}  // namespace
