/*
 * Checks that JSON text gives either a value or an error that says what is wrong and where, and
 * that excerpts of values stay short. The table holds bad inputs with a part of the message
 * expected for each.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/base/JsonReader.h"

namespace engine {
namespace {

using nlohmann::json;

struct BadText {
  const char* name;
  std::string text;
  const char* error;  // a part of the expected error
};

// The depth limit is 128, so the bracket in column 129 is the first one refused.
const BadText kBadTexts[] = {
    {"syntax", "{\"a\": 1,\n \"b\" 2}", "line 2, column"},
    {"number out of range", R"({"x": 1e400})", "number overflow"},
    {"number out of range, where", R"({"x": 1e400})", "line 1, column"},
    {"invalid UTF-8", "{\"a\": \"\xFF\"}", "UTF-8"},
    {"invalid UTF-8 outside a string", "\xFF", "line 1, column 1"},
    {"trailing text", "{} x", "line 1"},
    {"empty", "", "line 1"},
    {"too deep", std::string(200, '[') + std::string(200, ']'), "deeper than 128 levels"},
    {"too deep, where", std::string(200, '['), "line 1, column 129"},
};

TEST(JsonReaderTest, EveryProblemIsAnErrorWithItsPlace) {
  for (const BadText& c : kBadTexts) {
    std::string error;
    EXPECT_FALSE(JsonReader::Parse<json>(c.text, error)) << c.name;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
  }
}

TEST(JsonReaderTest, ReadsValuesUpToTheDepthLimit) {
  std::string error;
  // Exactly 128 arrays are allowed. The brackets in the innermost string are text and must not
  // count as levels.
  std::string deep = std::string(128, '[') + "\"[{\"" + std::string(128, ']');
  auto value = JsonReader::Parse<nlohmann::ordered_json>(deep, error);
  ASSERT_TRUE(value) << error;
  EXPECT_TRUE(value->is_array());
  auto commented = JsonReader::Parse<json>("// note\n{\"a\": [1, 2.5, \"x\"]}", error,
                                           {.ignore_comments = true});
  ASSERT_TRUE(commented) << error;
  EXPECT_EQ((*commented)["a"][1], 2.5);
  EXPECT_FALSE(JsonReader::Parse<json>("// note\n{}", error)) << "comments only when asked";
  EXPECT_FALSE(JsonReader::Parse<json>("[[1]]", error, {.max_depth = 1}));
  EXPECT_NE(error.find("deeper than 1 levels"), std::string::npos) << error;
}

TEST(JsonReaderTest, ExcerptIsBoundedForAnyValue) {
  json nested = json::array();
  json* inner = &nested;
  // Moves inner into each newly added array, giving a chain 1000 deep; its excerpt names only the
  // entry count of the outermost.
  for (int i = 0; i < 1000; ++i) inner = &inner->emplace_back(json::array());
  EXPECT_EQ(JsonReader::Excerpt(nested), "an array of 1 entries");
  EXPECT_EQ(JsonReader::Excerpt(json{{"a", 1}, {"b", 2}}), "an object of 2 members");
  // The limit of 10 covers the opening quote and nine letters; the dots come on top.
  EXPECT_EQ(JsonReader::Excerpt(json(std::string(100, 'x')), 10), "\"xxxxxxxxx...");
  EXPECT_EQ(JsonReader::Excerpt(json(99999999999)), "99999999999");
  // The invalid byte is shown as U+FFFD.
  EXPECT_EQ(JsonReader::Excerpt(json("\xFF")), "\"\xEF\xBF\xBD\"");
}

}  // namespace
}  // namespace engine
