// The operator tool that prints the statistics event log, run as its users run it.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "sdk/AnalyticsEventStore.h"
#include "support/TempDir.h"
#include "support/ToolRun.h"

namespace {

using Json = nlohmann::ordered_json;

// Writes a small log and runs the tool on it as a separate program. The store is local to SetUp
// and closes there, so the tool opens a finished file.
class EventsLogToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto store = AnalyticsEventStore::Open(dir_.path());
    ASSERT_TRUE(store);
    // Ids follow this order, from 1 to 4. The second event holds a comma and quotes for the CSV
    // test, and its time, the last second of a day, tests the end of a date range.
    std::vector<AnalyticsEvent> events = {
        Event("open", "2027-01-01T09:00:00", Json{{"total_gold", 0}}),
        Event("newbie_id", "2027-01-01T23:59:59", Json{{"id", "a,\"b\""}}),
        Event("packb", "2027-01-02T08:30:00", Json::object()),
        Event("open", "2027-01-03T10:00:00", Json{{"total_gold", 50}}),
    };
    std::string error;
    ASSERT_TRUE(store->Append(events, {}, error)) << error;
  }

  static AnalyticsEvent Event(const char* name, const char* time, Json properties) {
    AnalyticsEvent event;
    event.name = name;
    event.time = time;
    event.properties = std::move(properties);
    event.superProperties = Json{{"channel", "GP"}};
    return event;
  }

  ToolRun Run(const std::string& arguments) {
    return RunTool(EVENTS_LOG_TOOL, "--data-dir " + dir_.path().string() + " " + arguments);
  }

  // The "name" of every JSON line printed.
  static std::vector<std::string> Names(const std::string& output) {
    std::vector<std::string> names;
    std::istringstream lines(output);
    // Json::parse throws on a line that is not JSON, so stray output from the tool fails the test.
    for (std::string line; std::getline(lines, line);)
      names.push_back(Json::parse(line).value("name", "?"));
    return names;
  }

  TempDir dir_;
};

// Compares the first line as text, which also fixes the order of the keys and the absence of
// spaces.
TEST_F(EventsLogToolTest, PrintsEveryEventAsAJsonLineOldestFirst) {
  ToolRun run = Run("");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  std::istringstream lines(run.output);
  std::string first;
  std::getline(lines, first);
  EXPECT_EQ(first,
            R"({"id":1,"name":"open","time":"2027-01-01T09:00:00","properties":{"total_gold":0},)"
            R"("super_properties":{"channel":"GP"},"uploaded":false})");
  EXPECT_EQ(Names(run.output), (std::vector<std::string>{"open", "newbie_id", "packb", "open"}));
}

// Both limits are inclusive. A bare date in --until covers the whole day, so 23:59:59 on January 1
// is kept, while --since 09:00:01 leaves out the event at 09:00:00. Several --name options select
// events that match one of them, printed in log order. A filter that matches nothing prints
// nothing and still exits with 0.
TEST_F(EventsLogToolTest, FiltersByNameAndByLocalTime) {
  struct Case {
    const char* arguments;
    std::vector<std::string> names;
  };
  const std::vector<Case> cases = {
      {"--name open", {"open", "open"}},
      {"--name packb --name newbie_id", {"newbie_id", "packb"}},
      {"--until 2027-01-01", {"open", "newbie_id"}},
      {"--since 2027-01-01T09:00:01 --until 2027-01-02T08:30:00", {"newbie_id", "packb"}},
      {"--since 2027-01-02 --name open", {"open"}},
      {"--name nothing", {}},
  };
  for (const Case& c : cases) {
    ToolRun run = Run(c.arguments);
    ASSERT_EQ(run.exitCode, 0) << c.arguments << ": " << run.output;
    EXPECT_EQ(Names(run.output), c.names) << c.arguments;
  }
}

TEST_F(EventsLogToolTest, PrintsCsvWithAHeaderAndQuotedFields) {
  ToolRun run = Run("--csv --name newbie_id");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  // CSV doubles each quote inside a quoted field. The stored JSON already has a backslash before
  // the inner quotes, and that backslash stays, so an escaped quote comes out as a backslash and
  // two quotes.
  EXPECT_EQ(run.output,
            "id,time,name,upload_state,properties,super_properties\n"
            "2,2027-01-01T23:59:59,newbie_id,pending,\"{\"\"id\"\":\"\"a,\\\"\"b\\\"\"\"\"}\","
            "\"{\"\"channel\"\":\"\"GP\"\"}\"\n");
}

TEST(EventsLogToolErrorsTest, AMissingOrUnreadableLogAndABadTimeAreClearErrors) {
  TempDir empty;
  ToolRun missing = RunTool(EVENTS_LOG_TOOL, "--data-dir " + empty.path().string());
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.output.find("no event log at"), std::string::npos) << missing.output;

  TempDir broken;
  // Plain text lacks the header that an SQLite file starts with, so the file exists but cannot be
  // read as a log.
  broken.Write("events.sqlite", "this is not a database, only some text that is long enough");
  ToolRun unreadable = RunTool(EVENTS_LOG_TOOL, "--data-dir " + broken.path().string());
  EXPECT_EQ(unreadable.exitCode, 1);
  EXPECT_NE(unreadable.output.find("is no event log"), std::string::npos) << unreadable.output;

  // This directory has no log either, so getting the message about --since shows that the time is
  // checked before the log is looked for.
  ToolRun bad_time =
      RunTool(EVENTS_LOG_TOOL, "--data-dir " + empty.path().string() + " --since yesterday");
  EXPECT_EQ(bad_time.exitCode, 1);
  EXPECT_NE(bad_time.output.find("--since: yesterday is not"), std::string::npos)
      << bad_time.output;
}

}  // namespace
