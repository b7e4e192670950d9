#pragma once

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/base/DateTime.h"

// The attribution milestone counters kept across runs, stored as one JSON object whose members
// are the fields below, named as the fields and in this order (date-times as
// "MM/dd/yyyy HH:mm:ss").
class AFEventInfo {
 public:
  using DateTime = engine::DateTime;

  // Non-banner ad impressions and clicks, lifetime.
  int AdImpCount = 0;
  int AdClickCount = 0;
  // Rewarded and interstitial revenue reports with a positive revenue.
  int RVRewardCount = 0;
  int IVRewardCount = 0;
  // The sum of positive ad revenues, in USD.
  double LTV = 0;
  // The largest single rewarded and interstitial revenue.
  double RVRewardMax = 0;
  double IVRewardMax = 0;
  DateTime LastLoginTime = DateTime::FromFields(1, 1, 1);
  // Days on which the game was opened.
  int LoginCount = 1;
  // The registration milestone has been queued.
  bool HasReg = false;

  // The counters of a first start at `now`.
  static AFEventInfo CreateNew(const DateTime& now);

  nlohmann::ordered_json ToJson() const;
  // Starts from the defaults above; each member present overwrites its field, and one that cannot
  // be read is logged and keeps the default. Nothing (logged) when the JSON is not an object.
  static std::optional<AFEventInfo> FromJson(const nlohmann::ordered_json& json);

  bool operator==(const AFEventInfo&) const = default;
};
