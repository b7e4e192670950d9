// Pictures of the new-player activity with its countdown running and of the payment account
// window with a typed account and with its refusal, in English, Japanese and Hindi, for a country
// whose money sign comes before the amount and one whose sign follows it; the texts are checked to
// be the language's own before each picture is taken. The pictures are written only when
// CHIPMERGE_SHOTS_DIR names a folder (into its "newplayer" folder); the checks run either way.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "core/controller/MainController.h"
#include "core/runtime/TimeFormat.h"
#include "core/save/GameData.h"
#include "core/text/LanguageManager.h"
#include "core/text/MoneyFormat.h"
#include "core/windows/UIManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "support/ChipGameTest.h"

namespace {

class NewPlayerCashOutShotsTest
    : public ChipGameTest,
      public ::testing::WithParamInterface<std::tuple<const char*, const char*>> {
 protected:
  NewPlayerCashOutShotsTest() : ChipGameTest("Non-organic", std::get<0>(GetParam())) {}

  void StartInCountry() {
    WaitForGame();
    GameData* data = MainController::UserData();
    data->GuideStep = 5;
    data->FirstGetCash = true;
    data->GemRewardIndex = 5;
    data->HasReceiveSignReward = true;
    MainController::LanguageMgr().SetCountryCode(std::get<1>(GetParam()));
    game_.Restart();
    WaitForGame();
    game_.Advance(2);
    UIManager& ui = UIManager::Instance();
    for (int round = 0; round < 5 && ui.HasActiveWindow(UILayer::PopupLayer); ++round) {
      const std::vector<UIView*> popups = ui.LayerStacks()[UILayer::PopupLayer];
      for (UIView* window : popups) ui.CloseWindowNow(window, false);
      game_.Frames(2);
    }
  }
  void Open(const std::string& window) {
    UIManager::Instance().OpenWindow(window, {}, nullptr, false);
    game_.Advance(0.7);
  }
  void ExpectLocalised(const std::string& path, const char* key,
                       const std::vector<std::string>& params = {}) {
    EXPECT_EQ(game_.Text(path), MainController::GetTextByName(key, params)) << path;
  }
  void Shot(const std::string& name) {
    ChipGameTest::Shot("newplayer", std::string(std::get<0>(GetParam())) + "_" +
                                        std::get<1>(GetParam()) + "_" + name);
  }
};

TEST_P(NewPlayerCashOutShotsTest, TheActivityWithItsCountdown) {
  StartInCountry();
  MainController::UserData()->Cash = 12345;
  MainController::UserData()->NewPlayerActiveEndTime = TimeFormat::Now().AddSeconds(20 * 3600.5);
  Open("UI_NewPlayerActive");
  const std::string panel = "UI_NewPlayerActive/Panel/";
  ExpectLocalised(panel + "Title", "new_player_task");
  ExpectLocalised(panel + "Des", "new_player_cashout_des", {MoneyFormat::FormatCash(30000)});
  ExpectLocalised(panel + "Wallet/Label", "get_money_window_text2");
  ExpectLocalised(panel + "Time/Label", "get_money_window_text4");
  ExpectLocalised(panel + "MainBtn/Text", "cash_out");
  EXPECT_EQ(game_.Text(panel + "Wallet/Balance"),
            MoneyFormat::FormatCash(12345) + "/" + MoneyFormat::FormatCash(30000));
  Shot("new_player_active.png");
}

TEST_P(NewPlayerCashOutShotsTest, TheAccountWindowWithATypedAccount) {
  StartInCountry();
  Open("UI_NewPlayerEditInfo");
  const std::string panel = "UI_NewPlayerEditInfo/Panel/";
  ExpectLocalised(panel + "Title", "cash_out");
  ExpectLocalised(panel + "Des", "redeem_task_text3");
  ExpectLocalised(panel + "Input1/Placeholder", "get_money_window_text5");
  ExpectLocalised(panel + "Input2/Placeholder", "get_money_window_text6");
  ExpectLocalised(panel + "ConfirmBtn/Text", "redeem_task_btn_text3");
  Shot("edit_info_empty.png");
  UIView* window = UIManager::Instance().GetLoadedWindow("UI_NewPlayerEditInfo");
  ASSERT_NE(window, nullptr);
  window->gameObject()
      .Find("Panel/Input1")
      ->GetComponent<engine::InputField>()
      ->SetText("player@example.com");
  game_.Frames(2);
  Shot("edit_info_typed.png");
  // The repetition missing: the refusal's tip over the window.
  game_.Tap(panel + "ConfirmBtn");
  game_.Advance(0.3);
  EXPECT_TRUE(game_.IsActive("UI_NewPlayerEditInfo"));
  Shot("edit_info_refused.png");
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndCountries, NewPlayerCashOutShotsTest,
                         ::testing::Values(std::make_tuple("en", "US"), std::make_tuple("ja", "JP"),
                                           std::make_tuple("en", "VN"), std::make_tuple("ja", "DE"),
                                           std::make_tuple("hi", "IN")),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param)) + "_" +
                                  std::get<1>(info.param);
                         });

}  // namespace
