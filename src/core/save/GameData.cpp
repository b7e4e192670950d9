/*
 * Converts the player record to and from one JSON object and builds the record of a new player.
 * ForEachField is the single list of stored members, walked by both ToJson and Read, so a field
 * left out of it would be neither saved nor loaded. For each field, overload resolution picks the
 * ToJsonValue or ReadValue for its type, from record_fields or from the helpers here. Read takes
 * an empty string from ReadValue as success and any other text as the description of a problem for
 * the log.
 */
#include "core/save/GameData.h"

#include <fmt/format.h>

#include "core/controller/GameConst.h"
#include "core/runtime/LogUtil.h"
#include "core/save/RecordFields.h"
#include "engine/base/JsonReader.h"

using Json = nlohmann::ordered_json;

namespace {

// Calls visit(name, field) for every stored field, in declaration order.
template <class Data, class Visitor>
void ForEachField(Data& d, Visitor&& visit) {
  // Each name is the member's key in the stored JSON. Under a changed name, the value in an
  // existing record is no longer found and the field silently reads as its default. A new field
  // needs a line here, and its type needs both a ToJsonValue and a ReadValue overload. Data is a
  // const record when writing and a mutable one when reading.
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
  // A record without this member reads as 12, not 0.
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
  // A record without this member reads as -1, which NewPlayerActivity takes as no account bound; 0
  // would already end the activity.
  visit("CashOutBindIndex", d.CashOutBindIndex);
  visit("GemRewardIndex", d.GemRewardIndex);
}

using record_fields::ReadValue;
using record_fields::ToJsonValue;

// The JSON library turns a vector of plain values into an array by itself; only the board cells
// need code per entry.
Json ToJsonValue(const std::vector<bool>& value) {
  return value;
}
Json ToJsonValue(const std::vector<int>& value) {
  return value;
}
// These member names must match the ones ReadValue looks up for a cell below.
Json ToJsonValue(const SaveStarInfo& cell) {
  return Json{{"r", cell.r}, {"c", cell.c}, {"ColorIndex", cell.ColorIndex}};
}
Json ToJsonValue(const std::vector<SaveStarInfo>& cells) {
  // Starting from an array makes an empty board write as [], which the list reader accepts; a
  // default Json is null, which it rejects.
  Json out = Json::array();
  for (const SaveStarInfo& cell : cells) out.push_back(ToJsonValue(cell));
  return out;
}

// Like the readers of record_fields, for the board cells and the lists of a record.
std::string ReadValue(const Json& j, SaveStarInfo& out) {
  if (!j.is_object()) return "has the wrong type (an object is expected)";
  // Filled apart from `out`, so a cell with one bad member leaves `out` unchanged.
  SaveStarInfo cell;
  for (auto [name, field] : {std::pair{"r", &cell.r}, std::pair{"c", &cell.c},
                             std::pair{"ColorIndex", &cell.ColorIndex}}) {
    auto it = j.find(name);
    // A missing member is no error: it keeps the value of a fresh SaveStarInfo.
    if (it == j.end()) continue;
    // Problem texts nest into one sentence. In the log, a bad cell reads like "member SaveStarData
    // has an entry 3 that has a member r that ...", with the innermost reason at the end.
    if (std::string problem = ReadValue(*it, *field); !problem.empty())
      return fmt::format("has a member {} that {}", name, problem);
  }
  out = cell;
  return "";
}

// A list is taken only when every entry can be read.
template <class T>
std::string ReadValue(const Json& j, std::vector<T>& out) {
  if (!j.is_array()) return "has the wrong type (a list is expected)";
  std::vector<T> items;
  items.reserve(j.size());
  for (const Json& entry : j) {
    // A separate variable is needed because the elements of a vector<bool> cannot be bound to a
    // bool&.
    T item{};
    // items.size() is the zero-based index of the entry being read, since each earlier one has
    // been appended.
    if (std::string problem = ReadValue(entry, item); !problem.empty())
      return fmt::format("has an entry {} that {}", items.size(), problem);
    items.push_back(item);
  }
  out = std::move(items);
  return "";
}

// The advertising id is the player's; its stored value never goes into the log.
bool IsPrivate(std::string_view member) {
  return member == "ADID";
}

// Brings a prize list to the fixed length that indexing by prize type relies on. Entries are added
// or cut at the end, so those that remain keep their index: a list of counts two entries short
// keeps its values and gains two zeros. Either way the name goes into `reset`.
template <class T>
void FitToPrizeTypes(const char* name, std::vector<T>& list, std::vector<std::string>& reset) {
  if (list.size() == static_cast<size_t>(kPrizeTypeCount)) return;
  LogUtil::Error(fmt::format("GameData: {} has {} entries instead of {}; resized", name,
                             list.size(), kPrizeTypeCount));
  list.resize(kPrizeTypeCount, T{});
  reset.emplace_back(name);
}

}  // namespace

// Sets only what differs from the member initialisers; every other field keeps its default. All
// times derive from the one `now`, so the three stamps are equal and both end times are offsets
// from the same moment.
GameData GameData::CreateNew(const DateTime& now, int newPlayerActiveSeconds, std::string groupId) {
  GameData d;
  d.RegisterTime = now;
  d.LastLoginTime = now;
  d.LastRefreshDataTime = now;
  // The day of the first start counts as day 1, while the default for a record read from JSON is
  // 0.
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
  // ordered_json keeps insertion order, so the members are written in the order of the walk.
  ForEachField(*this, [&out](const char* name, const auto& field) {
    out.emplace(name, ToJsonValue(field));
  });
  return out;
}

std::optional<GameData> GameData::Read(const nlohmann::ordered_json& json,
                                       std::vector<std::string>& reset) {
  if (!json.is_object()) {
    LogUtil::Error("GameData: the stored record is not a JSON object but " +
                   engine::JsonReader::Excerpt(json));
    return std::nullopt;
  }
  GameData d;
  ForEachField(d, [&json, &reset](const char* name, auto& field) {
    auto it = json.find(name);
    // An absent member is neither logged nor added to `reset`, so a record saved before a field
    // existed loads quietly with the default.
    if (it == json.end()) return;
    std::string problem = ReadValue(*it, field);
    if (problem.empty()) return;
    // The excerpt helps to find a bad value in the log, but is left out for a private member,
    // where only the name and the problem appear.
    std::string value = IsPrivate(name) ? "" : " (" + engine::JsonReader::Excerpt(*it) + ")";
    LogUtil::Error(
        fmt::format("GameData: member {} {}{}; the default is kept", name, problem, value));
    reset.emplace_back(name);
  });
  // Runs after the walk, when the lists have their stored contents. A list that was absent or
  // unreadable still has its default of the right length, so it passes here and is not reported
  // twice.
  FitToPrizeTypes("GiveawaysFirstGet", d.GiveawaysFirstGet, reset);
  FitToPrizeTypes("FragmentNums", d.FragmentNums, reset);
  return d;
}

// The names in `reset` are dropped here, but Read has still logged each problem.
std::optional<GameData> GameData::FromJson(const nlohmann::ordered_json& json) {
  std::vector<std::string> reset;
  return Read(json, reset);
}
