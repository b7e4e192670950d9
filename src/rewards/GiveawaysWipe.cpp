#include "rewards/GiveawaysWipe.h"

#include "core/controller/GameConst.h"
#include "core/controller/MainController.h"
#include "core/runtime/TimeFormat.h"
#include "core/runtime/TimerManager.h"
#include "core/save/GameData.h"
#include "core/save/SaveManager.h"

namespace {

// The owner of the check's timer: the game itself, for as long as it runs.
constexpr int kGiveawaysWipeTimerOwner = 0;

}  // namespace

void GiveawaysWipe::Start() {
  TimerManager::Instance().AddTimer(&kGiveawaysWipeTimerOwner, kCheckSeconds, 0,
                                    [] { WipeIfDue(); });
}

void GiveawaysWipe::WipeIfDue() {
  GameData* data = MainController::UserData();
  if (!data || !(data->GiveawaysRefreshTime < TimeFormat::Now())) return;
  data->GiveawaysRefreshTime =
      data->GiveawaysRefreshTime.AddSeconds(GameConst::GiveawaysRefreshInterval);
  SaveManager::Instance().ResetFragments();
}
