#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

// One tracked statistics event as the analytics client keeps it in its event log.
struct AnalyticsEvent {
  int64_t id = 0;  // running number in the log; 0 until written
  std::string name;
  nlohmann::ordered_json properties = nlohmann::ordered_json::object();
  nlohmann::ordered_json superProperties = nlohmann::ordered_json::object();
  std::string time;  // local "YYYY-MM-DDTHH:MM:SS"
  bool uploaded = false;

  // The form in the upload body and in the operator tool's JSON lines.
  nlohmann::ordered_json ToJson() const;
};
