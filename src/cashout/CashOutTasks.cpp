/*
 * Converts the whole cash-out record to JSON and back, and picks the order list that belongs to a
 * kind. Reading starts from a default record and fills it member by member, so a damaged member
 * costs only itself and the rest is kept. ToJson and FromJson have to spell every member name
 * alike, because a name changed on one side only is read back as missing.
 */
#include "cashout/CashOutTasks.h"

#include <fmt/format.h>

#include "cashout/PayChannel.h"
#include "core/runtime/LogUtil.h"
#include "core/save/RecordFields.h"
#include "engine/base/JsonReader.h"

using Json = nlohmann::ordered_json;

namespace {

constexpr size_t kChannelCount = static_cast<size_t>(PayChannel::Count);

Json OrdersToJson(const std::vector<CashOutTaskData>& tasks) {
  Json out = Json::array();
  for (const CashOutTaskData& task : tasks) out.push_back(task.ToJson());
  return out;
}

Json AccountsToJson(const std::vector<std::string>& accounts) {
  Json out = Json::array();
  for (const std::string& account : accounts) out.push_back(account);
  return out;
}

void LogUnreadable(const char* name, const std::string& problem) {
  LogUtil::Error(fmt::format("CashOutTask: member {} {}; its default is used", name, problem));
}

template <class T>
void ReadScalar(const Json& json, const char* name, T& field) {
  auto it = json.find(name);
  std::string problem = it == json.end() ? "is missing" : record_fields::ReadValue(*it, field);
  if (!problem.empty()) LogUnreadable(name, problem);
}

void ReadOrders(const Json& json, const char* name, std::vector<CashOutTaskData>& out) {
  auto it = json.find(name);
  if (it == json.end() || !it->is_array()) {
    LogUnreadable(name, "is not a list");
    return;
  }
  // An order that cannot be read is skipped, not replaced, so later orders move forward: with the
  // second of three left out, the third lands at index 1.
  for (const Json& item : *it)
    if (auto task = CashOutTaskData::FromJson(item)) out.push_back(std::move(*task));
}

void ReadAccounts(const Json& json, std::vector<std::string>& out) {
  auto it = json.find("CashOutInfos");
  if (it != json.end() && it->is_array()) {
    // A non-string entry becomes an empty text because the position is the channel; dropping entry
    // 3 would give Paytm the account stored for Yandex at 4.
    for (const Json& item : *it) out.push_back(item.is_string() ? item.get<std::string>() : "");
  } else {
    LogUnreadable("CashOutInfos", "is not a list");
  }
  // Runs for a missing list too, which gives 26 empty accounts; a list of 20 gains six empty ones,
  // a list of 30 loses its last four.
  out.resize(kChannelCount);
}

}  // namespace

std::vector<CashOutTaskData>& CashOutTasks::TasksOf(CashOutKind kind) {
  switch (kind) {
    case CashOutKind::Gold:
      return GoldTasks;
    case CashOutKind::Amazon:
      return AmazonTasks;
    case CashOutKind::Cash:
      break;
  }
  return CashTasks;
}

const std::vector<CashOutTaskData>& CashOutTasks::TasksOf(CashOutKind kind) const {
  // Casting const away is sound because the other overload only selects a member and writes
  // nothing; the caller still gets a const reference.
  return const_cast<CashOutTasks*>(this)->TasksOf(kind);
}

Json CashOutTasks::ToJson() const {
  Json out = Json::object();
  out.emplace("WatchAdTimesOutNewPlayerAmazon",
              record_fields::ToJsonValue(WatchAdTimesOutNewPlayerAmazon));
  out.emplace("WatchAdTimesOutNewPlayerCash",
              record_fields::ToJsonValue(WatchAdTimesOutNewPlayerCash));
  out.emplace("CashOutInfos", AccountsToJson(CashOutInfos));
  out.emplace("CurCashCashOutType", record_fields::ToJsonValue(CurCashCashOutType));
  out.emplace("NewPlayerActiveEndTime", record_fields::ToJsonValue(NewPlayerActiveEndTime));
  out.emplace("CashTasks", OrdersToJson(CashTasks));
  out.emplace("AmazonTasks", OrdersToJson(AmazonTasks));
  out.emplace("GoldTasks", OrdersToJson(GoldTasks));
  return out;
}

std::optional<CashOutTasks> CashOutTasks::FromJson(const Json& json) {
  if (!json.is_object()) {
    LogUtil::Error("CashOutTask: the stored record is not a JSON object but " +
                   engine::JsonReader::Excerpt(json));
    return std::nullopt;
  }
  CashOutTasks data;
  ReadScalar(json, "WatchAdTimesOutNewPlayerAmazon", data.WatchAdTimesOutNewPlayerAmazon);
  ReadScalar(json, "WatchAdTimesOutNewPlayerCash", data.WatchAdTimesOutNewPlayerCash);
  ReadAccounts(json, data.CashOutInfos);
  ReadScalar(json, "CurCashCashOutType", data.CurCashCashOutType);
  // The channel has to be -1 (none bound) or 0 to 25; 26 is PayChannel::Count and is refused like
  // any larger number.
  if (data.CurCashCashOutType < -1 || data.CurCashCashOutType >= static_cast<int>(kChannelCount)) {
    LogUnreadable("CurCashCashOutType",
                  fmt::format("names no channel ({})", data.CurCashCashOutType));
    data.CurCashCashOutType = -1;
  }
  ReadScalar(json, "NewPlayerActiveEndTime", data.NewPlayerActiveEndTime);
  ReadOrders(json, "CashTasks", data.CashTasks);
  ReadOrders(json, "AmazonTasks", data.AmazonTasks);
  ReadOrders(json, "GoldTasks", data.GoldTasks);
  return data;
}
