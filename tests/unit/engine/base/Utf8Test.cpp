/*
 * Checks that repairing text replaces invalid UTF-8 and leaves valid text as it is.
 */
#include <gtest/gtest.h>

#include "engine/base/Utf8.h"

namespace engine {
namespace {

struct RepairCase {
  const char* name;
  std::string text;
  std::string repaired;
};

const std::string kFffd = "\xEF\xBF\xBD";

// One U+FFFD stands for each invalid byte, so a cut-off E0 B8 gives two. The literal with 0xFF is
// split because "b" would otherwise be read as part of the hex escape.
const RepairCase kRepairCases[] = {
    {"ascii", "tap", "tap"},
    {"two, three and four bytes", "\xC3\xA9\xE0\xB8\x81\xF0\x9F\x98\x80",
     "\xC3\xA9\xE0\xB8\x81\xF0\x9F\x98\x80"},
    {"lone 0xFF",
     "a\xFF"
     "b",
     "a" + kFffd + "b"},
    {"continuation without a lead", "\x80", kFffd},
    {"truncated at the end", "ok\xE0\xB8", "ok" + kFffd + kFffd},
    {"overlong slash", "\xC0\xAF", kFffd + kFffd},
    {"overlong three bytes", "\xE0\x80\xAF", kFffd + kFffd + kFffd},
    {"surrogate", "\xED\xA0\x80", kFffd + kFffd + kFffd},
    {"above U+10FFFF", "\xF4\x90\x80\x80", kFffd + kFffd + kFffd + kFffd},
};

TEST(Utf8Test, InvalidBytesAreReplacedAndValidTextKept) {
  for (const RepairCase& c : kRepairCases) {
    EXPECT_EQ(Utf8::Repaired(c.text), c.repaired) << c.name;
    // Text is valid exactly when repairing does not change it.
    EXPECT_EQ(Utf8::IsValid(c.text), c.text == c.repaired) << c.name;
    EXPECT_TRUE(Utf8::IsValid(Utf8::Repaired(c.text))) << c.name;
  }
}

}  // namespace
}  // namespace engine
