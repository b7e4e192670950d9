// Pictures of every view of the order window, in English for a country whose money sign comes
// first and in Japanese for one whose sign follows the amount, each with its texts checked to be
// the language's own before it is taken: a cash order before and after paying in advance, a
// running task stage, the account to confirm and to enter, a failed stage and the review.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "cashout/CashOutOrderArgs.h"
#include "cashout/CashOutTaskData.h"
#include "cashout/CashOutTaskManager.h"
#include "cashout/UI_CashOutAnyState.h"
#include "core/controller/MainController.h"
#include "core/runtime/TimeFormat.h"
#include "core/save/GameData.h"
#include "core/text/MoneyFormat.h"
#include "core/windows/UIManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "support/GameHarness.h"

namespace {

constexpr const char* kOrderShots = "/tmp/order-shots";
const std::string kShotPanel = "UI_CashOutAnyState/Panel/";

class CashOutOrderShotsTest
    : public ::testing::TestWithParam<std::tuple<const char*, const char*>> {
 protected:
  void SetUp() override {
    GameOptions options = GameHarness::Defaults();
    options.sdk.attribution.status = "Non-organic";
    options.sdk.attribution.delaySeconds = 0.5;
    options.language = std::get<0>(GetParam());
    options.country = std::get<1>(GetParam());
    game_ = std::make_unique<GameHarness>(options);
    WaitForGame();
    GameData* data = MainController::UserData();
    data->GuideStep = 5;
    data->NewPlayerSteps = 0;
    data->FirstGetCash = true;
    data->GemRewardIndex = 5;
    data->HasReceiveSignReward = true;
    game_->Restart();
    WaitForGame();
    game_->Advance(2);
  }
  void WaitForGame() {
    for (int i = 0; i < 60 * 20 && !UIManager::Instance().IsLoaded("UI_Game_Merge"); ++i)
      game_->Frames(1);
    ASSERT_TRUE(UIManager::Instance().IsLoaded("UI_Game_Merge"));
  }
  static CashOutTaskData& PutOrder(CashOutTaskState state, int stage) {
    CashOutTaskData& order = *CashOutTaskManager::Instance().GetTask(CashOutKind::Cash, 0);
    order.SetState(state);
    order.TaskIndex = stage;
    order.EndTime = TimeFormat::Now().AddSeconds(30 * 3600 + 754);
    return order;
  }
  void Open() {
    MainController::OpenWindow<UI_CashOutAnyState>(
        CashOutOrderArgs{PayChannel::Paypal, CashOutKind::Cash, 0});
    game_->Advance(0.7);
  }
  void ExpectLocalised(const std::string& part, const char* key,
                       const std::vector<std::string>& params = {}) {
    EXPECT_EQ(game_->Text(kShotPanel + part), MainController::GetTextByName(key, params)) << part;
  }
  void Shot(const std::string& name) {
    std::filesystem::create_directories(kOrderShots);
    const std::string file = std::string(kOrderShots) + "/" + std::get<0>(GetParam()) + "_" +
                             std::get<1>(GetParam()) + "_" + name + ".png";
    EXPECT_TRUE(game_->session().Screenshot(file));
  }
  static void SetAccount(const std::string& account) {
    CashOutTaskManager::Instance().SetCashOutInfo(PayChannel::Paypal, account);
  }

  std::unique_ptr<GameHarness> game_;
};

TEST_P(CashOutOrderShotsTest, ACashOrderBeforeAndAfterPayingInAdvance) {
  MainController::UserData()->Cash = 12345;
  SetAccount("player@example.com");
  Open();
  ExpectLocalised("Title", "cash_out");
  ExpectLocalised("PreTask/Row1/Des", "redeem_task_text1", {MoneyFormat::FormatCash(30000)});
  ExpectLocalised("Btn/Text", "cash_out");
  Shot("pretask_row1");
  MainController::UserData()->Cash = 31000;
  MainController::UserData()->GetGemTimesOutNewPlayerCash = 1;
  game_->Tap(kShotPanel + "Btn");
  game_->Frames(2);
  ExpectLocalised("PreTask/Row2/Des", "redeem_page_text_new", {"3"});
  Shot("pretask_row2");
}

TEST_P(CashOutOrderShotsTest, ARunningTaskStage) {
  PutOrder(CashOutTaskState::Task, 1).AdNum = 4;
  SetAccount("player@example.com");
  Open();
  ExpectLocalised("Task/Des", "redeem_task_text7", {"24", "10"});
  ExpectLocalised("Task/Time", "redeem_task_text8", {"30:12:34"});
  Shot("task");
}

TEST_P(CashOutOrderShotsTest, TheAccountToConfirmAndToEnter) {
  PutOrder(CashOutTaskState::CanCashOut, 0);
  SetAccount("player@example.com");
  Open();
  ExpectLocalised("ConfirmInfo/Des", "redeem_task_text4");
  ExpectLocalised("RebindBtn/Text", "redeem_task_btn_text2");
  ExpectLocalised("Btn/Text", "continue_text");
  Shot("confirm_info");
  game_->Tap(kShotPanel + "RebindBtn");
  game_->Frames(2);
  ExpectLocalised("InputInfo/Des", "redeem_task_text3");
  ExpectLocalised("InputInfo/Input1/Placeholder", "get_money_window_text5");
  ExpectLocalised("InputInfo/Input2/Placeholder", "get_money_window_text6");
  Shot("input_info");
  auto* window = dynamic_cast<UI_CashOutAnyState*>(
      UIManager::Instance().GetLoadedWindow("UI_CashOutAnyState"));
  ASSERT_NE(window, nullptr);
  window->gameObject()
      .Find("Panel/InputInfo/Input1")
      ->GetComponent<engine::InputField>()
      ->SetText("new.player@example.com");
  game_->Frames(1);
  Shot("input_info_typed");
}

TEST_P(CashOutOrderShotsTest, AFailedStageAndTheReview) {
  PutOrder(CashOutTaskState::TaskFail, 1);
  SetAccount("player@example.com");
  Open();
  ExpectLocalised("Failed/Text", "redeem_task_text9");
  ExpectLocalised("Btn/Text", "redeem_task_btn_text1");
  Shot("failed");
  game_->Tap(kShotPanel + "CloseBtn");
  game_->Advance(1);
  PutOrder(CashOutTaskState::Review, 1).AdNum = 2;
  Open();
  ExpectLocalised("Review/Note", "redeem_task_text17");
  ExpectLocalised("Review/Des", "redeem_task_text18", {"5"});
  ExpectLocalised("Review/Time", "redeem_task_text8", {"1D 06:12:34"});
  ExpectLocalised("Review/End", "get_money_window_text7");
  Shot("review");
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndCountries, CashOutOrderShotsTest,
                         ::testing::Values(std::make_tuple("en", "US"),
                                           std::make_tuple("ja", "DE")),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param)) + "_" +
                                  std::get<1>(info.param);
                         });

}  // namespace
