// Pictures of every view of the order window, each with its texts checked to be the language's
// own before it is taken: a cash order short of its price, paying it in advance and then waiting
// for its gem chips; a gold order waiting for its gold and ads; the order ready to start with its
// account to confirm or to enter; a running task stage with its ads and countdown, a finished one,
// a failed one and the review. In English for a country whose money sign comes first, Japanese
// for one whose sign follows the amount and Thai for one whose amounts run into the millions.
// The checks always run; the pictures are written only when CHIPMERGE_SHOTS_DIR names a folder
// (into its "order" folder).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cashout/CashOutOrderArgs.h"
#include "cashout/CashOutTaskData.h"
#include "cashout/CashOutTaskManager.h"
#include "cashout/CashOutTier.h"
#include "cashout/UI_CashOutAnyState.h"
#include "core/controller/MainController.h"
#include "core/runtime/EnumNames.h"
#include "core/runtime/TimeFormat.h"
#include "core/save/GameData.h"
#include "core/save/SaveManager.h"
#include "core/text/MoneyFormat.h"
#include "core/windows/UIManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "support/GameHarness.h"
#include "support/ShotsFolder.h"

namespace {

// The trailing slash belongs to the prefix: the helpers append a part's path to it, so "Btn/Text"
// becomes "UI_CashOutAnyState/Panel/Btn/Text".
const std::string kShotPanel = "UI_CashOutAnyState/Panel/";
constexpr const char* kShotAccount = "player@example.com";

// One parameter of the suite. Language and country together also name the test instance and the
// picture files, so a pair may stand only once in the list.
struct OrderShotsDevice {
  const char* language;
  const char* country;
  PayChannel channel;  // the country's first channel
};

// Each test writes a balance or an order straight into the running game, opens the window on it,
// checks the texts and then takes the picture. The five tests run once for each of the three
// devices, which makes 15 runs, each with a game of its own.
class CashOutOrderShotsTest : public ::testing::TestWithParam<OrderShotsDevice> {
 protected:
  // The game comes up twice: the first start provides a player record to write to, and the restart
  // lets everything that is read while starting see a player past the guide. The record pointer is
  // used only before the restart; the tests ask for the record again.
  void SetUp() override {
    GameOptions options = GameHarness::Defaults();
    options.sdk.attribution.status = "Non-organic";
    options.sdk.attribution.delaySeconds = 0.5;
    options.language = GetParam().language;
    options.country = GetParam().country;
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
  // Gives up after 1200 frames and returns at once when the window is already up. It returns void
  // because ASSERT_TRUE leaves the function it stands in with a plain return.
  void WaitForGame() {
    for (int i = 0; i < 60 * 20 && !UIManager::Instance().IsLoaded("UI_Game_Merge"); ++i)
      game_->Frames(1);
    ASSERT_TRUE(UIManager::Instance().IsLoaded("UI_Game_Merge"));
  }
  // Writes into the manager's own order, past the steps that would normally lead there, and
  // returns it so that a caller can add the ad count. The tests call it before Open, so the window
  // reads the finished state when it opens. A negative secondsLeft puts the deadline in the past.
  static CashOutTaskData& PutOrder(CashOutKind kind, CashOutTaskState state, int stage,
                                   int secondsLeft) {
    CashOutTaskData& order = *CashOutTaskManager::Instance().GetTask(kind, 0);
    order.SetState(state);
    order.TaskIndex = stage;
    order.EndTime = TimeFormat::Now().AddSeconds(secondsLeft);
    return order;
  }
  // Through the balance update, so that the top bar shows the same balance.
  void SetBalance(RewardType type, int amount) {
    SaveManager& saves = SaveManager::Instance();
    // AddReward takes a difference, so the present balance is subtracted first: from 500 to 12345
    // it adds 11845, and a lower target gives a negative amount.
    saves.AddReward(type, amount - saves.GetBalance(type));
    game_->Advance(2);
  }
  static CashOutTier Tier(CashOutKind kind) {
    return CashOutTier::Find(kind, 0).value_or(CashOutTier{});
  }
  void Open(CashOutKind kind = CashOutKind::Cash) {
    MainController::OpenWindow<UI_CashOutAnyState>(CashOutOrderArgs{Channel(kind), kind, 0});
    game_->Advance(0.7);
  }
  // Works only from a view with nothing to go back to: after RebindBtn the same button returns to
  // the confirmation and leaves the window open.
  void Close() {
    game_->Tap(kShotPanel + "CloseBtn");
    game_->Advance(1);
  }
  void TapButton(const std::string& button) {
    game_->Tap(kShotPanel + button);
    game_->Advance(1);  // the tap's sparkle fades
  }
  // Only cash orders use the device's channel: on the Vietnamese device a cash order opens with
  // Momo, a gold one with GooglePlay. Open and SetAccount both ask here, so the account is stored
  // under the channel the window is opened with.
  static PayChannel Channel(CashOutKind kind) {
    return kind == CashOutKind::Amazon ? PayChannel::Amazon
           : kind == CashOutKind::Gold ? PayChannel::GooglePlay
                                       : GetParam().channel;
  }
  static void SetAccount(CashOutKind kind = CashOutKind::Cash) {
    CashOutTaskManager::Instance().SetCashOutInfo(Channel(kind), kShotAccount);
  }
  // The expected text is looked up by key in the running language, so one check serves all devices
  // and catches a label that kept its template text or took another key.
  void ExpectLocalised(const std::string& part, const char* key,
                       const std::vector<std::string>& params = {}) {
    EXPECT_EQ(game_->Text(kShotPanel + part), MainController::GetTextByName(key, params)) << part;
  }
  void ExpectShown(const std::string& part) {
    EXPECT_TRUE(game_->IsActive(kShotPanel + part)) << part;
  }
  // Without a folder it returns before taking anything, and the checks around it have still run.
  // All tests share the folder, so a name has to be unique per device, as in "en_US_pay_step.png".
  void Shot(const std::string& name) {
    auto dir = ShotsFolder("order");
    if (!dir) return;
    const std::string file =
        std::string(GetParam().language) + "_" + GetParam().country + "_" + name + ".png";
    EXPECT_TRUE(game_->session().Screenshot((*dir / file).string()));
  }

  std::unique_ptr<GameHarness> game_;
};

TEST_P(CashOutOrderShotsTest, ACashOrderPaysInAdvanceAndWaitsForItsGemChips) {
  const CashOutTier tier = Tier(CashOutKind::Cash);
  GameData* data = MainController::UserData();
  SetBalance(RewardType::Cash, 12345);
  SetAccount();
  Open();
  ExpectLocalised("Title", "cash_out");
  ExpectLocalised("PreTask/Row1/Des", "redeem_task_text1",
                  {MoneyFormat::FormatCashOutState(tier.CardValue)});
  EXPECT_EQ(game_->Text(kShotPanel + "PreTask/Row1/Bar/Text"),
            MoneyFormat::FormatCashOutState(12345) + "/" +
                MoneyFormat::FormatCashOutState(tier.CardValue));
  ExpectLocalised("Btn/Text", "cash_out");
  Shot("pretask_short");

  // The balance changes while the window is closed, so the bar is drawn from the new amount on
  // reopening.
  Close();
  SetBalance(RewardType::Cash, tier.CardValue + 1000);
  Open();
  EXPECT_EQ(game_->Text(kShotPanel + "PreTask/Row1/Bar/Text"),
            MoneyFormat::FormatCashOutState(tier.CardValue + 1000) + "/" +
                MoneyFormat::FormatCashOutState(tier.CardValue));
  Shot("pay_step");

  // Set before the tap, because the redraw after the payment is what shows the count as 1.
  data->GetGemTimesOutNewPlayerCash = 1;
  TapButton("Btn");
  // The balance was the price plus 1000, so a remainder of 1000 means that exactly one price was
  // taken.
  EXPECT_EQ(data->Cash, 1000);
  ExpectShown("PreTask/Row2");
  ExpectLocalised("PreTask/Row2/Des", "redeem_page_text_new", {std::to_string(tier.NeedGemNum)});
  EXPECT_EQ(game_->Text(kShotPanel + "PreTask/Row2/Bar/Text"),
            "1/" + std::to_string(tier.NeedGemNum));
  Shot("waiting_for_gems");
}

TEST_P(CashOutOrderShotsTest, AGoldOrderWaitsForItsGoldAndAds) {
  const CashOutTier tier = Tier(CashOutKind::Gold);
  MainController::UserData()->WatchAdTimes = 3;
  // Half the price keeps the order in its waiting view. Nothing is tapped here, so no account is
  // set.
  SetBalance(RewardType::Gold, tier.NeedGold / 2);
  Open(CashOutKind::Gold);
  ExpectLocalised("PreTask/Row1/Des", "redeem_task_text1",
                  {MoneyFormat::FormatThousands(tier.NeedGold)});
  ExpectLocalised("PreTask/Row2/Des", "redeem_task_text2", {std::to_string(tier.NeedAdNum)});
  EXPECT_EQ(game_->Text(kShotPanel + "PreTask/Row2/Bar/Text"),
            "3/" + std::to_string(tier.NeedAdNum));
  Shot("gold_pretask");
}

TEST_P(CashOutOrderShotsTest, AReadyOrderWithItsAccountToConfirmAndToEnter) {
  // Stage 0 means that no task stage has begun. With an account stored, such a ready order opens
  // on the confirmation.
  PutOrder(CashOutKind::Cash, CashOutTaskState::CanCashOut, 0, 3600);
  SetAccount();
  Open();
  ExpectLocalised("ConfirmInfo/Des", "redeem_task_text4");
  EXPECT_EQ(game_->Text(kShotPanel + "ConfirmInfo/AccountBox/Account"), kShotAccount);
  ExpectLocalised("RebindBtn/Text", "redeem_task_btn_text2");
  ExpectLocalised("Btn/Text", "continue_text");
  Shot("ready_confirm");

  TapButton("RebindBtn");
  ExpectLocalised("InputInfo/Des", "redeem_task_text3");
  ExpectLocalised("InputInfo/Input1/Placeholder", "get_money_window_text5");
  ExpectLocalised("InputInfo/Input2/Placeholder", "get_money_window_text6");
  Shot("input_empty");
  auto* window = dynamic_cast<UI_CashOutAnyState*>(
      UIManager::Instance().GetLoadedWindow("UI_CashOutAnyState"));
  ASSERT_NE(window, nullptr);
  // The text goes straight into the first field only, so the picture shows a filled field beside
  // the placeholder of the empty one.
  window->gameObject()
      .Find("Panel/InputInfo/Input1")
      ->GetComponent<engine::InputField>()
      ->SetText("new.player@example.com");
  game_->Frames(1);
  Shot("input_typed");
}

TEST_P(CashOutOrderShotsTest, ARunningStageWithItsAdsAndCountdownThenDone) {
  const CashOutTier tier = Tier(CashOutKind::Cash);
  // The seconds are 43200 + 2040 + 56 = 45296, which the countdown shows as 12:34:56; the 0.7
  // seconds that Open lets pass do not show in it.
  PutOrder(CashOutKind::Cash, CashOutTaskState::Task, 1, 12 * 3600 + 34 * 60 + 56).AdNum = 4;
  SetAccount();
  Open();
  // Stages count from 1 and the tier's lists from 0, so stage 1 reads entry 0. Durations are in
  // seconds and are divided by 3600 for the text's hours.
  ExpectLocalised("Task/Des", "redeem_task_text7",
                  {std::to_string(tier.TaskDurTime[0] / 3600), std::to_string(tier.TaskNeedAd[0])});
  EXPECT_EQ(game_->Text(kShotPanel + "Task/Bar/Text"), "4/" + std::to_string(tier.TaskNeedAd[0]));
  ExpectLocalised("Task/Time", "redeem_task_text8", {"12:34:56"});
  Shot("task_running");
  Close();

  // The same state as the ready order, but with a stage above 0 it means a finished stage and
  // keeps the task view. Stage 2 has a text of its own and reads entry 1 of the lists.
  PutOrder(CashOutKind::Cash, CashOutTaskState::CanCashOut, 2, 3600).AdNum = tier.TaskNeedAd[1];
  Open();
  ExpectLocalised("Task/Des", "redeem_task_text16",
                  {std::to_string(tier.TaskDurTime[1] / 3600), std::to_string(tier.TaskNeedAd[1])});
  ExpectLocalised("Task/Time", "redeem_task_text20");
  Shot("task_done");
}

TEST_P(CashOutOrderShotsTest, AFailedStageAndTheReview) {
  const CashOutTier tier = Tier(CashOutKind::Cash);
  PutOrder(CashOutKind::Cash, CashOutTaskState::TaskFail, 1, -60);
  SetAccount();
  Open();
  ExpectLocalised("Failed/Text", "redeem_task_text9");
  ExpectLocalised("Btn/Text", "redeem_task_btn_text1");
  Shot("failed");
  Close();

  // 30 hours and 754 seconds are 108754 seconds: one day of 86400, six hours of 21600, and 754
  // seconds or 12:34, hence "1D 06:12:34".
  PutOrder(CashOutKind::Cash, CashOutTaskState::Review, 1, 30 * 3600 + 754).AdNum = 2;
  Open();
  ExpectLocalised("Review/Note", "redeem_task_text17");
  ExpectLocalised("Review/Des", "redeem_task_text18", {std::to_string(tier.ReviewNeedAd[0])});
  EXPECT_EQ(game_->Text(kShotPanel + "Review/Bar/Text"),
            "2/" + std::to_string(tier.ReviewNeedAd[0]));
  ExpectLocalised("Review/Time", "redeem_task_text8", {"1D 06:12:34"});
  ExpectLocalised("Review/End", "get_money_window_text7");
  Shot("review");
}

INSTANTIATE_TEST_SUITE_P(Devices, CashOutOrderShotsTest,
                         ::testing::Values(OrderShotsDevice{"en", "US", PayChannel::Paypal},
                                           OrderShotsDevice{"ja", "DE", PayChannel::Paypal},
                                           OrderShotsDevice{"th", "VN", PayChannel::Momo}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so the
                           // parts are joined as in "ja_DE".
                           return std::string(info.param.language) + "_" + info.param.country;
                         });

}  // namespace
