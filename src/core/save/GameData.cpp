#include "core/save/GameData.h"

#include <fmt/format.h>

#include <limits>

#include "core/controller/GameConst.h"
#include "core/runtime/InvariantDateTime.h"
#include "core/runtime/LogUtil.h"

using Json = nlohmann::ordered_json;

namespace {

// Calls visit(name, field) for every stored field, in declaration order.
template <class Data, class Visitor>
void ForEachField(Data& d, Visitor&& visit) {
  visit("RegisterTime", d.RegisterTime);
  visit("LastLoginTime", d.LastLoginTime);
  visit("LastRefreshDataTime", d.LastRefreshDataTime);
  visit("ADID", d.ADID);
  visit("WatchAdTimes", d.WatchAdTimes);
  visit("PlayGameTimes", d.PlayGameTimes);
  visit("LoginDay", d.LoginDay);
  visit("GroupId", d.GroupId);
  visit("GetMoreKeysTimes", d.GetMoreKeysTimes);
  visit("Key", d.Key);
  visit("TotalOpenBoxTimes", d.TotalOpenBoxTimes);
  visit("PlayWheelTimes", d.PlayWheelTimes);
  visit("Gold", d.Gold);
  visit("Amazon", d.Amazon);
  visit("Cash", d.Cash);
  visit("Gem", d.Gem);
  visit("FirstGetCash", d.FirstGetCash);
  visit("FirstGetAmazon", d.FirstGetAmazon);
  visit("GiveawaysToken", d.GiveawaysToken);
  visit("GiveawaysFirstGet", d.GiveawaysFirstGet);
  visit("GiveawaysRefreshTime", d.GiveawaysRefreshTime);
  visit("FragmentNums", d.FragmentNums);
  visit("GiveawaysPlayCount", d.GiveawaysPlayCount);
  visit("SendOpenBoxTimes", d.SendOpenBoxTimes);
  visit("WheelPlayCount", d.WheelPlayCount);
  visit("OpenGiftBoxTimes", d.OpenGiftBoxTimes);
  visit("GetGiftTimes", d.GetGiftTimes);
  visit("UseItemCount", d.UseItemCount);
  visit("HasFbReward", d.HasFbReward);
  visit("CurHammerPropsNum", d.CurHammerPropsNum);
  visit("CurResetPropsNum", d.CurResetPropsNum);
  visit("CurRemovePropsNum", d.CurRemovePropsNum);
  visit("CurBrushPropsNum", d.CurBrushPropsNum);
  visit("SaveStarData", d.SaveStarData);
  visit("IsGameGuide", d.IsGameGuide);
  visit("CurLevel", d.CurLevel);
  visit("CurScore", d.CurScore);
  visit("TotalScore", d.TotalScore);
  visit("CurResurgenceTimes", d.CurResurgenceTimes);
  visit("StarCount", d.StarCount);
  visit("TotalStar", d.TotalStar);
  visit("GuideStep", d.GuideStep);
  visit("GameCurScore", d.GameCurScore);
  visit("ClearUpTimes", d.ClearUpTimes);
  visit("NewPlayerSteps", d.NewPlayerSteps);
  visit("GameCurMergeMaxNum", d.GameCurMergeMaxNum);
  visit("GameCurMergeCount", d.GameCurMergeCount);
  visit("GameCurScoreGift", d.GameCurScoreGift);
  visit("GameIsCanContinue", d.GameIsCanContinue);
  visit("Hammer", d.Hammer);
  visit("NewPlayerActiveEndTime", d.NewPlayerActiveEndTime);
  visit("oldGoldTemp", d.oldGoldTemp);
  visit("oldCashTemp", d.oldCashTemp);
  visit("oldScoreAllTemp", d.oldScoreAllTemp);
  visit("GameAllScore", d.GameAllScore);
  visit("GameBestScore", d.GameBestScore);
  visit("LastWheelGrade", d.LastWheelGrade);
  visit("ShowIV", d.ShowIV);
  visit("MoveStep", d.MoveStep);
  visit("PropPlus", d.PropPlus);
  visit("PropDelete", d.PropDelete);
  visit("GetGemTimesOutNewPlayerCash", d.GetGemTimesOutNewPlayerCash);
  visit("HasReceiveSignReward", d.HasReceiveSignReward);
  visit("HasShowSignReward", d.HasShowSignReward);
  visit("SignIndex", d.SignIndex);
  visit("CashOutBindIndex", d.CashOutBindIndex);
  visit("GemRewardIndex", d.GemRewardIndex);
}

Json ToJsonValue(int value) {
  return value;
}
Json ToJsonValue(bool value) {
  return value;
}
Json ToJsonValue(const std::string& value) {
  return value;
}
Json ToJsonValue(const engine::DateTime& value) {
  return InvariantDateTime::Format(value);
}
Json ToJsonValue(const std::vector<bool>& value) {
  return value;
}
Json ToJsonValue(const std::vector<int>& value) {
  return value;
}
Json ToJsonValue(const SaveStarInfo& cell) {
  return Json{{"r", cell.r}, {"c", cell.c}, {"ColorIndex", cell.ColorIndex}};
}
Json ToJsonValue(const std::vector<SaveStarInfo>& cells) {
  Json out = Json::array();
  for (const SaveStarInfo& cell : cells) out.push_back(ToJsonValue(cell));
  return out;
}

// Each reader leaves the field untouched and answers false when the JSON has another type.
bool ReadValue(const Json& j, int& out) {
  if (!j.is_number_integer()) return false;
  if (j.is_number_unsigned()) {
    auto value = j.get<uint64_t>();
    if (value > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
    out = static_cast<int>(value);
    return true;
  }
  auto value = j.get<int64_t>();
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
    return false;
  out = static_cast<int>(value);
  return true;
}

bool ReadValue(const Json& j, bool& out) {
  if (!j.is_boolean()) return false;
  out = j.get<bool>();
  return true;
}

bool ReadValue(const Json& j, std::string& out) {
  if (!j.is_string()) return false;
  out = j.get<std::string>();
  return true;
}

bool ReadValue(const Json& j, engine::DateTime& out) {
  if (!j.is_string()) return false;
  auto time = InvariantDateTime::Parse(j.get_ref<const std::string&>());
  if (!time) return false;
  out = *time;
  return true;
}

bool ReadValue(const Json& j, SaveStarInfo& out) {
  if (!j.is_object()) return false;
  SaveStarInfo cell;
  for (auto [name, field] : {std::pair{"r", &cell.r}, std::pair{"c", &cell.c},
                             std::pair{"ColorIndex", &cell.ColorIndex}}) {
    auto it = j.find(name);
    if (it != j.end() && !ReadValue(*it, *field)) return false;
  }
  out = cell;
  return true;
}

// A list is taken only when every entry has the right type.
template <class T>
bool ReadValue(const Json& j, std::vector<T>& out) {
  if (!j.is_array()) return false;
  std::vector<T> items;
  items.reserve(j.size());
  for (const Json& entry : j) {
    T item{};
    if (!ReadValue(entry, item)) return false;
    items.push_back(item);
  }
  out = std::move(items);
  return true;
}

template <class T>
void FitToPrizeTypes(const char* name, std::vector<T>& list) {
  if (list.size() == static_cast<size_t>(kPrizeTypeCount)) return;
  LogUtil::Warning(fmt::format("GameData: {} has {} entries instead of {}; resized", name,
                               list.size(), kPrizeTypeCount));
  list.resize(kPrizeTypeCount, T{});
}

}  // namespace

GameData GameData::CreateNew(const DateTime& now, int newPlayerActiveSeconds, std::string groupId) {
  GameData d;
  d.RegisterTime = now;
  d.LastLoginTime = now;
  d.LastRefreshDataTime = now;
  d.LoginDay = 1;
  d.GroupId = std::move(groupId);
  d.GiveawaysToken = 1;
  d.GiveawaysRefreshTime = now.AddSeconds(GameConst::GiveawaysRefreshInterval);
  d.CurHammerPropsNum = 5;
  d.CurResetPropsNum = 5;
  d.CurRemovePropsNum = 5;
  d.CurBrushPropsNum = 5;
  d.CurLevel = 1;
  d.Hammer = 1;
  d.NewPlayerActiveEndTime = now.AddSeconds(newPlayerActiveSeconds);
  d.PropPlus = 1;
  d.PropDelete = 1;
  return d;
}

nlohmann::ordered_json GameData::ToJson() const {
  Json out = Json::object();
  ForEachField(*this, [&out](const char* name, const auto& field) {
    out.emplace(name, ToJsonValue(field));
  });
  return out;
}

std::optional<GameData> GameData::FromJson(const nlohmann::ordered_json& json) {
  if (!json.is_object()) {
    LogUtil::Error(
        fmt::format("GameData: the stored record is not a JSON object: {:.80}", json.dump()));
    return std::nullopt;
  }
  GameData d;
  ForEachField(d, [&json](const char* name, auto& field) {
    auto it = json.find(name);
    if (it == json.end() || ReadValue(*it, field)) return;
    LogUtil::Error(fmt::format("GameData: member {} has the wrong type, kept the default: {:.80}",
                               name, it->dump()));
  });
  FitToPrizeTypes("GiveawaysFirstGet", d.GiveawaysFirstGet);
  FitToPrizeTypes("FragmentNums", d.FragmentNums);
  return d;
}
