#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "engine/base/DateTime.h"
#include "rewards/DailyTaskItemData.h"

// Today's daily tasks and the moment they expire, stored as one JSON record.
struct DailyTaskData {
  std::vector<DailyTaskItemData> Tasks;
  engine::DateTime EndTime;

  nlohmann::ordered_json ToJson() const;
  // Nothing (logged) when the JSON is not an object or its end time cannot be read; a task that
  // cannot be read is left out (logged).
  static std::optional<DailyTaskData> FromJson(const nlohmann::ordered_json& json);

  bool operator==(const DailyTaskData&) const = default;
};
