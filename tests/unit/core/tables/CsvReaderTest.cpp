/*
 * Feeds small CSV texts to CsvReader::Parse and checks the records, their line numbers and the
 * reported problems. ExpectRecords serves well-formed text, where the problem list must stay
 * empty. The malformed cases call Parse directly and expect no records and exactly one problem.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tables/CsvReader.h"

namespace {

struct Expected {
  int line;
  std::vector<std::string> cells;
};

void ExpectRecords(const std::string& text, const std::vector<Expected>& expected) {
  std::vector<TableProblem> problems;
  std::vector<CsvRecord> records = CsvReader::Parse(text, "t.csv", problems);
  // The message after << is evaluated only on failure, so front() is reached only when the list
  // holds a problem.
  EXPECT_TRUE(problems.empty()) << problems.front().ToString();
  ASSERT_EQ(records.size(), expected.size()) << text;
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(records[i].line, expected[i].line) << text << " record " << i;
    EXPECT_EQ(records[i].cells, expected[i].cells) << text << " record " << i;
  }
}

TEST(CsvReaderTest, FieldsQuotesAndLineEnds) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<Expected> expected;
  };
  const Case cases[] = {
      {"plain", "Id,Name\n1,Gold\n", {{1, {"Id", "Name"}}, {2, {"1", "Gold"}}}},
      {"no final line end", "a,b\n1,2", {{1, {"a", "b"}}, {2, {"1", "2"}}}},
      {"comma inside quotes", "\"x,y\",z\n", {{1, {"x,y", "z"}}}},
      {"doubled quotes", "\"say \"\"hi\"\"\",1\n", {{1, {"say \"hi\"", "1"}}}},
      {"empty quoted field", "\"\",x\n", {{1, {"", "x"}}}},
      {"empty cells", ",,\na,,b\na,\n", {{1, {"", "", ""}}, {2, {"a", "", "b"}}, {3, {"a", ""}}}},
      {"CRLF", "a,b\r\n1,2\r\n", {{1, {"a", "b"}}, {2, {"1", "2"}}}},
      {"lone CR", "a\r1\r", {{1, {"a"}}, {2, {"1"}}}},
      {"byte-order mark", "\xEF\xBB\xBFId,Name\n1,x\n", {{1, {"Id", "Name"}}, {2, {"1", "x"}}}},
      {"line break inside quotes counts a line",
       "\"l1\nl2\",x\r\n\"a\r\nb\",y\nnext,z\n",
       {{1, {"l1\nl2", "x"}}, {3, {"a\r\nb", "y"}}, {5, {"next", "z"}}}},
      {"empty lines are skipped but counted", "a\n\n\r\nb\n\n", {{1, {"a"}}, {4, {"b"}}}},
      {"non-ASCII text", "US,${0}\nDE,{0} €\n", {{1, {"US", "${0}"}}, {2, {"DE", "{0} €"}}}},
      {"nothing", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectRecords(c.text, c.expected);
  }
}

TEST(CsvReaderTest, MalformedQuotingIsReportedWithLineAndColumn) {
  struct Case {
    std::string text;
    std::string message;
  };
  // Column counts fields, not characters: in x,1"2 the quote is the fourth character, yet the
  // report says column 2. An unclosed quote is reported where its field begins, although it
  // swallows the rest of the text. The good first line yields no record either.
  const Case cases[] = {
      {"a,b\n1,\"open\n2,3\n", "t.csv: line 2, column 2: a quoted field is not closed"},
      {"a,b\n\"x\"y,1\n", "t.csv: line 2, column 1: text after the closing quote of a field"},
      {"a,b\nx,1\"2\n",
       "t.csv: line 2, column 2: a quote inside a field that does not start with one"},
  };
  for (const Case& c : cases) {
    std::vector<TableProblem> problems;
    EXPECT_TRUE(CsvReader::Parse(c.text, "t.csv", problems).empty()) << c.text;
    ASSERT_EQ(problems.size(), 1u) << c.text;
    EXPECT_EQ(problems[0].ToString(), c.message);
  }
}

}  // namespace
