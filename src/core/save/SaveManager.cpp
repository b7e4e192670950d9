/*
 * Keeps one player record in memory and mirrors it to the key-value store. Load fills Data from
 * the stored text or from a new record; game code then changes Data, through AddReward or
 * directly, and Tick compares it with saved_, the copy last known to be stored, to decide whether
 * to write. Save puts the record and the cash-out orders in the store before one flush. Most
 * methods do nothing while Data is null, but the private helpers for keys, change checks and the
 * giveaways reset rely on their callers having checked it.
 */
#include "core/save/SaveManager.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/controller/CashOutLink.h"
#include "core/controller/MainController.h"
#include "core/device/GameUtil.h"
#include "core/effects/FlyIconManager.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/LogUtil.h"
#include "core/runtime/Messages.h"
#include "core/runtime/TimeFormat.h"
#include "core/save/PrefsUtil.h"
#include "core/tables/records/NewPlayerActive_Record.h"
#include "core/tables/records/UserGroup_Record.h"
#include "core/text/LanguageManager.h"
#include "engine/Engine.h"

namespace {

// Balances stop at the limits of the stored 32-bit ints: a huge win must not turn into a debt.
void Add(int& balance, int amount) {
  // The sum is made in 64 bits, where two ints cannot overflow, and only then clamped: 2147483600
  // + 100 gives 2147483647.
  balance = static_cast<int>(std::clamp<int64_t>(
      int64_t{balance} + amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The fragment counter of a prize type; null (logged) when the list is too short for it.
int* FragmentCount(GameData& data, RewardType prize) {
  // The pointer leads into the list itself, so it is meant for use at once, before anything can
  // resize FragmentNums.
  size_t index = static_cast<size_t>(FragmentIndex(prize));
  if (index < data.FragmentNums.size()) return &data.FragmentNums[index];
  LogUtil::Error(fmt::format("SaveManager: FragmentNums has no entry {}", index));
  return nullptr;
}

}  // namespace

std::string SaveManager::UnreadableBackupKey(const engine::DateTime& now) {
  return UnreadableBackupKey(saveKey, now);
}

std::string SaveManager::UnreadableBackupKey(const std::string& key, const engine::DateTime& now) {
  // Zero padding gives the time a fixed width of fourteen digits, so the backups of one key sort
  // by time.
  return fmt::format("{}_unreadable_{:04}{:02}{:02}{:02}{:02}{:02}", key, now.year(), now.month(),
                     now.day(), now.hour(), now.minute(), now.second());
}

void SaveManager::Load() {
  // An absent record and an unreadable one both end in a new record. The Save below also flushes
  // the backup text that LoadStoredRecord set aside for an unreadable one.
  if (PrefsUtil::HasKey(saveKey) && LoadStoredRecord()) return;
  Data = std::make_unique<GameData>(CreateNewRecord());
  Save();
}

// A record with fields that had to be reset is used, but its text is kept first: the next save
// overwrites the stored record.
bool SaveManager::LoadStoredRecord() {
  auto json = PrefsUtil::GetJson(saveKey);
  std::vector<std::string> reset;
  // Text that does not parse and JSON that gives no record both leave stored empty and share the
  // branch below. Fields that had to fall back to defaults are listed in reset.
  auto stored = json ? GameData::Read(*json, reset) : std::nullopt;
  if (!stored) {
    std::string backupKey = BackUpStoredText();
    LogUtil::Error(
        fmt::format("SaveManager: the stored record cannot be read; it is kept under "
                    "\"{}\" and a new record starts",
                    backupKey));
    return false;
  }
  if (!reset.empty()) {
    std::string backupKey = BackUpStoredText();
    // Flushed here because this path returns true, and Load then skips its own Save.
    PrefsUtil::Save();
    LogUtil::Error(fmt::format(
        "SaveManager: the stored record had fields reset to their defaults ({}); the stored text "
        "is kept under \"{}\"",
        fmt::join(reset, ", "), backupKey));
  }
  // Copied before the record is moved from and before the login time changes. Data then differs
  // from saved_, so the first change check writes the new login time and any reset fields.
  saved_ = *stored;
  Data = std::make_unique<GameData>(std::move(*stored));
  Data->LastLoginTime = TimeFormat::Now();
  MoveGiveawaysResetOntoGrid();
  return true;
}

std::string SaveManager::BackUpStoredText() {
  std::string backupKey = UnreadableBackupKey(TimeFormat::Now());
  PrefsUtil::SetString(backupKey, PrefsUtil::GetString(saveKey));
  return backupKey;
}

// Keeps the reset moments on the eight-day grid of the first one, however long the game was away.
void SaveManager::MoveGiveawaysResetOntoGrid() {
  if (!TimeFormat::IsPast(Data->GiveawaysRefreshTime)) return;
  int64_t since = TimeFormat::SecondsSince(Data->GiveawaysRefreshTime);
  int64_t interval = GameConst::GiveawaysRefreshInterval;
  // With an interval of 8 days and a reset moment 19 days ago, 19 % 8 = 3, so the next one is 8 -
  // 3 = 5 days from now, 24 days after the old one. An exact multiple gives a full interval.
  // Several missed resets clear the fragments once.
  Data->GiveawaysRefreshTime =
      TimeFormat::Now().AddSeconds(static_cast<double>(interval - since % interval));
  ResetFragments();
}

GameData SaveManager::CreateNewRecord() {
  return GameData::CreateNew(TimeFormat::Now(), NewPlayerActiveSeconds(), ChooseGroupId());
}

// Rows that list the player's country win, with an even draw among them that ignores their
// weights. When no row lists it, all rows take part in a draw by weight.
std::string SaveManager::ChooseGroupId() {
  auto rows = MainController::GetConfigRows<UserGroup_Record>();
  if (!rows || rows->empty()) {
    LogUtil::Error("SaveManager: the UserGroup sheet has no row; the new record has no GroupId");
    return "";
  }
  const std::string& country = LanguageManager::Instance().CountryCode();
  std::vector<const UserGroup_Record*> ofCountry;
  for (const UserGroup_Record* row : *rows) {
    const auto& codes = row->Country();
    if (std::find(codes.begin(), codes.end(), country) != codes.end()) ofCountry.push_back(row);
  }
  if (!ofCountry.empty()) {
    // The pick indexes ofCountry directly, so this relies on Range leaving out its upper bound.
    int pick = engine::Engine::Current().random().Range(0, static_cast<int>(ofCountry.size()));
    return ofCountry[static_cast<size_t>(pick)]->GroupId();
  }
  // One weight per row in the same order, so that the drawn index is also the row's index.
  std::vector<int> weights;
  for (const UserGroup_Record* row : *rows) weights.push_back(row->Weight());
  return (*rows)[static_cast<size_t>(GameUtil::WeightedRandomIndex(weights))]->GroupId();
}

int SaveManager::NewPlayerActiveSeconds() {
  auto rows = MainController::GetConfigRows<NewPlayerActive_Record>();
  if (!rows || rows->empty()) {
    LogUtil::Error("SaveManager: the NewPlayerActive sheet has no row; the activity ends at once");
    return 0;
  }
  // Only the first row counts; further rows of the sheet have no effect here.
  return rows->front()->ActiveDur();
}

// The cash-out orders go into the same store transaction as the record: an order and the balance
// it took from are never stored apart.
void SaveManager::Save() {
  if (!Data) return;
  PrefsUtil::SetObject(saveKey, *Data);
  saved_ = *Data;
  CashOutLink::Get().StageOrders();
  PrefsUtil::Save();
}

void SaveManager::Tick(float dt) {
  if (!Data) return;
  // Tested on each frame, but DailyRefresh stamps the current time, so the test fails again until
  // the calendar day changes.
  if (TimeFormat::IsOtherDay(Data->LastRefreshDataTime)) DailyRefresh();
  sinceChangeCheck_ += dt;
  if (sinceChangeCheck_ < kAutoSaveInterval) return;
  // Set to zero rather than reduced by the interval: after one long frame a single check runs, not
  // a series to catch up.
  sinceChangeCheck_ = 0.f;
  SaveIfChanged();
}

// Comparing the whole record catches every change, also the fields game code writes directly.
void SaveManager::SaveIfChanged() {
  // Staged before the comparison, so changed orders are noticed even when the record is the same.
  // In that case a flush is enough and the record's JSON is not built again.
  bool ordersChanged = CashOutLink::Get().StageOrders();
  if (saved_ != *Data) {
    Save();
  } else if (ordersChanged) {
    PrefsUtil::Save();
  }
}

void SaveManager::DailyRefresh() {
  if (!Data) return;
  Data->LastRefreshDataTime = TimeFormat::Now();
  // Tops up from 0 to 1 only. Unused tokens stay as they are and do not pile up from day to day.
  if (Data->GiveawaysToken == 0) {
    Data->GiveawaysToken = 1;
    EventCenter::SendNew<GiveawaysTokenChangedMsg>();
  }
  ++Data->LoginDay;
  Data->HasReceiveSignReward = false;
  // Sent last, when the record already holds the new day's values.
  EventCenter::SendNew<DailyRefreshMsg>();
}

void SaveManager::ResetFragments() {
  if (!Data) return;
  std::fill(Data->FragmentNums.begin(), Data->FragmentNums.end(), 0);
  EventCenter::SendNew<FragmentChangedMsg>();
}

void SaveManager::OnAdWatched() {
  if (!Data) return;
  // Raised first, so that the count already includes this ad when CashOutLink is told.
  ++Data->WatchAdTimes;
  CashOutLink::Get().OnAdWatched();
}

int SaveManager::GetBalance(RewardType type) const {
  if (!Data) return 0;
  switch (type) {
    case RewardType::Gold:
      return Data->Gold;
    case RewardType::Cash:
      return Data->Cash;
    case RewardType::Key:
      return Data->Key;
    case RewardType::Amazon:
      return Data->Amazon;
    case RewardType::Gem:
      return Data->Gem;
    default:
      break;
  }
  // Prize types are recognised by IsPrizeType instead of having cases of their own, and their
  // count lives in FragmentNums.
  if (!IsPrizeType(type)) return 0;
  const int* count = FragmentCount(*Data, type);
  return count ? *count : 0;
}

void SaveManager::AddReward(RewardType type, int amount, bool updateText) {
  if (!Data) {
    LogUtil::Error("SaveManager: AddReward before the record is loaded");
    return;
  }
  GameData& d = *Data;
  // Fragments are handled ahead of the switch, and their message goes out whatever updateText
  // says.
  if (IsPrizeType(type)) {
    if (int* count = FragmentCount(d, type)) Add(*count, amount);
    EventCenter::SendNew<FragmentChangedMsg>();
    return;
  }
  switch (type) {
    case RewardType::Gold:
      Add(d.Gold, amount);
      // The task check follows the credit so that it runs against the new balance; cash and Amazon
      // keep the same order.
      CashOutLink::Get().CheckGoldTasks();
      if (updateText) EventCenter::SendNew<GoldChangedMsg>();
      break;
    case RewardType::Cash:
      Add(d.Cash, amount);
      CashOutLink::Get().CheckCashTasks();
      if (updateText) EventCenter::SendNew<CashChangedMsg>();
      break;
    case RewardType::Key:
      AddKeys(amount, updateText);
      break;
    case RewardType::Amazon:
      Add(d.Amazon, amount);
      CashOutLink::Get().CheckAmazonTasks();
      if (updateText) EventCenter::SendNew<AmazonChangedMsg>();
      if (!d.FirstGetAmazon) EventCenter::Send(ShowCashOutGuideMsg{GuideType::Cashout_Amazon});
      break;
    case RewardType::Gem:
      Add(d.Gem, amount);
      break;
    case RewardType::HammerProp:
      Add(d.CurHammerPropsNum, amount);
      if (updateText) EventCenter::SendNew<HammerChangedMsg>();
      break;
    case RewardType::ResetProp:
      Add(d.CurResetPropsNum, amount);
      if (updateText) EventCenter::SendNew<ResetPropChangedMsg>();
      break;
    case RewardType::RemoveProp:
      Add(d.CurRemovePropsNum, amount);
      if (updateText) EventCenter::SendNew<RemovePropChangedMsg>();
      break;
    case RewardType::BrushProp:
      Add(d.CurBrushPropsNum, amount);
      if (updateText) EventCenter::SendNew<BrushPropChangedMsg>();
      break;
    case RewardType::Score: {
      // The message carries the total before and after. With a total of 100 and an amount of 30 it
      // holds 100 and 130.
      int before = d.TotalScore;
      Add(d.CurScore, amount);
      Add(d.TotalScore, amount);
      if (updateText) EventCenter::Send(ScoreChangedMsg{before, d.TotalScore});
      break;
    }
    case RewardType::Hammer:
      Add(d.Hammer, amount);
      if (updateText) EventCenter::SendNew<HammerChangedMsg>();
      break;
    case RewardType::GameAllScore:
      Add(d.GameAllScore, amount);
      break;
    case RewardType::PropPlus:
      Add(d.PropPlus, amount);
      if (updateText) EventCenter::SendNew<PropCountChangedMsg>();
      break;
    case RewardType::PropDelete:
      Add(d.PropDelete, amount);
      if (updateText) EventCenter::SendNew<PropCountChangedMsg>();
      break;
    default:  // Empty, Giveaways, Rate: nothing is credited.
      break;
  }
}

void SaveManager::AddKeys(int amount, bool updateText) {
  int before = Data->Key;
  // A gain is clamped to 3: 2 keys plus 5 give 3. A gain on a balance already above 2 is skipped,
  // so a stored 5 is not cut down by it, while a payment of 1 from 5 clamps to 3. Paying more than
  // there is stops at 0, and the message goes out only when the number really changed.
  if (amount <= 0 || before <= 2)
    Data->Key = static_cast<int>(std::clamp<int64_t>(int64_t{before} + amount, 0, 3));
  if (Data->Key != before && updateText) EventCenter::SendNew<KeyChangedMsg>();
}

void SaveManager::AddRewardWithFly(RewardType type, int amount, engine::Vec2 from) {
  // The landing sends the balance message; without a flight it goes out at once, so the counter
  // still shows the new balance.
  bool flying = FliesToItsCounter(type) && FlyIconManager::Instance().FlyReward(type, amount, from);
  AddReward(type, amount, !flying);
}

bool SaveManager::FliesToItsCounter(RewardType type) {
  switch (type) {
    case RewardType::Gold:
    case RewardType::Cash:
    case RewardType::Key:
    case RewardType::Amazon:
    case RewardType::Gem:
    case RewardType::HammerProp:
    case RewardType::ResetProp:
    case RewardType::RemoveProp:
    case RewardType::BrushProp:
    case RewardType::Score:
      return true;
    default:
      return IsPrizeType(type);
  }
}
