#include "support/CashOutWindowsGame.h"

#include <filesystem>

#include "cashout/CashOutTaskData.h"
#include "cashout/CashOutTaskManager.h"
#include "core/controller/MainController.h"
#include "core/effects/TipsManager.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/Messages.h"
#include "core/runtime/TimeFormat.h"
#include "core/save/GameData.h"
#include "core/windows/UIManager.h"
#include "core/windows/WindowClasses.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "support/ShotsFolder.h"
#include "support/ShownToasts.h"

namespace {

GameOptions CashOutWindowsOptions(const std::string& language, const std::string& country,
                                  const std::filesystem::path& assets) {
  GameOptions options = GameHarness::Defaults();
  options.sdk.attribution.status = "Non-organic";
  options.sdk.attribution.delaySeconds = 0.5;
  options.language = language;
  options.country = country;
  options.extra_asset_roots = {assets};
  return options;
}

void WaitForCashOutWindowsGame(GameHarness& game) {
  // Gives up silently after 1200 frames, so a caller cannot take the window as loaded just because
  // this returned.
  for (int i = 0; i < 60 * 20 && !UIManager::Instance().IsLoaded("UI_Game_Merge"); ++i)
    game.Frames(1);
}

}  // namespace

// Relies on assets_ being declared before game_: members are built in declaration order, so the
// template is on disk when the game starts.
CashOutWindowsGame::CashOutWindowsGame(const std::string& language, const std::string& country)
    : game_(CashOutWindowsOptions(language, country, assets_.dir.path())) {}

CashOutWindowsGame::StandInAssets::StandInAssets() {
  dir.Write("Prefabs/UIPanelPrefabs/UI_CashOutAnyState.json",
            standin::StandInWindows::StandInTemplate("UI_CashOutAnyState"));
}

bool CashOutWindowsGame::StartPastGuide() {
  WaitForCashOutWindowsGame(game_);
  GameData* data = MainController::UserData();
  if (!data) return false;
  data->GuideStep = 5;  // past the guide and its first gem reward
  data->FirstGetCash = true;
  data->GemRewardIndex = 5;
  data->HasReceiveSignReward = true;  // no sign-in calendar over the game
  game_.Restart();
  WaitForCashOutWindowsGame(game_);
  // Registered only after the restart, since ending a session resets the shared instances and
  // would drop an earlier registration.
  WindowClasses::Register<cashout_windows::UI_CashOutAnyState>();
  standin::StandInWindows::Openings().clear();
  game_.Advance(2);
  return MainController::IsPackB();
}

CashOutTaskData& CashOutWindowsGame::SetOrder(CashOutKind kind, int index, CashOutTaskState state,
                                              int stage, int ads, int secondsLeft) {
  CashOutTaskData* order = CashOutTaskManager::Instance().GetTask(kind, index);
  EXPECT_NE(order, nullptr);
  // Handed back when the order is missing, so that the caller still gets a valid reference after
  // the failed expectation.
  static CashOutTaskData none;
  if (!order) return none;
  order->SetState(state);
  order->TaskIndex = stage;
  order->AdNum = ads;
  order->EndTime = TimeFormat::Now().AddSeconds(secondsLeft);
  CashOutTaskChangedMsg changed;
  changed.Type = kind;
  changed.NewData = order;
  // Sent after all four fields are written, so that listeners find the finished order and not a
  // half-changed one.
  EventCenter::Send(changed);
  return *order;
}

std::vector<std::string> CashOutWindowsGame::Tips() {
  return ShownToasts();
}

void CashOutWindowsGame::Shot(const std::string& folder, const std::string& name) {
  if (auto dir = ShotsFolder(folder)) {
    EXPECT_TRUE(game_.session().Screenshot((*dir / name).string()));
  }
}
