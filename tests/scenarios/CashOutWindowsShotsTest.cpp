// Pictures of the three redemption windows and the rules in pack B, with orders in several
// states, in English on a US device (money before the number) and in Japanese on a German one
// (money after it). The windows' fixed texts are checked to be the language's own first.
#include <gtest/gtest.h>

#include <string>

#include "cashout/CashOutTaskManager.h"
#include "cashout/UI_AmazonCashOut.h"
#include "cashout/UI_CashCashOut.h"
#include "cashout/UI_CashOutHelp.h"
#include "cashout/UI_GoldCashOut.h"
#include "core/controller/MainController.h"
#include "core/save/GameData.h"
#include "engine/scene/GameObject.h"
#include "support/CashOutWindowsGame.h"

namespace {

constexpr const char* kCashOutShots = "/tmp/cashout-shots";

struct CashOutShotsDevice {
  const char* language;
  const char* country;
};

class CashOutWindowsShotsTest : public CashOutWindowsGame,
                                public ::testing::WithParamInterface<CashOutShotsDevice> {
 protected:
  CashOutWindowsShotsTest() : CashOutWindowsGame(GetParam().language, GetParam().country) {}

  void ExpectLocalised(const std::string& path, const char* key) {
    EXPECT_EQ(game_.Text(path), MainController::GetTextByName(key)) << path;
  }
  void Shot(const std::string& name) {
    CashOutWindowsGame::Shot(
        kCashOutShots, std::string(GetParam().language) + "_" + GetParam().country + "_" + name);
  }
  // Scrolls a window's card list down by `by`.
  static void ScrollCards(engine::GameObject& window, float by) {
    if (engine::GameObject* content = window.Find("Cards/Mask/Content"))
      content->transform().SetAnchoredPosition({0, by});
  }
};

TEST_P(CashOutWindowsShotsTest, TheRedemptionWindowsAndTheRules) {
  ASSERT_TRUE(StartPastGuide());
  GameData* data = MainController::UserData();
  data->Cash = 45678;
  data->Amazon = 1250;
  data->Gold = 1875000;
  data->Gem = 12;
  data->GetGemTimesOutNewPlayerCash = 2;

  CashOutTaskManager::Instance().GetTask(CashOutKind::Cash, 2)->DeleteCash = true;
  SetOrder(CashOutKind::Cash, 0, CashOutTaskState::Task, 1, 4, 5 * 3600 + 1234);
  SetOrder(CashOutKind::Cash, 1, CashOutTaskState::Review, 2, 3, 2 * 86400 + 600);
  SetOrder(CashOutKind::Cash, 3, CashOutTaskState::TaskFail, 2);
  auto* cash = MainController::OpenWindow<UI_CashCashOut>();
  ASSERT_NE(cash, nullptr);
  game_.Frames(3);
  ExpectLocalised("UI_CashCashOut/Title/Text", "cash_out");
  ExpectLocalised("UI_CashCashOut/Cards/Mask/Content/Item/Bottom/Btn/Text", "cash_out");
  Shot("cash.png");
  ScrollCards(cash->gameObject(), 900);
  game_.Frames(1);
  ExpectLocalised("UI_CashCashOut/Cards/Mask/Content/Item3/BottomNote", "redeem_page_text8");
  Shot("cash_scrolled.png");

  MainController::OpenWindow<UI_CashOutHelp>();
  game_.Advance(1);
  ExpectLocalised("UI_CashOutHelp/Panel/Title", "cash_help_title");
  Shot("help.png");
  MainController::UIMgr().CloseWindow("UI_CashOutHelp");
  game_.Advance(1);
  cash->CloseSelfNow();

  SetOrder(CashOutKind::Amazon, 0, CashOutTaskState::CanCashOut, 0);
  SetOrder(CashOutKind::Amazon, 1, CashOutTaskState::Task, 3, 12, 3 * 86400);
  SetOrder(CashOutKind::Amazon, 2, CashOutTaskState::CanCashOut, 1);
  auto* amazon = MainController::OpenWindow<UI_AmazonCashOut>();
  ASSERT_NE(amazon, nullptr);
  game_.Frames(3);
  ExpectLocalised("UI_AmazonCashOut/Cards/Mask/Content/Item2/Finished/Text", "redeem_page_text21");
  Shot("amazon.png");
  amazon->CloseSelfNow();

  SetOrder(CashOutKind::Gold, 0, CashOutTaskState::NeedGem, 2);
  SetOrder(CashOutKind::Gold, 1, CashOutTaskState::Task, 2, 7, 40000);
  auto* gold = MainController::OpenWindow<UI_GoldCashOut>();
  ASSERT_NE(gold, nullptr);
  game_.Frames(2);
  game_.Tap("UI_GoldCashOut/Channels/Mask/List/Toggle1");
  game_.Frames(2);
  Shot("gold.png");
}

INSTANTIATE_TEST_SUITE_P(Devices, CashOutWindowsShotsTest,
                         ::testing::Values(CashOutShotsDevice{"en", "US"},
                                           CashOutShotsDevice{"ja", "DE"}),
                         [](const auto& info) {
                           return std::string(info.param.language) + "_" + info.param.country;
                         });

}  // namespace
