// The order window through the whole game: the view each order state calls for, every path of
// its main button (the cash order's payment in advance, the start of a gold order's first stage,
// a finished task into review, a failed stage restarted, the review's tip, the account entered
// twice), the change of account and back, the task deadline passing while it shows, an order
// waiting for gems, and the redraw when its order changes.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "cashout/CashOutOrderArgs.h"
#include "cashout/CashOutTaskData.h"
#include "cashout/CashOutTaskManager.h"
#include "cashout/CashOutTier.h"
#include "cashout/UI_CashOutAnyState.h"
#include "core/controller/MainController.h"
#include "core/effects/TipsManager.h"
#include "core/runtime/EnumNames.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/Messages.h"
#include "core/runtime/TimeFormat.h"
#include "core/save/GameData.h"
#include "core/save/SaveManager.h"
#include "core/text/LanguageEnum.h"
#include "core/windows/UIManager.h"
#include "core/windows/WindowClasses.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "monetisation/AdShowHelper.h"
#include "sdk/AdNetwork.h"
#include "sdk/SdkServices.h"
#include "support/GameHarness.h"
#include "support/ShownToasts.h"
#include "support/StandInWindows.h"
#include "support/TempDir.h"

namespace order_window_test {

// Stands in for the account window, whose opening the order window asks for.
class UI_NewPlayerEditInfo : public standin::StandIn {};

}  // namespace order_window_test

namespace {

using standin::StandInWindows;

const std::string kOrderWindow = "UI_CashOutAnyState";
const std::string kOrderPanel = kOrderWindow + "/Panel/";
const std::string kAccount = "player@example.com";
// ShownPanel looks only at these names, so a new view's panel has to be added here to be noticed.
constexpr const char* kViewPanels[] = {"PreTask",   "Task",   "ConfirmInfo",
                                       "InputInfo", "Failed", "Review"};

class CashOutOrderWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The template has to be on disk before the game is built, since its folder is handed over in
    // the options as an extra asset root.
    standIns_.Write("Prefabs/UIPanelPrefabs/UI_NewPlayerEditInfo.json",
                    StandInWindows::StandInTemplate("UI_NewPlayerEditInfo"));
    GameOptions options = GameHarness::Defaults();
    options.sdk.attribution.status = "Non-organic";
    options.sdk.attribution.delaySeconds = 0.5;
    // The literal amounts in the tests, such as "$300.00", depend on this country's money format.
    options.country = "US";
    options.extra_asset_roots = {standIns_.path()};
    game_ = std::make_unique<GameHarness>(options);
    WaitForGame();
    GameData* data = MainController::UserData();
    data->GuideStep = 5;
    data->NewPlayerSteps = 0;
    data->FirstGetCash = true;
    data->GemRewardIndex = 5;
    data->HasReceiveSignReward = true;
    // The record was changed in a running game; starting again lets everything that is read at
    // start see a player past the guide.
    game_->Restart();
    WaitForGame();
    game_->Advance(2);
    WindowClasses::Register<order_window_test::UI_NewPlayerEditInfo>();
  }

  void WaitForGame() {
    for (int i = 0; i < 60 * 20 && !UIManager::Instance().IsLoaded("UI_Game_Merge"); ++i)
      game_->Frames(1);
    ASSERT_TRUE(UIManager::Instance().IsLoaded("UI_Game_Merge"));
  }

  // Returns the manager's own order, not a copy: a reference kept through a test shows what later
  // taps, ads and ticks do to it. EXPECT_NE is used because ASSERT_NE cannot stand in a function
  // that returns a value.
  static CashOutTaskData& Order(CashOutKind kind, int index) {
    CashOutTaskData* order = CashOutTaskManager::Instance().GetTask(kind, index);
    EXPECT_NE(order, nullptr);
    return *order;
  }
  static CashOutTier Tier(CashOutKind kind, int index) {
    return CashOutTier::Find(kind, index).value_or(CashOutTier{});
  }
  // Puts an order in a state in the middle of its stage `stage`, its deadline an hour away.
  static CashOutTaskData& PutOrder(CashOutKind kind, int index, CashOutTaskState state, int stage) {
    // Writing the fields does not redraw a window that is already open; for that a
    // CashOutTaskChangedMsg or a refresh is needed.
    CashOutTaskData& order = Order(kind, index);
    order.SetState(state);
    order.TaskIndex = stage;
    order.EndTime = TimeFormat::Now().AddSeconds(3600);
    return order;
  }
  // An empty account stands for none, and the tests use it to clear the one stored before.
  static void SetAccount(const std::string& account, PayChannel channel = PayChannel::Paypal) {
    CashOutTaskManager::Instance().SetCashOutInfo(channel, account);
  }

  UI_CashOutAnyState* Open(CashOutKind kind, int index, PayChannel channel = PayChannel::Paypal) {
    MainController::OpenWindow<UI_CashOutAnyState>(CashOutOrderArgs{channel, kind, index});
    game_->Advance(0.6);  // past the pop-in, whose mask takes the taps
    // Looked up again after the wait, because a window on an order waiting for gems closes itself
    // in the meantime.
    return Window();
  }
  static UI_CashOutAnyState* Window() {
    return dynamic_cast<UI_CashOutAnyState*>(UIManager::Instance().GetLoadedWindow(kOrderWindow));
  }
  bool Shown() { return game_->IsActive(kOrderWindow); }
  // Closes through the window's own method, since a tap on CloseBtn can lead back to the
  // confirmation instead. Without a window only a frame passes.
  void CloseWindow() {
    if (UI_CashOutAnyState* window = Window()) window->CloseSelfNow();
    game_->Frames(1);
  }
  // A single frame is enough for the redraw and keeps a deadline set by the tap at its full
  // length, which the tests compare to the second.
  void TapButton() {
    game_->Tap(kOrderPanel + "Btn");
    game_->Frames(1);
  }
  // The one view panel that shows, or "" when none or several do.
  std::string ShownPanel() {
    std::string shown;
    for (const char* panel : kViewPanels) {
      if (!game_->IsActive(kOrderPanel + panel)) continue;
      if (!shown.empty()) return "";
      shown = panel;
    }
    return shown;
  }
  std::string ButtonText() { return game_->Text(kOrderPanel + "Btn/Text"); }
  // A rewarded video watched to the end; the next one loads meanwhile.
  void WatchAd() {
    // The reward callback is empty because the tests look at what a watched ad does to the orders,
    // not at what its caller gets.
    AdShowHelper::ShowRewarded([] {}, "order window test");
    game_->Frames(2);
    ASSERT_TRUE(SdkServices::Current().ads().FinishShowing());
    // Longer than the second within which the open window takes up a new ad count.
    game_->Advance(1.5);
  }

  static std::vector<std::string> ShownTips() { return ShownToasts(); }
  // Looks for the whole text among the toasts still on screen, so a test that expects the same tip
  // again must first let the old one go.
  static bool TipShown(LanguageEnum key) {
    for (const std::string& tip : ShownTips())
      if (tip == MainController::GetText(key)) return true;
    return false;
  }
  // Answers null when the window, the field or its component is not there; Type asserts on that
  // before it writes.
  static engine::InputField* Input(const char* name) {
    UI_CashOutAnyState* window = Window();
    engine::GameObject* field =
        window ? window->gameObject().Find(std::string("Panel/InputInfo/") + name) : nullptr;
    return field ? field->GetComponent<engine::InputField>() : nullptr;
  }
  static void Type(const std::string& first, const std::string& second) {
    ASSERT_NE(Input("Input1"), nullptr);
    ASSERT_NE(Input("Input2"), nullptr);
    Input("Input1")->SetText(first);
    Input("Input2")->SetText(second);
  }
  TempDir standIns_;
  std::unique_ptr<GameHarness> game_;
};

// One row of the table below: the order's state, its stage and whether an account is stored, then
// the view, panel and button text they must lead to.
struct OrderViewCase {
  CashOutTaskState state;
  int stage;
  bool account;
  CashOutViewState view;
  const char* panel;
  LanguageEnum button;
};

// The stage and the account decide along with the state. CanCashOut at stage 0 asks for the
// account to be confirmed or entered, while at stage 1 it is a finished task. A missing account
// turns even a running stage into the input view, yet an order still short of its requirement
// shows PreTask either way.
TEST_F(CashOutOrderWindowTest, EachOrderStateShowsItsView) {
  const OrderViewCase cases[] = {
      {CashOutTaskState::None, 0, false, CashOutViewState::PreTask, "PreTask",
       LanguageEnum::cash_out},
      {CashOutTaskState::None, 0, true, CashOutViewState::PreTask, "PreTask",
       LanguageEnum::cash_out},
      {CashOutTaskState::CanCashOut, 0, true, CashOutViewState::ConfirmInfo, "ConfirmInfo",
       LanguageEnum::continue_text},
      {CashOutTaskState::CanCashOut, 0, false, CashOutViewState::InputInfo, "InputInfo",
       LanguageEnum::continue_text},
      {CashOutTaskState::CanCashOut, 1, true, CashOutViewState::Task, "Task",
       LanguageEnum::cash_out},
      {CashOutTaskState::Task, 1, true, CashOutViewState::Task, "Task", LanguageEnum::cash_out},
      {CashOutTaskState::Task, 2, false, CashOutViewState::InputInfo, "InputInfo",
       LanguageEnum::continue_text},
      {CashOutTaskState::TaskFail, 1, true, CashOutViewState::Failed, "Failed",
       LanguageEnum::redeem_task_btn_text1},
      {CashOutTaskState::Review, 1, true, CashOutViewState::Review, "Review",
       LanguageEnum::cash_out},
  };
  for (const OrderViewCase& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.state)) + " stage " + std::to_string(c.stage) +
                 (c.account ? " with" : " without") + " an account");
    PutOrder(CashOutKind::Cash, 1, c.state, c.stage);
    // Set before opening, because the view is chosen when the window opens. The rows share one
    // order and one account, so each row writes both anew.
    SetAccount(c.account ? kAccount : "");
    UI_CashOutAnyState* window = Open(CashOutKind::Cash, 1);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->mCurState, c.view);
    EXPECT_EQ(ShownPanel(), c.panel);
    EXPECT_EQ(ButtonText(), MainController::GetText(c.button));
    // The button for changing the account belongs to the confirmation alone.
    EXPECT_EQ(game_->IsActive(kOrderPanel + "RebindBtn"), c.view == CashOutViewState::ConfirmInfo);
    CloseWindow();
  }
}

TEST_F(CashOutOrderWindowTest, TheCardShowsTheChannelAndTheTiersValue) {
  Open(CashOutKind::Cash, 0);
  // The card leaves out the decimals that the requirement row shows for the same value.
  EXPECT_EQ(game_->Text(kOrderPanel + "Value"), "$300");
  EXPECT_TRUE(game_->IsActive(kOrderPanel + "Card"));
  EXPECT_TRUE(game_->IsActive(kOrderPanel + "Icon"));
  EXPECT_EQ(game_->Text(kOrderPanel + "PreTask/Row1/Des"),
            MainController::GetText(LanguageEnum::redeem_task_text1, {"$300.00"}));
}

TEST_F(CashOutOrderWindowTest, ACashOrderPaysItsPriceOnceInAdvance) {
  std::vector<int> deducted;
  // The handler writes to a local vector, so it has to be unsubscribed before the test returns;
  // `this` is the key for that.
  EventCenter::Subscribe<CashDeductedMsg>(
      this, [&deducted](const CashDeductedMsg& msg) { deducted.push_back(msg.Index); });
  const int price = Tier(CashOutKind::Cash, 0).CardValue;
  // Amounts are in cents here: 30000 + 1000 is shown as $310.00 against a price of $300.00.
  MainController::UserData()->Cash = price + 1000;
  SetAccount(kAccount);
  Open(CashOutKind::Cash, 0);
  EXPECT_TRUE(game_->IsActive(kOrderPanel + "PreTask/Row1"));
  EXPECT_FALSE(game_->IsActive(kOrderPanel + "PreTask/Row2"));
  EXPECT_EQ(game_->Text(kOrderPanel + "PreTask/Row1/Bar/Text"), "$310.00/$300.00");

  // Has to be there before the tap, as the redraw after the payment reads it for the gem row.
  MainController::UserData()->GetGemTimesOutNewPlayerCash = 1;
  TapButton();
  EXPECT_EQ(MainController::UserData()->Cash, 1000);
  EXPECT_TRUE(Order(CashOutKind::Cash, 0).DeleteCash);
  // One message with the index of the paid order. The list is compared again after the second tap
  // to show that no other followed.
  EXPECT_EQ(deducted, std::vector<int>{0});
  EXPECT_FALSE(game_->IsActive(kOrderPanel + "PreTask/Row1"));
  EXPECT_TRUE(game_->IsActive(kOrderPanel + "PreTask/Row2"));
  EXPECT_EQ(game_->Text(kOrderPanel + "PreTask/Row2/Bar/Text"),
            "1/" + std::to_string(Tier(CashOutKind::Cash, 0).NeedGemNum))
      << "the gem chips made so far";
  EXPECT_EQ(Order(CashOutKind::Cash, 0).GetState(), CashOutTaskState::None) << "gems still short";

  // The balance covers the price once more, so a second payment would be possible; the order
  // counts as paid through DeleteCash, and the tap only brings the tip.
  MainController::UserData()->Cash = price;
  game_->Advance(2);
  TapButton();
  EXPECT_TRUE(TipShown(LanguageEnum::redeem_task_text10));
  EXPECT_EQ(MainController::UserData()->Cash, price) << "paid once";
  EXPECT_EQ(deducted, std::vector<int>{0});
  EventCenter::Unsubscribe<CashDeductedMsg>(this);
}

TEST_F(CashOutOrderWindowTest, ACashOrderShortOfItsPriceOrWithoutAccountPaysNothing) {
  const int price = Tier(CashOutKind::Cash, 0).CardValue;
  // One below the price, the highest balance that must still be refused.
  MainController::UserData()->Cash = price - 1;
  SetAccount(kAccount);
  Open(CashOutKind::Cash, 0);
  TapButton();
  EXPECT_TRUE(TipShown(LanguageEnum::redeem_task_text10));
  EXPECT_EQ(MainController::UserData()->Cash, price - 1);
  EXPECT_FALSE(Order(CashOutKind::Cash, 0).DeleteCash);

  // The window stays open while the balance reaches exactly the price and the account is cleared.
  // The tap reads both afresh and asks for the account instead of showing the tip.
  MainController::UserData()->Cash = price;
  SetAccount("");
  TapButton();
  game_->Advance(1);
  ASSERT_EQ(StandInWindows::CountOpenings("UI_NewPlayerEditInfo"), 1);
  // The pointer form of any_cast gives null on another type instead of throwing. The message has
  // to hold the order itself as a CashOutTaskData, not a pointer to it.
  const auto* order = std::any_cast<CashOutTaskData>(&StandInWindows::Openings().back().msg);
  ASSERT_NE(order, nullptr) << "opened with the order";
  EXPECT_EQ(order->Index, 0);
  EXPECT_EQ(MainController::UserData()->Cash, price) << "the account window takes the price";
  EXPECT_FALSE(Order(CashOutKind::Cash, 0).DeleteCash);
}

// The account window opened from the pre-task view binds the account and pays the price; when
// the order window is on top again it shows the gem row with the chips made so far.
TEST_F(CashOutOrderWindowTest, ThePaymentOfTheAccountWindowShowsOnceTheOrderWindowIsBackOnTop) {
  const CashOutTier tier = Tier(CashOutKind::Cash, 0);
  GameData* data = MainController::UserData();
  data->Cash = tier.CardValue;
  SetAccount("");
  Open(CashOutKind::Cash, 0);
  TapButton();
  game_->Advance(1);
  ASSERT_EQ(StandInWindows::CountOpenings("UI_NewPlayerEditInfo"), 1);

  data->GetGemTimesOutNewPlayerCash = 2;  // made before the account was bound
  SetAccount(kAccount);                   // what the account window does on confirming
  Order(CashOutKind::Cash, 0).DeleteCash = true;
  // The price goes out as a negative reward, which takes the balance from CardValue to 0.
  SaveManager::Instance().AddReward(RewardType::Cash, -tier.CardValue);
  UIView* editInfo = UIManager::Instance().GetLoadedWindow("UI_NewPlayerEditInfo");
  ASSERT_NE(editInfo, nullptr);
  // The test sends no change message of its own for the order; coming back on top is what has to
  // make the window read it again.
  editInfo->CloseSelf();
  game_->Advance(1);
  EXPECT_EQ(ShownPanel(), "PreTask");
  EXPECT_FALSE(game_->IsActive(kOrderPanel + "PreTask/Row1"));
  EXPECT_TRUE(game_->IsActive(kOrderPanel + "PreTask/Row2"));
  EXPECT_EQ(game_->Text(kOrderPanel + "PreTask/Row2/Bar/Text"),
            "2/" + std::to_string(tier.NeedGemNum));
}

// Only cash orders pay in advance. For the other two kinds the button does nothing but show the
// tip until the requirement is met, so balance, state and DeleteCash must all stay as they were.
TEST_F(CashOutOrderWindowTest, GoldAndGiftCardOrdersWaitForTheirRequirementWithoutPaying) {
  for (CashOutKind kind : {CashOutKind::Gold, CashOutKind::Amazon}) {
    SCOPED_TRACE(EnumName(kind));
    GameData* data = MainController::UserData();
    data->Gold = 100000000;  // both rows short only of ads
    data->Amazon = 100000;
    SetAccount(kAccount);
    // Both kinds open with the default Paypal channel, the one the account was just stored for.
    Open(kind, 0);
    EXPECT_TRUE(game_->IsActive(kOrderPanel + "PreTask/Row1"));
    EXPECT_TRUE(game_->IsActive(kOrderPanel + "PreTask/Row2")) << "no pay step to wait for";
    EXPECT_EQ(game_->Text(kOrderPanel + "PreTask/Row2/Bar/Text"),
              "0/" + std::to_string(Tier(kind, 0).NeedAdNum));
    TapButton();
    EXPECT_TRUE(TipShown(LanguageEnum::redeem_task_text10));
    EXPECT_EQ(data->Gold, 100000000);
    EXPECT_EQ(data->Amazon, 100000);
    EXPECT_EQ(Order(kind, 0).GetState(), CashOutTaskState::None);
    EXPECT_FALSE(Order(kind, 0).DeleteCash);
    CloseWindow();
    // Lets the tip go, so that the second kind cannot pass on the toast of the first.
    game_->Advance(2);
  }
}

TEST_F(CashOutOrderWindowTest, ConfirmingAReadyGoldOrderStartsItsFirstStageAndTakesItsGold) {
  const CashOutTier tier = Tier(CashOutKind::Gold, 0);
  GameData* data = MainController::UserData();
  // The extra 700 is what must be left once the first stage has taken the price.
  data->Gold = tier.NeedGold + 700;
  data->WatchAdTimes = tier.NeedAdNum;
  SetAccount(kAccount);
  Open(CashOutKind::Gold, 0);
  EXPECT_EQ(ShownPanel(), "PreTask");
  // Balance and ad count were written straight into the record, so the check that finds the order
  // ready is called by hand. It runs after the window has opened to show the change from PreTask
  // to the confirmation.
  CashOutTaskManager::Instance().CheckGoldTasks();
  game_->Frames(1);
  ASSERT_EQ(Order(CashOutKind::Gold, 0).GetState(), CashOutTaskState::CanCashOut);
  EXPECT_EQ(ShownPanel(), "ConfirmInfo") << "the order's change redraws the window";
  EXPECT_EQ(game_->Text(kOrderPanel + "ConfirmInfo/AccountBox/Account"), kAccount);

  TapButton();
  const CashOutTaskData& order = Order(CashOutKind::Gold, 0);
  EXPECT_EQ(order.GetState(), CashOutTaskState::Task);
  EXPECT_EQ(order.TaskIndex, 1);
  EXPECT_EQ(data->Gold, 700);
  EXPECT_EQ(ShownPanel(), "Task");
  EXPECT_EQ(game_->Text(kOrderPanel + "Task/Des"),
            MainController::GetText(
                LanguageEnum::redeem_task_text7,
                {std::to_string(tier.TaskDurTime[0] / 3600), std::to_string(tier.TaskNeedAd[0])}));
  // A second tap on the same button now meets a running stage: it must neither finish the stage
  // nor take the gold again.
  TapButton();
  EXPECT_TRUE(TipShown(LanguageEnum::redeem_task_text10)) << "the stage is not done";
  EXPECT_EQ(data->Gold, 700);
}

TEST_F(CashOutOrderWindowTest, AFinishedTaskStageGoesToReview) {
  // CanCashOut with a stage above 0 is a stage whose ads are all watched, which the button hands
  // over to review.
  PutOrder(CashOutKind::Cash, 0, CashOutTaskState::CanCashOut, 1);
  SetAccount(kAccount);
  Open(CashOutKind::Cash, 0);
  EXPECT_EQ(ShownPanel(), "Task");
  EXPECT_EQ(game_->Text(kOrderPanel + "Task/Time"),
            MainController::GetText(LanguageEnum::redeem_task_text20));
  TapButton();
  const CashOutTaskData& order = Order(CashOutKind::Cash, 0);
  EXPECT_EQ(order.GetState(), CashOutTaskState::Review);
  EXPECT_EQ(ShownPanel(), "Review");
  const CashOutTier tier = Tier(CashOutKind::Cash, 0);
  // The hour given by PutOrder is replaced by a review deadline counted from the tap. Stage 1
  // reads entry 0 of the tier's lists.
  EXPECT_EQ(TimeFormat::SecondsUntil(order.EndTime), tier.ReviewDurTime[0]);
  EXPECT_EQ(game_->Text(kOrderPanel + "Review/Des"),
            MainController::GetText(LanguageEnum::redeem_task_text18,
                                    {std::to_string(tier.ReviewNeedAd[0])}));
  EXPECT_EQ(game_->Text(kOrderPanel + "Review/Time"),
            MainController::GetText(LanguageEnum::redeem_task_text8,
                                    {TimeFormat::FormatDhms(tier.ReviewDurTime[0])}));

  // Only ads move a review on; the button answers with a tip and leaves the order alone.
  TapButton();
  EXPECT_TRUE(TipShown(LanguageEnum::redeem_task_text14));
  EXPECT_EQ(order.GetState(), CashOutTaskState::Review);
}

TEST_F(CashOutOrderWindowTest, AFailedStageRestartsWithAFullDeadline) {
  CashOutTaskData& order = PutOrder(CashOutKind::Cash, 0, CashOutTaskState::TaskFail, 2);
  // Some ads already watched, so that the reset to 0 on restarting can be seen.
  order.AdNum = 4;
  SetAccount(kAccount);
  Open(CashOutKind::Cash, 0);
  EXPECT_EQ(ShownPanel(), "Failed");
  TapButton();
  const CashOutTier tier = Tier(CashOutKind::Cash, 0);
  EXPECT_EQ(order.GetState(), CashOutTaskState::Task);
  EXPECT_EQ(order.TaskIndex, 2) << "the same stage";
  EXPECT_EQ(order.AdNum, 0);
  // Stage 2 reads entry 1, and the full duration counts from the restart, not from the old
  // deadline.
  EXPECT_EQ(TimeFormat::SecondsUntil(order.EndTime), tier.TaskDurTime[1]);
  EXPECT_EQ(ShownPanel(), "Task");
  EXPECT_EQ(game_->Text(kOrderPanel + "Task/Des"),
            MainController::GetText(
                LanguageEnum::redeem_task_text16,
                {std::to_string(tier.TaskDurTime[1] / 3600), std::to_string(tier.TaskNeedAd[1])}));
}

TEST_F(CashOutOrderWindowTest, TheTaskViewTurnsToFailedWhenItsDeadlinePasses) {
  CashOutTaskData& order = PutOrder(CashOutKind::Cash, 0, CashOutTaskState::Task, 1);
  // Open lets 0.6 seconds pass, so about 4.4 are left, which the text gives as 5. Two seconds
  // later 2.4 are left and it reads 3.
  order.EndTime = TimeFormat::Now().AddSeconds(5);
  SetAccount(kAccount);
  Open(CashOutKind::Cash, 0);
  EXPECT_EQ(ShownPanel(), "Task");
  EXPECT_EQ(game_->Text(kOrderPanel + "Task/Time"),
            MainController::GetText(LanguageEnum::redeem_task_text8, {"00:00:05"}));
  game_->Advance(2);
  EXPECT_EQ(game_->Text(kOrderPanel + "Task/Time"),
            MainController::GetText(LanguageEnum::redeem_task_text8, {"00:00:03"}));
  // By now 6.6 seconds have passed, 1.6 more than the deadline: time enough for the manager's tick
  // to fail the order as well as for the window to change its view.
  game_->Advance(4);
  EXPECT_EQ(ShownPanel(), "Failed");
  EXPECT_EQ(order.GetState(), CashOutTaskState::TaskFail);
}

// An ad short of the stage's count changes no state; the window still shows it within a second.
TEST_F(CashOutOrderWindowTest, TheStageCountFollowsTheAdsWatchedWhileTheWindowShows) {
  const CashOutTier tier = Tier(CashOutKind::Cash, 0);
  SetAccount(kAccount);
  for (CashOutTaskState state : {CashOutTaskState::Task, CashOutTaskState::Review}) {
    SCOPED_TRACE(EnumName(state));
    // Both stages count in AdNum, but each has its own panel and its own list of needed ads.
    const bool review = state == CashOutTaskState::Review;
    const std::string count = kOrderPanel + (review ? "Review" : "Task") + "/Bar/Text";
    const int needed = review ? tier.ReviewNeedAd[0] : tier.TaskNeedAd[0];
    // The two passes use the same order, so the two ads counted in the first must be cleared
    // before the second.
    PutOrder(CashOutKind::Cash, 0, state, 1).AdNum = 0;
    Open(CashOutKind::Cash, 0);
    EXPECT_EQ(game_->Text(count), "0/" + std::to_string(needed));
    WatchAd();
    WatchAd();
    // Two ads must stay below the needed number, or the order would move on and this test would no
    // longer cover a count without a change of state.
    EXPECT_EQ(Order(CashOutKind::Cash, 0).GetState(), state);
    EXPECT_EQ(game_->Text(count), "2/" + std::to_string(needed));
    CloseWindow();
    game_->Advance(1);
  }
}

// The window sees the deadline pass before the manager's next tick fails the stage: its button
// must not restart (or finish) a stage that is still running.
TEST_F(CashOutOrderWindowTest, TheFailedButtonWaitsForTheStageToBeFailed) {
  CashOutTaskData& order = PutOrder(CashOutKind::Cash, 0, CashOutTaskState::Task, 1);
  SetAccount(kAccount);
  Open(CashOutKind::Cash, 0);
  order.EndTime = TimeFormat::Now().AddSeconds(-0.5);
  UI_CashOutAnyState* window = Window();
  ASSERT_NE(window, nullptr);
  // Called directly so that no time passes: the window compares the deadline itself and shows
  // Failed while the order is still in Task.
  window->Refresh();
  ASSERT_EQ(window->mCurState, CashOutViewState::Failed);
  ASSERT_EQ(order.GetState(), CashOutTaskState::Task);
  // Invoked on the button itself rather than tapped, since TapButton runs a frame in which the
  // manager could fail the stage first.
  window->gameObject().Find("Panel/Btn")->GetComponent<engine::Button>()->onClick().Invoke();
  EXPECT_EQ(order.GetState(), CashOutTaskState::Task) << "not counted as done";
  // Gives the manager's tick time to fail the order, after which window and order agree again.
  game_->Advance(1.5);
  EXPECT_EQ(order.GetState(), CashOutTaskState::TaskFail);
  EXPECT_EQ(ShownPanel(), "Failed");
}

struct AccountInputCase {
  const char* name;
  std::string first;
  std::string second;
  std::string stored;  // empty: refused
};

// Each case ends in one of two ways: a refusal shows the tip, stores nothing and stays on the
// input view, while an accepted account is stored trimmed and leads to the confirmation without
// starting the order.
TEST_F(CashOutOrderWindowTest, TheAccountIsStoredOnlyWhenBothInputsAgree) {
  // Inputs are trimmed before they are compared, so spaces around one and a tab after the other
  // still agree, and three blanks count as empty. The length limit lies between the last two long
  // cases: 254 characters are stored, 255 refused.
  const AccountInputCase cases[] = {
      {"empty", "", "", ""},
      {"blank", "   ", "   ", ""},
      {"one empty", kAccount, "", ""},
      {"mistyped", kAccount, "player@example.org", ""},
      {"too long", std::string(255, 'a'), std::string(255, 'a'), ""},
      {"longest", std::string(254, 'a'), std::string(254, 'a'), std::string(254, 'a')},
      {"trimmed", "  " + kAccount + " ", kAccount + "\t", kAccount},
  };
  for (const AccountInputCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Order and account are set anew in each pass, because an account stored by the case before
    // would open the confirmation instead of the input view.
    PutOrder(CashOutKind::Cash, 0, CashOutTaskState::CanCashOut, 0);
    SetAccount("");
    Open(CashOutKind::Cash, 0);
    ASSERT_EQ(ShownPanel(), "InputInfo");
    // Taken before anything is typed, so that the lines read below are those written while this
    // case's account was handled.
    const int64_t mark = StandInWindows::LogMark();
    Type(c.first, c.second);
    TapButton();
    const std::string stored = CashOutTaskManager::Instance().GetCashOutInfo(PayChannel::Paypal);
    EXPECT_EQ(stored, c.stored);
    if (c.stored.empty()) {
      EXPECT_TRUE(TipShown(LanguageEnum::account_err_tips));
      EXPECT_EQ(ShownPanel(), "InputInfo");
    } else {
      EXPECT_EQ(ShownPanel(), "ConfirmInfo");
      EXPECT_EQ(game_->Text(kOrderPanel + "ConfirmInfo/AccountBox/Account"), c.stored);
    }
    // The player's account must not turn up in the log, whether it was accepted or refused.
    for (const engine::LogLine& line : engine::Log::LinesSince(mark))
      EXPECT_EQ(line.text.find(kAccount), std::string::npos) << "logged: " << line.text;
    CloseWindow();
    game_->Advance(2);  // the tip goes
  }
}

TEST_F(CashOutOrderWindowTest, ChangingTheAccountAndClosingGoesBackToTheConfirmation) {
  PutOrder(CashOutKind::Cash, 0, CashOutTaskState::CanCashOut, 0);
  SetAccount(kAccount);
  UI_CashOutAnyState* window = Open(CashOutKind::Cash, 0);
  ASSERT_NE(window, nullptr);
  game_->Tap(kOrderPanel + "RebindBtn");
  game_->Frames(1);
  EXPECT_EQ(ShownPanel(), "InputInfo");
  // The view to return to is kept in mPreState. While it is set, CloseBtn goes back to it instead
  // of closing the window.
  EXPECT_EQ(window->mPreState, CashOutViewState::ConfirmInfo);
  // The fields start empty and are not filled with the stored account, so a change means typing it
  // twice.
  EXPECT_EQ(Input("Input1")->text(), "");
  game_->Tap(kOrderPanel + "CloseBtn");
  game_->Frames(1);
  EXPECT_EQ(ShownPanel(), "ConfirmInfo");
  // Cleared on the way back; otherwise CloseBtn could not close the window from the confirmation.
  EXPECT_EQ(window->mPreState, CashOutViewState::None);
  EXPECT_EQ(game_->Text(kOrderPanel + "ConfirmInfo/AccountBox/Account"), kAccount);
  EXPECT_TRUE(Shown());

  game_->Tap(kOrderPanel + "RebindBtn");
  game_->Frames(1);
  Type("other@example.com", "other@example.com");
  TapButton();
  EXPECT_EQ(ShownPanel(), "ConfirmInfo");
  EXPECT_EQ(game_->Text(kOrderPanel + "ConfirmInfo/AccountBox/Account"), "other@example.com");
  // Storing a new account also ends the way back, so this tap closes the window, and the order
  // stays ready as it was.
  game_->Tap(kOrderPanel + "CloseBtn");
  game_->Advance(1);
  EXPECT_FALSE(Shown()) << "nothing left to go back to";
  EXPECT_EQ(Order(CashOutKind::Cash, 0).GetState(), CashOutTaskState::CanCashOut);
}

// A cash order followed through its window alone: the price paid in advance, the gem chips made
// on the board, the account confirmed, each stage's ads watched as rewarded videos to the end,
// the second stage let run out and restarted, both reviews passed, until the order waits for its
// gems and the window closes. The price is taken once.
TEST_F(CashOutOrderWindowTest, ACashOrderFollowedThroughItsWindowFromThePriceToWaitingForGems) {
  const CashOutTier tier = Tier(CashOutKind::Cash, 0);
  // The loop below plays exactly two stages and expects the wait for gems after them, so the tier
  // has to have two.
  ASSERT_EQ(tier.TaskNeedAd.size(), 2u);
  GameData* data = MainController::UserData();
  // Adds the difference to the present balance, whatever it is, so that 500 remains after the
  // price.
  SaveManager::Instance().AddReward(RewardType::Cash, tier.CardValue + 500 - data->Cash);
  data->CashOutBindIndex = 0;  // the gem chips count from here on
  SetAccount(kAccount);
  const CashOutTaskData& order = Order(CashOutKind::Cash, 0);
  Open(CashOutKind::Cash, 0);
  TapButton();
  EXPECT_EQ(data->Cash, 500);
  // Chips are reported one by one as the board would do it; the order turns ready once NeedGemNum
  // of them are counted.
  for (int chip = 0; chip < tier.NeedGemNum; ++chip) CashOutTaskManager::Instance().OnGemChip();
  game_->Frames(1);
  ASSERT_EQ(order.GetState(), CashOutTaskState::CanCashOut);
  EXPECT_EQ(ShownPanel(), "ConfirmInfo");
  TapButton();

  // Each pass starts with the order in the task of its stage. The review ads at the end of the
  // first pass are what start the second stage, so the two assertions below also check that step.
  for (int stage = 1; stage <= 2; ++stage) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    const int ads = tier.TaskNeedAd[static_cast<size_t>(stage - 1)];
    ASSERT_EQ(order.GetState(), CashOutTaskState::Task);
    ASSERT_EQ(order.TaskIndex, stage);
    EXPECT_EQ(ShownPanel(), "Task");
    if (stage == 2) {
      // The clock jumps one second past the deadline, and the time after it lets the manager fail
      // the stage. The restart sets the ad count back, so the full number of ads is watched
      // afterwards.
      game_->session().SetLocalTime(order.EndTime.AddSeconds(1));
      game_->Advance(1.5);
      ASSERT_EQ(order.GetState(), CashOutTaskState::TaskFail);
      EXPECT_EQ(ShownPanel(), "Failed");
      TapButton();
      EXPECT_EQ(TimeFormat::SecondsUntil(order.EndTime), tier.TaskDurTime[1]);
    }
    for (int ad = 0; ad < ads; ++ad) WatchAd();
    EXPECT_EQ(order.GetState(), CashOutTaskState::CanCashOut);
    EXPECT_EQ(game_->Text(kOrderPanel + "Task/Bar/Text"),
              std::to_string(ads) + "/" + std::to_string(ads));
    EXPECT_EQ(game_->Text(kOrderPanel + "Task/Time"),
              MainController::GetText(LanguageEnum::redeem_task_text20));
    // The tap on a finished stage starts its review; the price was taken long before and must not
    // be touched here.
    TapButton();
    ASSERT_EQ(order.GetState(), CashOutTaskState::Review);
    EXPECT_EQ(ShownPanel(), "Review");
    for (int ad = 0; ad < tier.ReviewNeedAd[static_cast<size_t>(stage - 1)]; ++ad) WatchAd();
  }
  // The last review ad leads to the wait for gems instead of a third stage, and the window closes
  // without a tap.
  EXPECT_EQ(order.GetState(), CashOutTaskState::NeedGem);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(data->Cash, 500) << "the price was taken once";
}

TEST_F(CashOutOrderWindowTest, AnOrderWaitingForGemsClosesTheWindow) {
  PutOrder(CashOutKind::Cash, 0, CashOutTaskState::NeedGem, 2);
  SetAccount(kAccount);
  Open(CashOutKind::Cash, 0);
  // The window does open on such an order and then closes by itself, which this second leaves time
  // for.
  game_->Advance(1);
  EXPECT_FALSE(Shown());
}

TEST_F(CashOutOrderWindowTest, OnlyAChangeOfItsOwnOrderRedrawsTheWindow) {
  SetAccount(kAccount);
  Open(CashOutKind::Cash, 1);
  EXPECT_EQ(ShownPanel(), "PreTask");
  // The order changes without a message, so the window keeps its old view until one for this very
  // order arrives.
  PutOrder(CashOutKind::Cash, 1, CashOutTaskState::CanCashOut, 0);
  EventCenter::Send(CashOutTaskChangedMsg{CashOutKind::Cash, &Order(CashOutKind::Cash, 0)});
  // The first message has the right table but another tier, this one the right index but another
  // table: both have to match for a redraw.
  EventCenter::Send(CashOutTaskChangedMsg{CashOutKind::Gold, &Order(CashOutKind::Gold, 1)});
  game_->Frames(1);
  EXPECT_EQ(ShownPanel(), "PreTask") << "another tier's or table's change";
  EventCenter::Send(CashOutTaskChangedMsg{CashOutKind::Cash, &Order(CashOutKind::Cash, 1)});
  game_->Frames(1);
  EXPECT_EQ(ShownPanel(), "ConfirmInfo");

  // The pointer is taken before closing, because the window's state is read from it afterwards.
  UI_CashOutAnyState* window = Window();
  ASSERT_NE(window, nullptr);
  CloseWindow();
  game_->Advance(1);
  // The order moves on to a running stage, so a redraw after the message would turn mCurState into
  // Task; staying at ConfirmInfo shows that closing ended the subscription.
  PutOrder(CashOutKind::Cash, 1, CashOutTaskState::Task, 1);
  EventCenter::Send(CashOutTaskChangedMsg{CashOutKind::Cash, &Order(CashOutKind::Cash, 1)});
  EXPECT_EQ(window->mCurState, CashOutViewState::ConfirmInfo) << "a hidden window does not listen";
}

}  // namespace
