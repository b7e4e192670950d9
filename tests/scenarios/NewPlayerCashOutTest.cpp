// The new-player activity and the payment account window: the wallet against the goal and the
// time left, what the activity's button does before and after the activity ends, the guide's
// continue message, the channel list, the checks of the account inputs, what a binding stores and
// sends, and the price a cash order pays in advance (once), which gold and gift-card orders do not.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "cashout/CashOutOrderArgs.h"
#include "cashout/CashOutTaskManager.h"
#include "cashout/CashOutTaskState.h"
#include "cashout/CashOutTier.h"
#include "cashout/CashOutViewState.h"
#include "cashout/UI_CashOutAnyState.h"
#include "cashout/UI_NewPlayerActive.h"
#include "cashout/UI_NewPlayerEditInfo.h"
#include "core/controller/MainController.h"
#include "core/effects/TipsManager.h"
#include "core/runtime/EnumNames.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/Messages.h"
#include "core/runtime/ResLoader.h"
#include "core/runtime/TimeFormat.h"
#include "core/save/GameData.h"
#include "core/text/LanguageManager.h"
#include "core/text/MoneyFormat.h"
#include "core/windows/UIManager.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "sdk/AdNetwork.h"
#include "sdk/SdkServices.h"
#include "support/ChipGameTest.h"
#include "support/ShownToasts.h"

namespace {

const std::string kActive = "UI_NewPlayerActive";
const std::string kEdit = "UI_NewPlayerEditInfo";
const std::string kOrderWindow = "UI_CashOutAnyState";
// Amounts are in hundredths of the shown money: 30000 reads as $300.00.
constexpr int kGoal = 30000;  // the first row of the new-player sheet

// Starts each test from the same saved state, drives the windows by taps and typed text, and reads
// results from the save data, the order manager, the sent events and the recorded deductions.
class NewPlayerCashOutTest : public ChipGameTest {
 protected:
  NewPlayerCashOutTest() : ChipGameTest("Non-organic", "en") {}
  // The handler subscribed in StartGame captures this fixture, so it must be gone before the
  // fixture is.
  ~NewPlayerCashOutTest() override { EventCenter::Unsubscribe<CashDeductedMsg>(this); }

  // Pack B, past the guide, without the popups of a first day.
  void StartGame() {
    // The save data is written only once the game is up, and the restart then makes the game begin
    // from those values. Writing them after the restart would leave the first-day flow already
    // under way.
    WaitForGame();
    GameData& data = Data();
    data.GuideStep = 5;
    data.FirstGetCash = true;
    data.GemRewardIndex = 5;
    data.HasReceiveSignReward = true;
    game_.Restart();
    WaitForGame();
    game_.Advance(2);
    ASSERT_TRUE(MainController::IsPackB());
    CloseAllPopups();
    // Subscribed last, so what is recorded comes from the test itself and not from the start-up.
    EventCenter::Subscribe<CashDeductedMsg>(
        this, [this](const CashDeductedMsg& msg) { deducted_.push_back(msg.Index); });
  }
  void CloseAllPopups() {
    UIManager& ui = UIManager::Instance();
    // Closing one popup may bring up the next, so the stack is looked at again after a couple of
    // frames. The limit of five rounds keeps a popup that returns each time from hanging the test.
    for (int round = 0; round < 5 && ui.HasActiveWindow(UILayer::PopupLayer); ++round) {
      // A copy of the stack, since closing windows may change the one the manager holds while the
      // loop walks it.
      const std::vector<UIView*> popups = ui.LayerStacks()[UILayer::PopupLayer];
      for (UIView* window : popups) ui.CloseWindowNow(window, false);
      game_.Frames(2);
    }
  }
  static GameData& Data() { return *MainController::UserData(); }
  static CashOutTasks& Orders() { return *CashOutTaskManager::Instance().Data(); }

  // The message decides what the account window binds for: empty for a plain binding, a task or
  // order arguments for a particular order. The 0.6 s wait counts in tests that measure time.
  void Open(const std::string& window, std::any msg = {}) {
    UIManager::Instance().OpenWindow(window, std::move(msg), nullptr, false);
    game_.Advance(0.6);  // past the pop-in, whose mask takes the taps
  }
  // Does nothing to a window that is not loaded, but still runs the frames.
  void Close(const std::string& window) {
    if (UIView* view = UIManager::Instance().GetLoadedWindow(window))
      UIManager::Instance().CloseWindowNow(view, false);
    game_.Frames(2);
  }
  bool Shown(const std::string& window) { return game_.IsActive(window); }
  // The path starts inside the window, unlike those given to game_.Text, which begin with the
  // window's name. Null stands for a window not loaded, a path not found or a component not there,
  // so a caller that checks for null covers all three.
  template <class T>
  static T* Part(const std::string& window, const std::string& path) {
    UIView* view = UIManager::Instance().GetLoadedWindow(window);
    engine::GameObject* object = view ? view->gameObject().Find(path) : nullptr;
    return object ? object->GetComponent<T>() : nullptr;
  }
  void TapMainBtn() {
    game_.Tap(kActive + "/Panel/MainBtn");
    game_.Advance(0.6);
  }
  // Types both inputs as the driver does (select, replace, end editing) and confirms.
  void EnterAccount(const std::string& first, const std::string& second) {
    // Each input is typed in turn and the answer of the driver checked, so a wrong path fails here
    // and not as a puzzling refusal later. Text left from an earlier attempt is replaced, which
    // lets a test call this repeatedly on the same open window.
    for (const auto& [input, text] : {std::pair{"Input1", first}, std::pair{"Input2", second}}) {
      const nlohmann::json typed =
          Send({{"cmd", "type"}, {"path", kEdit + "/Panel/" + input}, {"text", text}});
      ASSERT_EQ(typed["ok"], true) << typed.dump();
    }
    game_.Tap(kEdit + "/Panel/ConfirmBtn");
    game_.Advance(0.6);
  }
  static std::vector<std::string> ShownTips() { return ShownToasts(); }
  static bool TipShown(const std::string& text) {
    std::vector<std::string> tips = ShownTips();
    return std::find(tips.begin(), tips.end(), text) != tips.end();
  }
  // Past the tips shown so far.
  void LetTipsGo() { game_.Advance(4); }
  // Gathers the ids from the start of the event record, so a test with several bindings looks at
  // the last one. An event without an id still counts, as an empty string, and so cannot slip past
  // a check that nothing was sent.
  static std::vector<std::string> NewbieIdsSent() {
    std::vector<std::string> ids;
    for (const auto& e : SdkServices::Current().sentEvents().entries())
      if (e.name == "newbie_id") ids.push_back(e.properties.value("id", ""));
    return ids;
  }
  // Null also when the window is loaded but not active, so a non-null result means it is really
  // up.
  static UI_CashOutAnyState* OrderWindowUp() {
    auto* window =
        dynamic_cast<UI_CashOutAnyState*>(UIManager::Instance().GetLoadedWindow(kOrderWindow));
    return window && window->gameObject().activeInHierarchy() ? window : nullptr;
  }
  // Gives the index the next log line will get: with the last line at 41 it is 42, and with an
  // empty log 0.
  static int64_t LogMark() {
    const std::vector<engine::LogLine> lines = engine::Log::LinesSince(0);
    return lines.empty() ? 0 : lines.back().index + 1;
  }

  // The order index of each deduction, in the order they came. A list rather than a flag, so that
  // a price taken twice shows up as two entries.
  std::vector<int> deducted_;
};

TEST_F(NewPlayerCashOutTest, TheActivityShowsTheWalletAgainstTheGoal) {
  StartGame();
  Data().Cash = 7500;
  Open(kActive);
  ASSERT_TRUE(Shown(kActive));
  EXPECT_EQ(game_.Text(kActive + "/Panel/Wallet/Balance"),
            MoneyFormat::FormatCash(7500) + "/" + MoneyFormat::FormatCash(kGoal));
  // The check before this one uses the game's own formatter and would agree with it even if it
  // were wrong; the literal pins the actual text.
  EXPECT_EQ(game_.Text(kActive + "/Panel/Wallet/Balance"), "$75.00/$300.00");
  auto* fill = Part<engine::Image>(kActive, "Panel/Wallet/Progress/Fill");
  ASSERT_NE(fill, nullptr);
  // 7500 of 30000 is a quarter.
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.25f);
  EXPECT_EQ(game_.Text(kActive + "/Panel/Des"),
            MainController::GetText(LanguageEnum::new_player_cashout_des, {"$300.00"}));
  EXPECT_TRUE(game_.IsActive(kActive + "/Panel/Wallet/Icon")) << "the payout channel's badge";
  EXPECT_TRUE(SdkServices::Current().ads().bannerCreated());
}

TEST_F(NewPlayerCashOutTest, TheCountdownShowsTheTimeLeftWithHundredths) {
  StartGame();
  // 3661.5 s is 1 h 1 min 1.5 s. Opening takes 0.6 s of it, leaving 3660.9 s, shown as
  // 01:01:00:90; another 0.25 s leaves 3660.65 s. A change to the wait in Open shifts both texts.
  Data().NewPlayerActiveEndTime = TimeFormat::Now().AddSeconds(3661.5);
  Open(kActive);
  const std::string time = kActive + "/Panel/Time/Text";
  EXPECT_EQ(game_.Text(time), "01:01:00:90") << "0.6 s into the showing";
  game_.Advance(0.25);
  EXPECT_EQ(game_.Text(time), "01:01:00:65");
  // The end is moved into the past while the window is up, so the text has to follow the saved end
  // time and stop at zero rather than show minus five seconds.
  Data().NewPlayerActiveEndTime = TimeFormat::Now().AddSeconds(-5);
  game_.Frames(2);
  EXPECT_EQ(game_.Text(time), "00:00:00:00") << "never below zero";
}

// The goal tip answers while the cash is short: during the activity, and also once its time ran
// out with the window still up from before.
TEST_F(NewPlayerCashOutTest, TheButtonTellsTheGoalWhileTheCashIsShort) {
  StartGame();
  // One hundredth short of the goal, the closest amount that still counts as short.
  Data().Cash = kGoal - 1;
  // Opening and the first tap use 1.2 s of the five, so that tap falls within the activity. The
  // waits that follow bring the total to 6.2 s, past its end.
  Data().NewPlayerActiveEndTime = TimeFormat::Now().AddSeconds(5);
  Open(kActive);
  // The tip gives the goal without decimals, $300, where the activity's description has $300.00.
  const std::string goalTip =
      MainController::GetText(LanguageEnum::get_money_window_text3, {"$300"});
  TapMainBtn();
  EXPECT_TRUE(TipShown(goalTip));
  EXPECT_FALSE(Shown(kEdit));
  // Without this wait the first tip could still be on screen and pass for the answer to the second
  // tap.
  LetTipsGo();
  game_.Advance(1);
  ASSERT_FALSE(CashOutTaskManager::Instance().IsNewPlayer()) << "the activity's time is over";
  EXPECT_TRUE(Shown(kActive));
  TapMainBtn();
  EXPECT_TRUE(TipShown(goalTip));
  EXPECT_FALSE(Shown(kEdit));
  EXPECT_TRUE(Shown(kActive));
}

// Once the activity is over the button asks for the account; with one bound it leads to the
// first cash order on the bound channel.
TEST_F(NewPlayerCashOutTest, AfterTheActivityTheButtonBindsAnAccountThenOpensTheFirstCashOrder) {
  struct Case {
    const char* name;
    int cash;
    double secondsToEnd;
  };
  // Either condition alone ends the activity: the first case has no cash but its time is one
  // second past, the second still has an hour left but holds exactly the goal.
  const Case cases[] = {
      {"the time ran out before the window opened", 0, -1},
      {"the goal reached", kGoal, 3600},
  };
  StartGame();
  for (const Case& c : cases) {
    // -1 stands for no channel bound. The first case leaves Paypal bound, and without the reset
    // the second would go straight to the order instead of asking for the account.
    Orders().CurCashCashOutType = -1;
    Data().Cash = c.cash;
    Data().NewPlayerActiveEndTime = TimeFormat::Now().AddSeconds(c.secondsToEnd);
    Open(kActive);
    TapMainBtn();
    ASSERT_TRUE(Shown(kEdit)) << c.name;
    EnterAccount("player@example.com", "player@example.com");
    EXPECT_FALSE(Shown(kEdit)) << c.name;
    EXPECT_TRUE(Shown(kActive)) << c.name << ": back once the account window closes";
    EXPECT_EQ(Orders().CurCashCashOutType, static_cast<int>(PayChannel::Paypal)) << c.name;
    EXPECT_EQ(Data().Cash, c.cash) << c.name << ": a binding without an order takes nothing";
    // The same button as before, now with an account bound, closes the activity and opens the
    // order.
    TapMainBtn();
    EXPECT_FALSE(Shown(kActive)) << c.name;
    UI_CashOutAnyState* order = OrderWindowUp();
    ASSERT_NE(order, nullptr) << c.name;
    EXPECT_EQ(order->mData.CashOutType, PayChannel::Paypal) << c.name;
    EXPECT_EQ(order->mData.TaskType, CashOutKind::Cash) << c.name;
    EXPECT_EQ(order->mData.Index, 0) << c.name;
    // The first cash tier, not yet paid: its requirement rows, on the bound channel's card.
    EXPECT_EQ(order->mCurState, CashOutViewState::PreTask) << c.name;
    EXPECT_EQ(game_.Text(kOrderWindow + "/Panel/Value"), "$300") << c.name;
    auto* icon = Part<engine::Image>(kOrderWindow, "Panel/Icon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->sprite(), ResLoader::Instance().GetSprite("AFixCashoutCards", "Icon_Paypal"))
        << c.name;
    // Clears the order window away, so the next case cannot find the one from this case still up.
    Close(kOrderWindow);
  }
}

TEST_F(NewPlayerCashOutTest, ClosingTheActivityDuringTheGuidesCashStepLetsTheGuideGoOn) {
  StartGame();
  int continued = 0;
  // The handler holds a reference to a local counter, so it is unsubscribed at the end of the
  // test; the fixture's destructor removes only the deduction handler.
  EventCenter::Subscribe<NewPlayerActiveClosedMsg>(
      this, [&continued](const NewPlayerActiveClosedMsg&) { ++continued; });
  Open(kActive);
  game_.Tap(kActive + "/Panel/CloseBtn");
  game_.Advance(1);
  EXPECT_FALSE(Shown(kActive));
  EXPECT_EQ(continued, 0) << "past the guide";
  // The only difference between the two closings is the guide step. The count of 1 at the end
  // therefore means that the first closing sent nothing and the second sent one message.
  Data().GuideStep = UI_NewPlayerActive::kGuideWaitingStep;
  Open(kActive);
  game_.Tap(kActive + "/Panel/CloseBtn");
  game_.Advance(1);
  EXPECT_EQ(continued, 1);
  EventCenter::Unsubscribe<NewPlayerActiveClosedMsg>(this);
}

// The device country's channels come first, then Paypal to OVO where missing; the first is
// chosen, and the strip starts at its left end.
TEST_F(NewPlayerCashOutTest, TheChannelListFollowsTheCountry) {
  struct Case {
    const char* country;
    std::vector<std::string> channels;
  };
  // A country code without channels of its own, ZZ, gets just the common six. PH puts Gcash before
  // them, and VN puts Momo and ZaloPay there. Paypal appears once in each list.
  const Case cases[] = {
      {"US", {"Paypal", "PayPay", "Npay", "Paytm", "Yandex", "OVO"}},
      {"ZZ", {"Paypal", "PayPay", "Npay", "Paytm", "Yandex", "OVO"}},
      {"PH", {"Gcash", "Paypal", "PayPay", "Npay", "Paytm", "Yandex", "OVO"}},
      {"VN", {"Momo", "ZaloPay", "Paypal", "PayPay", "Npay", "Paytm", "Yandex", "OVO"}},
  };
  StartGame();
  for (const Case& c : cases) {
    // Set before the window opens, so that the list is built for this country.
    MainController::LanguageMgr().SetCountryCode(c.country);
    Open(kEdit);
    auto* window =
        dynamic_cast<UI_NewPlayerEditInfo*>(UIManager::Instance().GetLoadedWindow(kEdit));
    ASSERT_NE(window, nullptr);
    engine::GameObject* strip = window->gameObject().Find(UI_NewPlayerEditInfo::kChannelStrip);
    ASSERT_NE(strip, nullptr);
    std::vector<std::string> names;
    // The order of the children is compared as well as the names, since the country's channels
    // must lead the strip.
    for (const auto& child : strip->children()) names.push_back(child->name());
    EXPECT_EQ(names, c.channels) << c.country;
    ASSERT_FALSE(window->mToggles.empty());
    EXPECT_TRUE(window->mToggles.front()->isOn()) << c.country;
    EXPECT_EQ(window->mCurIndex, 0) << c.country;
    EXPECT_NEAR(strip->transform().anchoredPosition().x, 0.f, 0.01f) << c.country;
    UIManager::Instance().CloseWindowNow(window, true);
    game_.Frames(2);
  }
}

TEST_F(NewPlayerCashOutTest, TheAccountIsBoundToTheChosenChannel) {
  StartGame();
  // PH is used because its list starts with Gcash, which is chosen by default. Tapping Paypal is
  // then a real change, and a binding that ignored the tap would store the account under Gcash.
  MainController::LanguageMgr().SetCountryCode("PH");
  Open(kEdit);
  game_.Tap(kEdit + "/Panel/Channels/Viewport/Content/Paypal");
  game_.Frames(2);
  auto* paypal = Part<engine::Toggle>(kEdit, "Panel/Channels/Viewport/Content/Paypal");
  auto* gcash = Part<engine::Toggle>(kEdit, "Panel/Channels/Viewport/Content/Gcash");
  ASSERT_NE(paypal, nullptr);
  ASSERT_NE(gcash, nullptr);
  EXPECT_TRUE(paypal->isOn());
  EXPECT_FALSE(gcash->isOn());
  // A phone number is accepted for Paypal: the account's form is not matched to the channel.
  EnterAccount("09171234567", "09171234567");
  EXPECT_EQ(Orders().CurCashCashOutType, static_cast<int>(PayChannel::Paypal));
  EXPECT_EQ(CashOutTaskManager::Instance().GetCashOutInfo(PayChannel::Paypal), "09171234567");
  EXPECT_EQ(CashOutTaskManager::Instance().GetCashOutInfo(PayChannel::Gcash), "");
}

TEST_F(NewPlayerCashOutTest, AMistypedAccountIsRefusedAndNothingIsStored) {
  struct Case {
    const char* name;
    std::string first;
    std::string second;
  };
  // Each pair breaks one rule while the rest hold as far as possible. The spaces are equal but
  // nothing remains once trimmed, and the 255 letters match each other, so only their length can
  // refuse them.
  const Case cases[] = {
      {"both empty", "", ""},
      {"the repetition empty", "player@example.com", ""},
      {"the two differ", "player@example.com", "player@example.co"},
      {"only spaces", "   ", "   "},
      {"longer than 254 characters", std::string(255, 'a'), std::string(255, 'a')},
  };
  StartGame();
  Open(kEdit);
  const std::string errorTip = MainController::GetText(LanguageEnum::account_err_tips);
  for (const Case& c : cases) {
    // The window stays open from one case to the next, so each attempt types over the one before.
    EnterAccount(c.first, c.second);
    EXPECT_TRUE(TipShown(errorTip)) << c.name;
    EXPECT_TRUE(Shown(kEdit)) << c.name;
    EXPECT_EQ(Orders().CurCashCashOutType, -1) << c.name;
    EXPECT_EQ(CashOutTaskManager::Instance().GetCashOutInfo(PayChannel::Paypal), "") << c.name;
    EXPECT_TRUE(NewbieIdsSent().empty()) << c.name;
    // The same tip answers each case, so the last one has to be gone before the next check means
    // anything.
    LetTipsGo();
  }
}

TEST_F(NewPlayerCashOutTest, TheAccountIsTrimmedAndMayBe254CharactersLong) {
  struct Case {
    const char* name;
    std::string first;
    std::string second;
    std::string stored;
  };
  // The first pair differs as typed, by spaces and a tab, and matches once both are trimmed, so
  // trimming has to come before the comparison. The second sits exactly on the length limit; one
  // character more is refused in the test above.
  const Case cases[] = {
      {"spaces round it", "  player@example.com ", "player@example.com\t", "player@example.com"},
      {"254 characters", std::string(254, 'b'), std::string(254, 'b'), std::string(254, 'b')},
  };
  StartGame();
  for (const Case& c : cases) {
    Open(kEdit);
    EnterAccount(c.first, c.second);
    EXPECT_FALSE(Shown(kEdit)) << c.name;
    EXPECT_EQ(CashOutTaskManager::Instance().GetCashOutInfo(PayChannel::Paypal), c.stored)
        << c.name;
    // Stops here when nothing was sent, because taking the last entry of an empty list is
    // undefined.
    ASSERT_FALSE(NewbieIdsSent().empty()) << c.name;
    // The record keeps the first case's id too, so the latest one is compared.
    EXPECT_EQ(NewbieIdsSent().back(), c.stored) << c.name;
  }
}

TEST_F(NewPlayerCashOutTest, TheAccountGoesToTheStatisticsButNeverIntoTheLog) {
  StartGame();
  const std::string account = "secret.player.account@example.com";
  // Taken before the window opens, so the lines checked cover the typing, the binding and the
  // sending of the event.
  const int64_t mark = LogMark();
  Open(kEdit);
  EnterAccount(account, account);
  // Gives anything logged a little after the binding time to appear before the log is read.
  game_.Advance(2);
  EXPECT_EQ(NewbieIdsSent(), std::vector<std::string>{account});
  for (const engine::LogLine& line : engine::Log::LinesSince(mark))
    EXPECT_EQ(line.text.find(account), std::string::npos) << line.text;
}

TEST_F(NewPlayerCashOutTest, TheCloseButtonBindsNothing) {
  StartGame();
  Open(kEdit);
  // Both inputs hold a matching, valid account, so it is the close button alone that keeps it from
  // being bound.
  Part<engine::InputField>(kEdit, "Panel/Input1")->SetText("player@example.com");
  Part<engine::InputField>(kEdit, "Panel/Input2")->SetText("player@example.com");
  game_.Tap(kEdit + "/Panel/CloseBtn");
  game_.Advance(1);
  EXPECT_FALSE(Shown(kEdit));
  EXPECT_EQ(Orders().CurCashCashOutType, -1);
  EXPECT_TRUE(NewbieIdsSent().empty());
  // The second showing must not bring back what was typed and abandoned in the first.
  Open(kEdit);
  EXPECT_EQ(Part<engine::InputField>(kEdit, "Panel/Input1")->text(), "") << "emptied at show";
  EXPECT_EQ(Part<engine::InputField>(kEdit, "Panel/Input2")->text(), "");
}

// Binding from a cash order pays its price in advance and ends the new player's activity; a
// second binding of the same order changes the account and takes nothing more.
TEST_F(NewPlayerCashOutTest, BindingFromACashOrderTakesItsPriceOnce) {
  StartGame();
  // Read from the tier, so the test keeps working when the price in the sheet changes.
  const int price = CashOutTier::Find(CashOutKind::Cash, 0)->CardValue;
  Data().Cash = price + 500;
  // An hour remains, so the activity cannot have ended by its clock when IsNewPlayer is checked
  // below.
  Data().NewPlayerActiveEndTime = TimeFormat::Now().AddSeconds(3600);
  // The order itself is passed as the message, which ties the binding to cash order 0 and makes it
  // take the price.
  Open(kEdit, *CashOutTaskManager::Instance().GetTask(CashOutKind::Cash, 0));
  EnterAccount("player@example.com", "player@example.com");
  EXPECT_FALSE(Shown(kEdit));
  EXPECT_EQ(Data().Cash, 500);
  EXPECT_EQ(Data().CashOutBindIndex, 0);
  EXPECT_TRUE(CashOutTaskManager::Instance().GetTask(CashOutKind::Cash, 0)->DeleteCash);
  EXPECT_EQ(deducted_, std::vector<int>{0});
  // Guards the next check: with the goal still met, IsNewPlayer could be false for that reason and
  // would prove nothing about the binding.
  ASSERT_LT(Data().Cash, kGoal);
  EXPECT_FALSE(CashOutTaskManager::Instance().IsNewPlayer()) << "short of the goal, but bound";

  // The order is fetched again and now has DeleteCash set, which is what marks the price as
  // already taken.
  Open(kEdit, *CashOutTaskManager::Instance().GetTask(CashOutKind::Cash, 0));
  EnterAccount("other@example.com", "other@example.com");
  EXPECT_EQ(Data().Cash, 500) << "the price is taken once";
  EXPECT_EQ(deducted_, std::vector<int>{0});
  EXPECT_EQ(CashOutTaskManager::Instance().GetCashOutInfo(PayChannel::Paypal), "other@example.com");
}

TEST_F(NewPlayerCashOutTest, ACashOrderTheBalanceCannotPayIsRefused) {
  StartGame();
  const int price = CashOutTier::Find(CashOutKind::Cash, 1)->CardValue;
  // One hundredth below the price. A balance equal to the price is enough, as the test with the
  // gem chips made beforehand shows.
  Data().Cash = price - 1;
  Open(kEdit, *CashOutTaskManager::Instance().GetTask(CashOutKind::Cash, 1));
  EnterAccount("player@example.com", "player@example.com");
  EXPECT_TRUE(TipShown(MainController::GetText(LanguageEnum::cash_not_enough)));
  EXPECT_TRUE(Shown(kEdit));
  EXPECT_EQ(Data().Cash, price - 1);
  // The refusal must come before anything is written: no order bound, no channel stored and no
  // deduction announced. Otherwise the player would have a bound order that was never paid.
  EXPECT_EQ(Data().CashOutBindIndex, -1);
  EXPECT_EQ(Orders().CurCashCashOutType, -1);
  EXPECT_TRUE(deducted_.empty());
}

// The first cash order's window asks for the account at its pay step; the binding pays the price,
// and the order window, on top again, shows its gem-chip row; the chips then make the order ready
// and the window asks to confirm the account.
TEST_F(NewPlayerCashOutTest, TheOrderWindowsPayStepBindsThroughTheAccountWindow) {
  StartGame();
  const int price = CashOutTier::Find(CashOutKind::Cash, 0)->CardValue;
  Data().Cash = price + 500;
  // Here the order is named by channel, kind and index, and the window looks up its state by
  // itself.
  Open(kOrderWindow, CashOutOrderArgs{PayChannel::Paypal, CashOutKind::Cash, 0});
  ASSERT_NE(OrderWindowUp(), nullptr);
  ASSERT_EQ(OrderWindowUp()->mCurState, CashOutViewState::PreTask);
  // With no account stored, the pay step leads to the account window instead of taking the price.
  game_.Tap(kOrderWindow + "/Panel/Btn");
  game_.Advance(0.6);
  ASSERT_TRUE(Shown(kEdit)) << "no account yet";
  EnterAccount("player@example.com", "player@example.com");
  EXPECT_FALSE(Shown(kEdit));
  ASSERT_NE(OrderWindowUp(), nullptr) << "back on top";
  EXPECT_EQ(Data().Cash, 500);
  EXPECT_EQ(Data().CashOutBindIndex, 0);
  EXPECT_EQ(deducted_, std::vector<int>{0});
  // The price's row goes once it is paid, and the row for the gem chips remains.
  EXPECT_FALSE(game_.IsActive(kOrderWindow + "/Panel/PreTask/Row1"));
  EXPECT_TRUE(game_.IsActive(kOrderWindow + "/Panel/PreTask/Row2"));
  const int needed = CashOutTier::Find(CashOutKind::Cash, 0)->NeedGemNum;
  // The chips are reported straight to the manager, one call for each, in place of being made on
  // the board. The last one needed turns the order ready.
  for (int chip = 0; chip < needed; ++chip) CashOutTaskManager::Instance().OnGemChip();
  // Lets the open order window take up the new state before it is read.
  game_.Frames(2);
  EXPECT_EQ(CashOutTaskManager::Instance().GetTask(CashOutKind::Cash, 0)->GetState(),
            CashOutTaskState::CanCashOut);
  EXPECT_EQ(OrderWindowUp()->mCurState, CashOutViewState::ConfirmInfo);
  EXPECT_EQ(game_.Text(kOrderWindow + "/Panel/ConfirmInfo/AccountBox/Account"),
            "player@example.com");
}

// Gem chips made under an earlier binding may already meet the order's count: paying makes it
// ready at once, and the order window, which hears of it, finds the account already stored.
TEST_F(NewPlayerCashOutTest, AnOrderPaidWithItsGemChipsMadeIsReadyWithTheAccountJustEntered) {
  StartGame();
  const CashOutTier tier = *CashOutTier::Find(CashOutKind::Cash, 0);
  // Exactly the price, which leaves nothing over and is still accepted.
  Data().Cash = tier.CardValue;
  // The count already stands at what the order needs, so a single confirm both pays the order and
  // makes it ready. The account has to be stored before the order window is told, or it would ask
  // for one again.
  Data().GetGemTimesOutNewPlayerCash = tier.NeedGemNum;
  Open(kOrderWindow, CashOutOrderArgs{PayChannel::Paypal, CashOutKind::Cash, 0});
  ASSERT_NE(OrderWindowUp(), nullptr);
  game_.Tap(kOrderWindow + "/Panel/Btn");
  game_.Advance(0.6);
  ASSERT_TRUE(Shown(kEdit));
  EnterAccount("player@example.com", "player@example.com");
  ASSERT_NE(OrderWindowUp(), nullptr);
  EXPECT_EQ(CashOutTaskManager::Instance().GetTask(CashOutKind::Cash, 0)->GetState(),
            CashOutTaskState::CanCashOut);
  EXPECT_EQ(OrderWindowUp()->mCurState, CashOutViewState::ConfirmInfo)
      << "not asked for the account once more";
}

// Gold and gift-card orders have no pay step: binding from one stores the account only, whether
// the order comes named by its table or as the bare order the order window passes once it is
// ready.
TEST_F(NewPlayerCashOutTest, BindingFromAGoldOrGiftCardOrderTakesNothing) {
  struct Case {
    CashOutKind kind;
    bool bareOrder;
  };
  // Each kind comes in both forms the account window accepts, order arguments and a task. A task
  // carries a state as well, and neither form may be taken for a cash order to be paid.
  const Case cases[] = {{CashOutKind::Gold, false},
                        {CashOutKind::Amazon, false},
                        {CashOutKind::Gold, true},
                        {CashOutKind::Amazon, true}};
  StartGame();
  // Plenty for a price to be taken from, so an unchanged balance means that none was asked for.
  Data().Cash = 100000;
  for (const Case& c : cases) {
    const std::string name = std::string(EnumName(c.kind)) + (c.bareOrder ? ", bare" : "");
    Orders().CurCashCashOutType = -1;
    if (c.bareOrder) {
      // A copy: setting its state leaves the manager's own order as it was, so the cases do not
      // affect each other.
      CashOutTaskData ready = *CashOutTaskManager::Instance().GetTask(c.kind, 0);
      ready.SetState(CashOutTaskState::CanCashOut);
      Open(kEdit, ready);
    } else {
      Open(kEdit, CashOutOrderArgs{PayChannel::Paypal, c.kind, 0});
    }
    EnterAccount("player@example.com", "player@example.com");
    EXPECT_FALSE(Shown(kEdit)) << name;
    EXPECT_EQ(Orders().CurCashCashOutType, static_cast<int>(PayChannel::Paypal)) << name;
    EXPECT_EQ(Data().Cash, 100000) << name;
    EXPECT_EQ(Data().CashOutBindIndex, -1) << name;
    // Cash order 0 shares its index with the orders bound here, so this catches an index used
    // without its kind.
    EXPECT_FALSE(CashOutTaskManager::Instance().GetTask(CashOutKind::Cash, 0)->DeleteCash) << name;
    EXPECT_FALSE(CashOutTaskManager::Instance().GetTask(c.kind, 0)->DeleteCash) << name;
  }
  EXPECT_TRUE(deducted_.empty());
}

// From the activity to the first cash order: the account bound from the activity, the order's
// price paid in its window, then the gem chips it asks for make it ready.
TEST_F(NewPlayerCashOutTest, TheFirstCashOrderReachedFromTheActivityGetsReadyWithItsGemChips) {
  StartGame();
  // Meeting the goal is what ends the activity here, so its button asks for the account at once.
  Data().Cash = kGoal + 100;
  Open(kActive);
  TapMainBtn();
  EnterAccount("player@example.com", "player@example.com");
  // The first tap led to the account window; with the account bound, this one opens the order.
  TapMainBtn();
  ASSERT_NE(OrderWindowUp(), nullptr);
  // The account is known by now, so the same button that opened the account window in the earlier
  // test takes the price directly: 30100 less 30000 leaves 100.
  game_.Tap(kOrderWindow + "/Panel/Btn");
  game_.Advance(0.6);
  // A reference to the manager's own order, so the state read after the chips is the current one;
  // a copy would still show the state from before them.
  const CashOutTaskData& order = *CashOutTaskManager::Instance().GetTask(CashOutKind::Cash, 0);
  EXPECT_TRUE(order.DeleteCash);
  EXPECT_EQ(Data().Cash, 100);
  const int needed = CashOutTier::Find(CashOutKind::Cash, 0)->NeedGemNum;
  for (int chip = 0; chip < needed; ++chip) CashOutTaskManager::Instance().OnGemChip();
  // Equal to the number made here, so the count began at zero and each chip was counted once.
  EXPECT_EQ(Data().GetGemTimesOutNewPlayerCash, needed);
  EXPECT_EQ(order.GetState(), CashOutTaskState::CanCashOut);
}

}  // namespace
