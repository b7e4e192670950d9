#pragma once

#include "engine/scene/Component.h"
#include "rewards/DailyTaskItemData.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine
class LanguageLabel;

// One row of the daily-task list: what the task asks and pays, its progress bar until it is
// done, then its claim button, then "Claimed".
class DailyTaskItem : public engine::Component {
 public:
  // Finds the row's parts and binds its claim button; called once, as the row is made.
  void FindParts();
  void SetTask(const DailyTaskItemData& data);
  void RefreshRow();
  void ClaimTask();

  const DailyTaskItemData& data() const { return mData; }

 private:
  void ShowDescriptionAndReward();

  LanguageLabel* mDescriptionText = nullptr;
  engine::Image* mRewardImage = nullptr;
  engine::Text* mRewardNumText = nullptr;
  engine::Button* mCompleteButton = nullptr;
  engine::Image* mProgress = nullptr;
  engine::Text* mProgressText = nullptr;
  engine::GameObject* mClaimedText = nullptr;
  DailyTaskItemData mData;
};
