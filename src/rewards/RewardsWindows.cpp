/*
 * Makes the windows of the rewards and mini-games known to the window system, then starts the two
 * parts of the subsystem that work without an open window: the gift balloon and the counting of
 * daily-task progress.
 */
#include "rewards/RewardsWindows.h"

#include "core/windows/WindowClasses.h"
#include "rewards/DailyTaskManager.h"
#include "rewards/GiftBallon.h"
#include "rewards/UI_DailyTask.h"
#include "rewards/UI_DrawBox.h"
#include "rewards/UI_GetKey.h"
#include "rewards/UI_GetReward.h"
#include "rewards/UI_GiftBox.h"
#include "rewards/UI_Giveaways.h"
#include "rewards/UI_MultiplicityReward.h"
#include "rewards/UI_Wheel.h"

void RewardsWindows::Register() {
  // A window added here also needs its class name in kRewardsWindowNames, which the table checker
  // uses.
  WindowClasses::Register<UI_MultiplicityReward>();
  WindowClasses::Register<UI_GetReward>();
  WindowClasses::Register<UI_GetKey>();
  WindowClasses::Register<UI_Wheel>();
  WindowClasses::Register<UI_DrawBox>();
  WindowClasses::Register<UI_GiftBox>();
  WindowClasses::Register<UI_Giveaways>();
  WindowClasses::Register<UI_DailyTask>();
  GiftBallon::Install();
  DailyTaskManager::Instance().StartCounting();
}
