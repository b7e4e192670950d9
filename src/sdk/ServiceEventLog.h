#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// What the game has sent to the outside services in this run, in order, with a running index:
// statistics events tracked by the analytics client and events sent to the attribution service.
// The automation driver reads it ("events").
class ServiceEventLog {
 public:
  enum class Kind { kStatistics, kAttribution };

  struct Entry {
    int64_t index = 0;
    Kind kind = Kind::kStatistics;
    std::string name;
    nlohmann::json properties;  // an object; empty for attribution events
  };

  void Record(Kind kind, std::string name, nlohmann::json properties = nlohmann::json::object());
  // Entries whose index is `since` or later.
  std::vector<Entry> Since(int64_t since) const;
  const std::vector<Entry>& entries() const { return entries_; }
  static const char* KindName(Kind kind);

 private:
  std::vector<Entry> entries_;
};
