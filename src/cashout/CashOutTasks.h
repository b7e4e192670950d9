#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "cashout/CashOutKind.h"
#include "cashout/CashOutTaskData.h"
#include "engine/base/DateTime.h"

// Everything the cash-out keeps: the ads counted for the gift-card tiers and outside the new-player
// activity, the payment account of each channel (index = channel), the channel of the bound
// account (-1 when none), the activity's end and one order per tier of each table.
struct CashOutTasks {
  int WatchAdTimesOutNewPlayerAmazon = 0;
  int WatchAdTimesOutNewPlayerCash = 0;
  std::vector<std::string> CashOutInfos;
  int CurCashCashOutType = -1;
  engine::DateTime NewPlayerActiveEndTime;
  std::vector<CashOutTaskData> CashTasks;
  std::vector<CashOutTaskData> AmazonTasks;
  std::vector<CashOutTaskData> GoldTasks;

  std::vector<CashOutTaskData>& TasksOf(CashOutKind kind);
  const std::vector<CashOutTaskData>& TasksOf(CashOutKind kind) const;

  nlohmann::ordered_json ToJson() const;
  // Nothing (logged) when the JSON is not an object; a missing or unreadable field keeps its
  // default (logged), an unreadable order is left out (logged), and the account list is padded or
  // cut to one entry per channel.
  static std::optional<CashOutTasks> FromJson(const nlohmann::ordered_json& json);

  bool operator==(const CashOutTasks&) const = default;
};
