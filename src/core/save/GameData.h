#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/save/SaveStarInfo.h"
#include "engine/base/DateTime.h"
#include "rewards/RewardType.h"

// The whole saved state of the player, stored as one JSON object whose members are the fields
// below, named as the fields and in this order. The member initialisers are the defaults of a
// record read from JSON; a new player's record is made by CreateNew.
class GameData {
 public:
  using DateTime = engine::DateTime;

  // The date-time of a record that has none: 01/01/0001 00:00:00.
  static DateTime UnsetTime() { return DateTime::FromFields(1, 1, 1); }

  DateTime RegisterTime = UnsetTime();
  DateTime LastLoginTime = UnsetTime();
  DateTime LastRefreshDataTime = UnsetTime();
  std::string ADID;
  int WatchAdTimes = 0;
  int PlayGameTimes = 0;
  int LoginDay = 0;
  std::string GroupId;
  int GetMoreKeysTimes = 0;
  int Key = 0;
  int TotalOpenBoxTimes = 0;
  int PlayWheelTimes = 0;
  int Gold = 0;
  int Amazon = 0;
  int Cash = 0;
  int Gem = 0;
  bool FirstGetCash = false;
  bool FirstGetAmazon = false;
  int GiveawaysToken = 0;
  // Per prize type, Macbook (index 0) to CashCard (index 10). Always kPrizeTypeCount entries:
  // a stored record without them, or with another length, is given them when read.
  std::vector<bool> GiveawaysFirstGet = std::vector<bool>(kPrizeTypeCount, false);
  DateTime GiveawaysRefreshTime = UnsetTime();
  // Fragments held per prize type (index FragmentIndex(type)); kPrizeTypeCount entries as above.
  std::vector<int> FragmentNums = std::vector<int>(kPrizeTypeCount, 0);
  int GiveawaysPlayCount = 0;
  int SendOpenBoxTimes = 0;
  int WheelPlayCount = 0;
  int OpenGiftBoxTimes = 0;
  int GetGiftTimes = 0;
  int UseItemCount = 0;
  bool HasFbReward = false;
  int CurHammerPropsNum = 0;
  int CurResetPropsNum = 0;
  int CurRemovePropsNum = 0;
  int CurBrushPropsNum = 0;
  std::vector<SaveStarInfo> SaveStarData;
  bool IsGameGuide = false;
  int CurLevel = 0;
  int CurScore = 0;
  int TotalScore = 0;
  int CurResurgenceTimes = 0;
  int StarCount = 0;
  int TotalStar = 0;
  int GuideStep = 0;
  int GameCurScore = 0;
  int ClearUpTimes = 0;
  int NewPlayerSteps = 12;
  int GameCurMergeMaxNum = 0;
  int GameCurMergeCount = 0;
  int GameCurScoreGift = 0;
  bool GameIsCanContinue = false;
  int Hammer = 0;
  DateTime NewPlayerActiveEndTime = UnsetTime();
  int oldGoldTemp = 0;
  int oldCashTemp = 0;
  int oldScoreAllTemp = 0;
  int GameAllScore = 0;
  int GameBestScore = 0;
  int LastWheelGrade = 0;
  bool ShowIV = false;
  int MoveStep = 0;
  int PropPlus = 0;
  int PropDelete = 0;
  int GetGemTimesOutNewPlayerCash = 0;
  bool HasReceiveSignReward = false;
  bool HasShowSignReward = false;
  int SignIndex = 0;
  int CashOutBindIndex = -1;
  int GemRewardIndex = 0;

  // A first start's record at `now`: the new-player activity lasts `newPlayerActiveSeconds`.
  static GameData CreateNew(const DateTime& now, int newPlayerActiveSeconds, std::string groupId);

  nlohmann::ordered_json ToJson() const;
  // Starts from the defaults above; each member present overwrites its field. A member that
  // cannot be read (wrong type, a number out of range, a date-time of another form) is logged
  // and its field keeps the default; its name is added to `reset`, as is a prize list that had to
  // be resized. Nothing (logged) when the JSON is not an object.
  static std::optional<GameData> Read(const nlohmann::ordered_json& json,
                                      std::vector<std::string>& reset);
  // Read, for callers that need not know which fields were reset.
  static std::optional<GameData> FromJson(const nlohmann::ordered_json& json);

  bool operator==(const GameData&) const = default;
};
