/*
 * Shows one daily task as a row and handles its claim. FindParts looks up the row's parts once and
 * connects the button; SetTask then copies in a task and draws it. The task manager decides
 * whether a task can be claimed, while the reward comes from the task's row in the config table.
 * After a claim the row updates both the manager and its own copy.
 */
#include "rewards/DailyTaskItem.h"

#include <string>

#include "core/controller/MainController.h"
#include "core/device/GameUtil.h"
#include "core/runtime/LogUtil.h"
#include "core/tables/records/DailyTask_Record.h"
#include "core/text/LanguageLabel.h"
#include "core/windows/UiHelpers.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/DailyTaskManager.h"
#include "rewards/RewardSource.h"

// Must run before SetTask: until then the part pointers are not filled in and there is no claim
// handler.
void DailyTaskItem::FindParts() {
  engine::GameObject& row = gameObject();
  mDescriptionText = FindChild<LanguageLabel>(row, "Des");
  mRewardImage = FindChild<engine::Image>(row, "RewardIcon");
  mRewardNumText = FindChild<engine::Text>(row, "RewardNum");
  mCompleteButton = FindChild<engine::Button>(row, "ClaimBtn");
  mProgress = FindChild<engine::Image>(row, "Progress/Fill");
  mProgressText = FindChild<engine::Text>(row, "Progress/Text");
  mClaimedText = row.Find("ClaimedText");
  if (mCompleteButton) AddClick(*mCompleteButton, [this] { ClaimTask(); });
}

void DailyTaskItem::SetTask(const DailyTaskItemData& data) {
  // A copy, so later progress in the manager does not show here until SetTask is called again.
  mData = data;
  ShowDescriptionAndReward();
  RefreshRow();
}

// What the task asks ("task_des_" and its kind, with the count) and the reward its row pays.
void DailyTaskItem::ShowDescriptionAndReward() {
  if (mDescriptionText) {
    mDescriptionText->SetKey("task_des_" + mData.Type);
    mDescriptionText->SetParams({std::to_string(mData.Condition)});
  }
  const auto* row = MainController::GetConfigRow<DailyTask_Record>(mData.CfgId);
  auto type = row ? ParseEnumName<RewardType>(row->RewardType()) : std::nullopt;
  // With no config row or an unknown reward name, the icon and amount keep what they showed
  // before.
  if (!type) return;
  if (mRewardImage) mRewardImage->SetSprite(GameUtil::GetRewardSprite(*type));
  if (mRewardNumText) mRewardNumText->SetText(GameUtil::FormatRewardNum(*type, row->RewardNum()));
}

// Shows one of three states: claimed text, claim button, or progress bar. Each branch sets all
// three parts, because a row given a new task may still show the old state.
void DailyTaskItem::RefreshRow() {
  // The fill's parent is the whole bar, so hiding it also hides the progress text inside.
  engine::GameObject* bar = mProgress ? mProgress->gameObject().parent() : nullptr;
  if (mData.Received) {
    SetActive(mClaimedText, true);
    if (mCompleteButton) mCompleteButton->gameObject().SetActive(false);
    SetActive(bar, false);
    return;
  }
  const bool claimable = DailyTaskManager::Instance().CanClaim(mData.CfgId);
  SetActive(mClaimedText, false);
  if (mCompleteButton) mCompleteButton->gameObject().SetActive(claimable);
  SetActive(bar, !claimable);
  if (claimable) return;
  if (mProgressText)
    mProgressText->SetText(std::to_string(mData.Progress) + "/" + std::to_string(mData.Condition));
  // A condition of 0 would divide by zero. The casts keep the fraction: 3 of 5 fills 0.6, where
  // whole numbers would give 0.
  if (mProgress && mData.Condition > 0)
    mProgress->SetFillAmount(static_cast<float>(mData.Progress) /
                             static_cast<float>(mData.Condition));
}

// A second tap before the row has refreshed, or a row whose sheet row is gone, pays nothing.
void DailyTaskItem::ClaimTask() {
  DailyTaskManager& tasks = DailyTaskManager::Instance();
  if (!tasks.CanClaim(mData.CfgId)) return;
  const auto* row = MainController::GetConfigRow<DailyTask_Record>(mData.CfgId);
  auto type = row ? ParseEnumName<RewardType>(row->RewardType()) : std::nullopt;
  // Returns before the task is marked, so a task whose reward cannot be read is not used up.
  if (!type) {
    LogUtil::Error("DailyTask: no reward for task " + std::to_string(mData.CfgId));
    return;
  }
  GameUtil::OpenRewardWindow(*type, row->RewardNum(), RewardSource::Task, 0, {}, true);
  tasks.MarkReceived(mData.CfgId);
  // The row's own copy must change too, since RefreshRow reads Received from it and not from the
  // manager.
  mData.Received = true;
  RefreshRow();
}
