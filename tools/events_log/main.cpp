// Prints the statistics event log of a game's data directory, oldest first.
//   events_log [--data-dir DIR] [--csv] [--name NAME]... [--since TIME] [--until TIME]
// JSON lines by default (one event object per line), or CSV with a header row. TIME is a local
// "YYYY-MM-DDTHH:MM:SS" or a day "YYYY-MM-DD" (from its start for --since, to its end for
// --until); both bounds are inclusive.
#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "app/GameOptions.h"
#include "engine/base/DateTime.h"
#include "sdk/AnalyticsEventStore.h"

namespace {

int Fail(const std::string& message) {
  std::cerr << "events_log: " << message << "\n";
  return 1;
}

// The bound in the log's own form; nothing when the text is no local time or day.
std::optional<std::string> ParseBound(const std::string& text, bool endOfDay) {
  std::string full = text;
  if (text.size() == 10) full += endOfDay ? "T23:59:59" : "T00:00:00";
  std::optional<engine::DateTime> time = engine::DateTime::ParseIso(full);
  if (!time) return std::nullopt;
  return time->ToIso();
}

// A CSV field, quoted when it holds a separator, a quote or a line break.
std::string CsvField(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string Dump(const nlohmann::ordered_json& value) {
  return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void PrintCsv(const AnalyticsEvent& event) {
  std::cout << event.id << ',' << CsvField(event.time) << ',' << CsvField(event.name) << ','
            << (event.uploaded ? "uploaded" : "pending") << ',' << CsvField(Dump(event.properties))
            << ',' << CsvField(Dump(event.superProperties)) << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Prints the statistics event log of a data directory"};
  std::string data_dir = GameOptions::DefaultDataDir().string();
  bool csv = false;
  std::vector<std::string> names;
  std::string since, until;
  app.add_option("--data-dir", data_dir, "the game's data directory")->capture_default_str();
  app.add_flag("--csv", csv, "CSV with a header row instead of JSON lines");
  app.add_option("--name", names, "only events of this name (repeatable)");
  app.add_option("--since", since, "only events at or after this local time");
  app.add_option("--until", until, "only events at or before this local time");
  CLI11_PARSE(app, argc, argv);

  AnalyticsEventStore::Filter filter;
  filter.names = names;
  if (!since.empty()) {
    std::optional<std::string> bound = ParseBound(since, false);
    if (!bound) return Fail("--since: " + since + " is not YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS");
    filter.since = *bound;
  }
  if (!until.empty()) {
    std::optional<std::string> bound = ParseBound(until, true);
    if (!bound) return Fail("--until: " + until + " is not YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS");
    filter.until = *bound;
  }

  std::string error;
  auto store = AnalyticsEventStore::OpenExisting(
      std::filesystem::path(data_dir) / AnalyticsEventStore::kFileName, error);
  if (!store) return Fail(error);
  if (csv) std::cout << "id,time,name,upload_state,properties,super_properties\n";
  bool read = store->Read(
      filter,
      [csv](const AnalyticsEvent& event) {
        if (csv) {
          PrintCsv(event);
        } else {
          std::cout << Dump(event.ToJson()) << '\n';
        }
      },
      error);
  if (!read) return Fail("cannot read the event log: " + error);
  return 0;
}
