#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "cashout/CashOutTaskState.h"
#include "engine/base/DateTime.h"

// One cash-out order: its tier, whether a cash order's price was taken in advance, its state and
// the one before, the ads counted in the running stage, the stage number (1-based, 0 before the
// first) and the running stage's deadline.
struct CashOutTaskData {
  int Index = 0;
  bool DeleteCash = false;
  int State = static_cast<int>(CashOutTaskState::None);
  int PreState = static_cast<int>(CashOutTaskState::None);
  int AdNum = 0;
  int TaskIndex = 0;
  engine::DateTime EndTime;

  CashOutTaskState GetState() const { return static_cast<CashOutTaskState>(State); }
  void SetState(CashOutTaskState state) { State = static_cast<int>(state); }

  nlohmann::ordered_json ToJson() const;
  // Nothing (logged) when the JSON is not an object or a field has the wrong type; a state outside
  // the known ones is read as None.
  static std::optional<CashOutTaskData> FromJson(const nlohmann::ordered_json& json);

  bool operator==(const CashOutTaskData&) const = default;
};
