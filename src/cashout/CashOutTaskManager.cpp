/*
 * Moves cash-out orders through their states and stores them in the prefs. Advance makes one step
 * at a time; balance checks, watched ads, gem chips and the timer decide when to call it, and it
 * announces the step through EventCenter. Each stage runs as Task, CanCashOut and Review, and the
 * last review leads to NeedGem. Init has to run first, because it loads mData, on which the other
 * methods work. Changes stay in memory until StageOrders copies them to the prefs.
 */
#include "cashout/CashOutTaskManager.h"

#include <fmt/format.h>

#include "core/controller/MainController.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/LogUtil.h"
#include "core/runtime/Messages.h"
#include "core/runtime/TimeFormat.h"
#include "core/runtime/TimerManager.h"
#include "core/save/GameData.h"
#include "core/save/NewPlayerActivity.h"
#include "core/save/PrefsUtil.h"
#include "core/save/SaveManager.h"
#include "monetisation/StaManager.h"

namespace {

// The stage number is appended to these texts before they are sent, so the end of task stage 2
// goes out as "完成任务阶段2".
constexpr const char* kTaskStageDone = "完成任务阶段";
constexpr const char* kReviewStageDone = "完成审核阶段";
// Loops over the tables use this list. A kind left out would get no orders for new tiers, no ad
// counts and no expiry.
constexpr CashOutKind kCheckOrder[] = {CashOutKind::Gold, CashOutKind::Amazon, CashOutKind::Cash};

std::vector<CashOutTaskData> FreshOrders(CashOutKind kind, int from) {
  std::vector<CashOutTaskData> orders;
  for (int index = from; index < CashOutTier::Count(kind); ++index) {
    CashOutTaskData task;
    task.Index = index;
    task.EndTime = TimeFormat::Now();
    orders.push_back(task);
  }
  return orders;
}

// A table that gained rows since the orders were stored gets an order for each new tier.
void AddOrdersForNewTiers(CashOutTasks& data) {
  for (CashOutKind kind : kCheckOrder) {
    std::vector<CashOutTaskData>& tasks = data.TasksOf(kind);
    // Counts on the stored orders being tiers 0 to size - 1. With 5 stored and 7 tiers, orders 5
    // and 6 are added; a table that shrank adds nothing.
    for (CashOutTaskData& task : FreshOrders(kind, static_cast<int>(tasks.size())))
      tasks.push_back(task);
  }
}

engine::DateTime SecondsFromNow(int seconds) {
  return TimeFormat::Now().AddSeconds(static_cast<double>(seconds));
}

}  // namespace

CashOutTaskManager::~CashOutTaskManager() {
  // The timer's callback holds `this`, so it must not outlive the manager. The HasInstance test
  // covers a shutdown in which the timer manager is already gone.
  if (TimerManager::HasInstance()) TimerManager::Instance().RemoveTimer(this);
}

void CashOutTaskManager::Init() {
  Load();
  // A tier added to its sheet, or a balance changed outside the game, may meet its requirement
  // already; the checks otherwise run only when a balance changes or an ad is watched.
  for (CashOutKind kind : kCheckOrder) CheckTasks(kind);
  // Runs once without waiting for the timer, so stages whose deadline passed while the game was
  // closed expire at start.
  Tick();
  TimerManager::Instance().AddTimer(this, kTickSeconds, 0, [this] { Tick(); });
}

void CashOutTaskManager::Load() {
  if (PrefsUtil::HasKey(key)) {
    if (auto stored = PrefsUtil::GetObject<CashOutTasks>(key)) {
      mData = std::move(*stored);
      AddOrdersForNewTiers(*mData);
      return;
    }
    // The unreadable text is copied to another key first, because the next StageOrders writes the
    // new orders over this one.
    std::string backupKey = SaveManager::UnreadableBackupKey(key, TimeFormat::Now());
    PrefsUtil::SetString(backupKey, PrefsUtil::GetString(key));
    LogUtil::Error(fmt::format(
        "CashOutTask: the stored orders cannot be read; they are kept under \"{}\" and new ones "
        "start",
        backupKey));
  }
  mData = CreateNew();
}

CashOutTasks CashOutTaskManager::CreateNew() {
  CashOutTasks data;
  data.GoldTasks = FreshOrders(CashOutKind::Gold, 0);
  data.CashTasks = FreshOrders(CashOutKind::Cash, 0);
  data.AmazonTasks = FreshOrders(CashOutKind::Amazon, 0);
  // One slot per channel; SetCashOutInfo and GetCashOutInfo ignore a channel beyond this size.
  data.CashOutInfos.resize(static_cast<size_t>(PayChannel::Count));
  const GameData* player = MainController::UserData();
  data.NewPlayerActiveEndTime = player ? player->NewPlayerActiveEndTime : TimeFormat::Now();
  return data;
}

CashOutTasks* CashOutTaskManager::Data() {
  return mData ? &*mData : nullptr;
}

std::vector<CashOutTaskData>* CashOutTaskManager::GetTasks(CashOutKind kind) {
  return mData ? &mData->TasksOf(kind) : nullptr;
}

// The pointer leads into the manager's own vector, so changes through it change the stored order,
// and it is valid only while that vector keeps its elements in place.
CashOutTaskData* CashOutTaskManager::GetTask(CashOutKind kind, int index) {
  std::vector<CashOutTaskData>* tasks = GetTasks(kind);
  if (!tasks || index < 0 || index >= static_cast<int>(tasks->size())) return nullptr;
  return &(*tasks)[static_cast<size_t>(index)];
}

bool CashOutTaskManager::IsNewPlayer() const {
  return NewPlayerActivity::IsNewPlayer();
}

// `success` matters in two cases: an order ready for its first stage starts or falls back to None,
// and a task ends in CanCashOut or TaskFail. A tier with two stages passes through None,
// CanCashOut, Task 1, CanCashOut, Review 1, Task 2, CanCashOut, Review 2 and NeedGem.
CashOutTaskData* CashOutTaskManager::Advance(CashOutKind kind, int index, bool success) {
  CashOutTaskData* task = GetTask(kind, index);
  std::optional<CashOutTier> tier = CashOutTier::Find(kind, index);
  if (!task || !tier) {
    LogUtil::Error(fmt::format("CashOutTaskManager: no {} order or tier {} to advance",
                               EnumName(kind), index));
    return task;
  }
  task->PreState = task->State;
  StaManager& sta = StaManager::Instance();
  switch (task->GetState()) {
    case CashOutTaskState::None:
      task->SetState(CashOutTaskState::CanCashOut);
      break;
    case CashOutTaskState::CanCashOut:
      // CanCashOut has two meanings, told apart by TaskIndex: 0 means the order has not started, 1
      // or more means that task stage is done and its review comes next.
      if (task->TaskIndex > 0) {
        task->SetState(CashOutTaskState::Review);
        task->EndTime =
            SecondsFromNow(CashOutTier::StageValue(tier->ReviewDurTime, task->TaskIndex));
        // Task and review share this counter; without the reset, the ads of the task would count
        // towards the review.
        task->AdNum = 0;
      } else if (success) {
        sta.SendRedeem(task->Index, kind);
        // The stage starts before the price is taken, so a check run on the lowered balance finds
        // the order in Task and does not send it back to None.
        StartStage(*task, *tier, 1);
        TakeFirstStagePrice(kind, *tier);
      } else {
        task->SetState(CashOutTaskState::None);
      }
      break;
    case CashOutTaskState::Task:
      sta.SendDoneRedeem(kTaskStageDone + std::to_string(task->TaskIndex), kind);
      task->SetState(success ? CashOutTaskState::CanCashOut : CashOutTaskState::TaskFail);
      break;
    case CashOutTaskState::TaskFail:
      // A retry repeats the same stage with no ads counted and a full new deadline. The price is
      // not taken again.
      StartStage(*task, *tier, task->TaskIndex);
      break;
    case CashOutTaskState::Review:
      sta.SendDoneRedeem(kReviewStageDone + std::to_string(task->TaskIndex), kind);
      // `success` is not read here: a review moves on whether its ads were watched or its time ran
      // out.
      if (task->TaskIndex < tier->StageCount())
        StartStage(*task, *tier, task->TaskIndex + 1);
      else
        task->SetState(CashOutTaskState::NeedGem);
      break;
    case CashOutTaskState::NeedGem:
      // The last state stays as it is, though PreState is still set and the message is still sent.
      break;
  }
  EventCenter::Send(CashOutTaskChangedMsg{kind, task});
  return task;
}

void CashOutTaskManager::StartStage(CashOutTaskData& task, const CashOutTier& tier, int stage) {
  task.SetState(CashOutTaskState::Task);
  task.AdNum = 0;
  task.TaskIndex = stage;
  task.EndTime = SecondsFromNow(CashOutTier::StageValue(tier.TaskDurTime, stage));
}

// Cash orders paid their price in advance; the others pay it when their first stage starts.
void CashOutTaskManager::TakeFirstStagePrice(CashOutKind kind, const CashOutTier& tier) {
  SaveManager& save = SaveManager::Instance();
  // The price is added as a negative reward. Cash has no line here, so its order starts without a
  // further charge.
  if (kind == CashOutKind::Gold) save.AddReward(RewardType::Gold, -tier.NeedGold);
  if (kind == CashOutKind::Amazon) save.AddReward(RewardType::Amazon, -tier.CardValue);
}

// A cash order counts its paid price as its balance: before the pay step it never gets ready by
// itself, so no cash order can start without having paid.
bool CashOutTaskManager::RequirementHolds(CashOutKind kind, const CashOutTaskData& task) const {
  // Without a player record, loaded orders or a matching tier the answer is false, which also
  // sends a ready but unstarted order back to None in CheckTasks.
  const GameData* player = MainController::UserData();
  std::optional<CashOutTier> tier = CashOutTier::Find(kind, task.Index);
  if (!player || !mData || !tier) return false;
  switch (kind) {
    case CashOutKind::Gold:
      return player->WatchAdTimes >= tier->NeedAdNum && player->Gold >= tier->NeedGold;
    case CashOutKind::Cash:
      return task.DeleteCash && player->GetGemTimesOutNewPlayerCash >= tier->NeedGemNum;
    case CashOutKind::Amazon:
      return mData->WatchAdTimesOutNewPlayerAmazon >= tier->NeedAdNum &&
             player->Amazon >= tier->CardValue;
  }
  return false;
}

void CashOutTaskManager::CheckTasks(CashOutKind kind) {
  std::vector<CashOutTaskData>* tasks = GetTasks(kind);
  if (!tasks) return;
  for (size_t i = 0; i < tasks->size(); ++i) {
    const CashOutTaskData& task = (*tasks)[i];
    bool holds = RequirementHolds(kind, task);
    // Works both ways, but only before the first stage. With 100 gold, tiers costing 60 and 80 can
    // both be ready; starting the first leaves 40, and the next check returns the second to None.
    // Started orders have TaskIndex above 0 and are left alone.
    if (task.GetState() == CashOutTaskState::None && holds)
      Advance(kind, static_cast<int>(i), true);
    else if (task.GetState() == CashOutTaskState::CanCashOut && task.TaskIndex == 0 && !holds)
      Advance(kind, static_cast<int>(i), false);
  }
}

void CashOutTaskManager::CheckGoldTasks() {
  CheckTasks(CashOutKind::Gold);
}
void CashOutTaskManager::CheckCashTasks() {
  CheckTasks(CashOutKind::Cash);
}
void CashOutTaskManager::CheckAmazonTasks() {
  CheckTasks(CashOutKind::Amazon);
}

void CashOutTaskManager::OnAdWatched() {
  if (!mData) return;
  if (!IsNewPlayer()) ++mData->WatchAdTimesOutNewPlayerCash;
  ++mData->WatchAdTimesOutNewPlayerAmazon;
  for (CashOutKind kind : kCheckOrder) {
    std::vector<CashOutTaskData>& tasks = mData->TasksOf(kind);
    for (size_t i = 0; i < tasks.size(); ++i) CountStageAd(kind, static_cast<int>(i));
  }
}

void CashOutTaskManager::CountStageAd(CashOutKind kind, int index) {
  // The order is used without a null test, so the caller must pass an index within the loaded
  // table, as the loop in OnAdWatched does.
  CashOutTaskData& task = *GetTask(kind, index);
  std::optional<CashOutTier> tier = CashOutTier::Find(kind, index);
  if (!tier) return;
  switch (task.GetState()) {
    case CashOutTaskState::Review:
      // The ad is counted before the comparison: with a need of 3, the third ad ends the review.
      // One ad moves an order by at most one step.
      if (++task.AdNum >= CashOutTier::StageValue(tier->ReviewNeedAd, task.TaskIndex))
        Advance(kind, index, true);
      break;
    case CashOutTaskState::Task:
      if (++task.AdNum >= CashOutTier::StageValue(tier->TaskNeedAd, task.TaskIndex))
        Advance(kind, index, true);
      break;
    case CashOutTaskState::None:
      // Cash orders are left out because their requirement counts gem chips, not ads; OnGemChip
      // checks them instead.
      if (kind != CashOutKind::Cash && RequirementHolds(kind, task)) Advance(kind, index, true);
      break;
    default:
      break;
  }
}

void CashOutTaskManager::OnGemChip() {
  GameData* player = MainController::UserData();
  // Gem chips count towards cash orders only while CashOutBindIndex is 0 or more. The orders are
  // checked either way.
  if (player && player->CashOutBindIndex >= 0) ++player->GetGemTimesOutNewPlayerCash;
  std::vector<CashOutTaskData>* tasks = GetTasks(CashOutKind::Cash);
  if (!tasks) return;
  for (size_t i = 0; i < tasks->size(); ++i) {
    const CashOutTaskData& task = (*tasks)[i];
    if (task.GetState() == CashOutTaskState::None && RequirementHolds(CashOutKind::Cash, task))
      Advance(CashOutKind::Cash, static_cast<int>(i), true);
  }
}

void CashOutTaskManager::Tick() {
  if (mData)
    for (CashOutKind kind : kCheckOrder) ExpireStages(kind);
  GameData* player = MainController::UserData();
  if (!player || !TimeFormat::IsPast(player->GiveawaysRefreshTime)) return;
  // The next refresh is counted from the old deadline, not from now, which keeps the rhythm fixed.
  // After a long absence each tick makes up one interval.
  player->GiveawaysRefreshTime =
      player->GiveawaysRefreshTime.AddSeconds(GameConst::GiveawaysRefreshInterval);
  SaveManager::Instance().ResetFragments();
}

void CashOutTaskManager::ExpireStages(CashOutKind kind) {
  std::vector<CashOutTaskData>& tasks = mData->TasksOf(kind);
  for (size_t i = 0; i < tasks.size(); ++i) {
    CashOutTaskState state = tasks[i].GetState();
    bool running = state == CashOutTaskState::Task || state == CashOutTaskState::Review;
    // Passing false turns an overdue task into TaskFail, while an overdue review still goes on to
    // the next stage or NeedGem.
    if (running && TimeFormat::IsPast(tasks[i].EndTime)) Advance(kind, static_cast<int>(i), false);
  }
}

void CashOutTaskManager::SetCashOutInfo(PayChannel channel, const std::string& text) {
  auto index = static_cast<size_t>(channel);
  if (!mData || index >= mData->CashOutInfos.size()) return;
  mData->CashOutInfos[index] = text;
}

std::string CashOutTaskManager::GetCashOutInfo(PayChannel channel) const {
  auto index = static_cast<size_t>(channel);
  if (!mData || index >= mData->CashOutInfos.size()) return "";
  return mData->CashOutInfos[index];
}

std::optional<PayChannel> CashOutTaskManager::BoundChannel() const {
  // A stored number outside the PayChannel range, such as a negative one, means that no channel is
  // bound.
  if (!mData || mData->CurCashCashOutType < 0 ||
      mData->CurCashCashOutType >= static_cast<int>(PayChannel::Count))
    return std::nullopt;
  return static_cast<PayChannel>(mData->CurCashCashOutType);
}

std::optional<int> CashOutTaskManager::NextCashTarget(int cash) const {
  if (!mData || mData->CashTasks.empty()) return std::nullopt;
  std::optional<int> target;
  for (const CashOutTaskData& task : mData->CashTasks) {
    std::optional<CashOutTier> tier = CashOutTier::Find(CashOutKind::Cash, task.Index);
    if (!tier) continue;
    // Set before the test, so the last tier found remains as the answer when none fits. For open
    // tiers of 10, 20 and 50, a balance of 15 gives 20, exactly 20 also gives 20, and 60 gives 50.
    // Orders already paid or past None are passed over.
    target = tier->CardValue;
    if (task.GetState() == CashOutTaskState::None && !task.DeleteCash && tier->CardValue >= cash)
      break;
  }
  return target;
}

bool CashOutTaskManager::StageOrders() {
  // Compares the whole content with the last staged copy, since callers can change orders through
  // the pointers from Data and GetTask without telling the manager. Returns true only when
  // something was written.
  if (!mData || mStaged == mData) return false;
  PrefsUtil::SetObject(key, *mData);
  mStaged = mData;
  return true;
}

void CashOutTaskManager::Save() {
  // Staging must come first, or the prefs would be saved without the latest order changes.
  StageOrders();
  PrefsUtil::Save();
}
