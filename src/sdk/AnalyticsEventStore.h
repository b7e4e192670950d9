#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/storage/SqliteDatabase.h"
#include "engine/storage/SqliteStatement.h"
#include "sdk/AnalyticsEvent.h"

// The analytics client's durable event log: one SQLite file, "events.sqlite", in the game's data
// directory (WAL journal, so a write cut short leaves the log as it was before it). Besides the
// events it keeps the names of the once-per-install events already tracked, the user properties
// and the client's own marks (such as a run that has not ended).
class AnalyticsEventStore {
 public:
  static constexpr const char* kFileName = "events.sqlite";

  struct Filter {
    std::vector<std::string> names;  // empty: every name
    std::string since;               // local "YYYY-MM-DDTHH:MM:SS"; empty: no lower bound
    std::string until;               // inclusive; empty: no upper bound
  };

  // The log in `dataDir` (created as needed), or in memory when `dataDir` is empty; null (logged)
  // when it cannot be opened.
  static std::unique_ptr<AnalyticsEventStore> Open(const std::filesystem::path& dataDir);
  // An existing log file for reading; null with `error` set when the file is missing or is no
  // event log.
  static std::unique_ptr<AnalyticsEventStore> OpenExisting(const std::filesystem::path& file,
                                                           std::string& error);
  ~AnalyticsEventStore();

  // Writes the events and the once-per-install names in one transaction and gives the events
  // their ids. On failure nothing is written and `error` says why.
  bool Append(std::vector<AnalyticsEvent>& events, const std::vector<std::string>& installNames,
              std::string& error);
  // The names of the once-per-install events written so far.
  std::set<std::string> InstallEventNames();

  // Up to `limit` events not yet uploaded, oldest first.
  std::vector<AnalyticsEvent> PendingUploads(size_t limit);
  int64_t PendingUploadCount();
  bool MarkUploaded(const std::vector<int64_t>& ids, std::string& error);

  // The events that pass the filter, oldest first, handed to `visit` one by one; false with
  // `error` set when the log cannot be read.
  bool Read(const Filter& filter, const std::function<void(const AnalyticsEvent&)>& visit,
            std::string& error);

  // Merges the properties (an object) into the stored user properties.
  bool SetUserProperties(const nlohmann::ordered_json& properties, std::string& error);
  nlohmann::ordered_json UserProperties();

  // The client's own marks, by key; nothing for a key never set or cleared.
  std::optional<std::string> Mark(const std::string& key);
  bool SetMark(const std::string& key, const std::string& value);
  bool ClearMark(const std::string& key);

 private:
  explicit AnalyticsEventStore(std::unique_ptr<engine::SqliteDatabase> database);
  bool CreateTables();
  bool InTransaction(const std::function<bool()>& work, std::string& error);
  AnalyticsEvent ReadEvent(const engine::SqliteStatement& row) const;

  std::unique_ptr<engine::SqliteDatabase> database_;
};
