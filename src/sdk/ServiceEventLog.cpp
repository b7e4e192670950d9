/*
 * Appends sent events to a vector, using each one's position as its index, and copies out the
 * tail.
 */
#include "sdk/ServiceEventLog.h"

#include <algorithm>

void ServiceEventLog::Record(Kind kind, std::string name, nlohmann::json properties) {
  entries_.push_back(
      {static_cast<int64_t>(entries_.size()), kind, std::move(name), std::move(properties)});
}

std::vector<ServiceEventLog::Entry> ServiceEventLog::Since(int64_t since) const {
  // With three entries, 2 gives the last, -5 all and 9 none.
  auto first = entries_.begin() + std::clamp<int64_t>(since, 0, entries_.size());
  return {first, entries_.end()};
}

const char* ServiceEventLog::KindName(Kind kind) {
  return kind == Kind::kStatistics ? "statistics" : "attribution";
}
