#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

// One of today's daily tasks as the player holds it: the sheet row it comes from, how far it has
// got and whether its reward was taken. Stored inside the daily-task record.
struct DailyTaskItemData {
  int CfgId = 0;
  int Progress = 0;
  bool Received = false;
  // The kind's name (a DailyTaskKind name).
  std::string Type;
  int Condition = 0;

  bool IsComplete() const { return Progress >= Condition; }

  nlohmann::ordered_json ToJson() const;
  // Nothing (logged) when the JSON is not an object or a member cannot be read.
  static std::optional<DailyTaskItemData> FromJson(const nlohmann::ordered_json& json);

  bool operator==(const DailyTaskItemData&) const = default;
};
