// The game window's bars around the board: what pack B shows, the buttons that open the cash-out,
// giveaways, Facebook and key windows (each button's own window, with what it shows first), the
// PayPal button's countdown of the new-player activity, the giveaways token badge, the gift
// balloon's minute timer and the sign-in calendar a new board asks for.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <string>
#include <vector>

#include "core/controller/MainController.h"
#include "core/effects/FlyIconManager.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/Messages.h"
#include "core/runtime/TimeFormat.h"
#include "core/save/GameData.h"
#include "core/save/SaveManager.h"
#include "core/text/LanguageManager.h"
#include "core/windows/GetKeyArgs.h"
#include "core/windows/UIManager.h"
#include "core/windows/WindowClasses.h"
#include "engine/scene/GameObject.h"
#include "merge/UI_Game_Merge.h"
#include "support/ChipGameTest.h"
#include "support/StandInWindows.h"

namespace {

using standin::StandInWindows;

// The parts only pack B shows.
constexpr const char* kPackBBarParts[] = {
    "Top/Panel/Cash",       "Top/Panel/Amazon",    "Top/Panel/Cash/paypal",
    "Top/Panel/Gold/iconA", "bottom/btnNode/shop", "bottom/btnNode/cashOut",
};

class GameWindowBarsTest : public ChipGameTest {
 protected:
  void Shot(const std::string& name) { ChipGameTest::Shot("bars", name); }

  explicit GameWindowBarsTest(const std::string& attribution = "Organic")
      : ChipGameTest(attribution, "en", 540, 960, {StandInWindows::TemplateRoot()}) {}

  static GameData& Data() { return *MainController::UserData(); }

  UI_Game_Merge& OpenLaterGame(bool signedInToday = true) {
    Data().GuideStep = 5;
    Data().NewPlayerSteps = 0;
    Data().HasReceiveSignReward = signedInToday;  // else the board opens the sign-in calendar
    return WaitForGame();
  }

  bool Shown(const std::string& part) { return game_.IsActive("UI_Game_Merge/" + part); }
  std::string Text(const std::string& part) { return game_.Text("UI_Game_Merge/" + part); }

  // The windows up over the chip game, bottom layer first.
  static std::vector<std::string> WindowsUp() {
    std::vector<std::string> names;
    for (const auto& layer : UIManager::Instance().LayerStacks())
      for (UIView* view : layer.second)
        if (view->className() != "UI_Game_Merge" && view->gameObject().activeInHierarchy())
          names.push_back(view->className());
    return names;
  }
  // Taps a part of the bars and waits for the window it opens to finish popping in.
  std::vector<std::string> Opens(const std::string& part) {
    game_.Tap("UI_Game_Merge/" + part);
    game_.Advance(0.7);
    return WindowsUp();
  }

  // The seconds a "hh:mm:ss" text stands for.
  static int64_t Seconds(const std::string& hms) {
    return std::stoll(hms.substr(0, hms.size() - 6)) * 3600 +
           std::stoll(hms.substr(hms.size() - 5, 2)) * 60 + std::stoll(hms.substr(hms.size() - 2));
  }
  void SetTime(const char* local) {
    ASSERT_TRUE(Send({{"cmd", "set_time"}, {"local", local}})["ok"]) << local;
  }
};

class GameWindowBarsPackBTest : public GameWindowBarsTest {
 protected:
  GameWindowBarsPackBTest() : GameWindowBarsTest("Non-organic") {}
};

TEST_F(GameWindowBarsTest, PackAShowsNoCashOutEntriesAndItsGoldButtonDoesNothing) {
  OpenLaterGame();
  ASSERT_FALSE(MainController::IsPackB());
  for (const char* part : kPackBBarParts) EXPECT_FALSE(Shown(part)) << part;
  EXPECT_TRUE(Shown("bottom/btnNode/fbBtn"));
  EXPECT_TRUE(Opens("Top/Panel/Gold").empty());
  Shot("bars_pack_a.png");
  // The Facebook reward is offered in both packs; without pack B money has no currency sign.
  EXPECT_EQ(Opens("bottom/btnNode/fbBtn"), std::vector<std::string>{"UI_GetCashFB"});
  EXPECT_EQ(game_.Text("UI_GetCashFB/Panel/Amount"), "50.00");
}

// The lights behind the PayPal and giveaways buttons turn clockwise, a turn every four seconds.
TEST_F(GameWindowBarsPackBTest, TheButtonLightsTurn) {
  UI_Game_Merge& window = OpenLaterGame();
  for (const char* light : {"bottom/btnNode/shop/ImageL", "bottom/btnNode/cashOut/ImageL"}) {
    engine::RectTransform& turning = window.gameObject().Find(light)->transform();
    const float start = turning.localRotation();
    game_.Advance(1);
    // The turn restarts at 0 every four seconds.
    EXPECT_NEAR(std::remainder(turning.localRotation() - start, 360.f), -90.f, 3.f) << light;
  }
}

TEST_F(GameWindowBarsPackBTest, PackBShowsTheEntriesAndEachOpensItsWindow) {
  Data().Gold = 1234567;
  Data().Cash = 12345;
  Data().Amazon = 2500;
  OpenLaterGame();
  ASSERT_TRUE(MainController::IsPackB());
  for (const char* part : kPackBBarParts) EXPECT_TRUE(Shown(part)) << part;
  EXPECT_FALSE(Shown("bottom/btnNode/shop/imgDot"));
  // The giveaways dot tells a token is waiting.
  EXPECT_EQ(Shown("bottom/btnNode/cashOut/imgDot"), Data().GiveawaysToken > 0);
  Shot("bars_pack_b.png");
  // Each window is closed with its own button before the next part is tapped.
  struct Case {
    const char* part;
    const char* window;
    const char* shownPath;
    const char* shownText;
    const char* closePath;
  };
  const Case cases[] = {
      {"Top/Panel/Gold", "UI_GoldCashOut", "UpLayer/GoldBadge/Num", "1,234,567",
       "UpLayer/BackButton"},
      {"Top/Panel/Cash", "UI_NewPlayerActive", "Panel/Wallet/Balance", "$123.45/$300.00",
       "Panel/CloseBtn"},
      {"Top/Panel/Amazon", "UI_AmazonCashOut", "UpLayer/AmazonBadge/Num", "$25.00",
       "UpLayer/BackButton"},
      {"bottom/btnNode/shop", "UI_NewPlayerActive", "Panel/Wallet/Balance", "$123.45/$300.00",
       "Panel/CloseBtn"},
      {"bottom/btnNode/fbBtn", "UI_GetCashFB", "Panel/Amount", "$50.00", "Panel/CloseBtn"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Opens(c.part), std::vector<std::string>{c.window}) << c.part;
    const std::string window(c.window);
    EXPECT_EQ(game_.Text(window + "/" + c.shownPath), c.shownText) << c.part;
    game_.Tap(window + "/" + c.closePath);
    game_.Advance(0.7);
    EXPECT_TRUE(WindowsUp().empty()) << c.part;
  }
  // The gold window's cards are the store cards of the gold tiers.
  Opens("Top/Panel/Gold");
  EXPECT_TRUE(game_.IsActive("UI_GoldCashOut/Cards/Mask/Content/Item"));
  game_.Tap("UI_GoldCashOut/UpLayer/BackButton");
  game_.Advance(0.7);
  // The giveaways page exists, and covers the screen once open.
  EXPECT_EQ(Opens("bottom/btnNode/cashOut"), std::vector<std::string>{"UI_Giveaways"});
}

// The cash and PayPal buttons open the new player's activity while it runs: until its end time,
// while the cash balance is below its goal (30000) and no account is bound; else the cash
// redemption window.
TEST_F(GameWindowBarsPackBTest, TheCashButtonsOpenTheNewPlayersActivityWhileItRuns) {
  OpenLaterGame();
  struct Case {
    const char* name;
    int cash;
    int bindIndex;
    int secondsToEnd;
    const char* window;
    const char* shownPath;
    const char* shownText;
  };
  const Case cases[] = {
      {"a new player", 29999, -1, 1, "UI_NewPlayerActive", "Panel/Wallet/Balance",
       "$299.99/$300.00"},
      {"the goal reached", 30000, -1, 1, "UI_CashCashOut", "UpLayer/CashBadge/Num", "$300.00"},
      {"an account bound", 0, 0, 1, "UI_CashCashOut", "UpLayer/CashBadge/Num", "$0.00"},
      {"the activity over", 0, -1, -1, "UI_CashCashOut", "UpLayer/CashBadge/Num", "$0.00"},
  };
  for (const Case& c : cases) {
    for (const char* part : {"Top/Panel/Cash", "bottom/btnNode/shop"}) {
      Data().Cash = c.cash;
      Data().CashOutBindIndex = c.bindIndex;
      Data().NewPlayerActiveEndTime = TimeFormat::Now().AddSeconds(c.secondsToEnd);
      EXPECT_EQ(Opens(part), std::vector<std::string>{c.window}) << c.name << ", " << part;
      EXPECT_EQ(game_.Text(std::string(c.window) + "/" + c.shownPath), c.shownText)
          << c.name << ", " << part;
      if (UIView* window = UIManager::Instance().GetLoadedWindow(c.window))
        UIManager::Instance().CloseWindowNow(window, false);
      game_.Frames(2);
    }
  }
}

// The key button offers one key for a rewarded ad, on behalf of the chip game.
TEST_F(GameWindowBarsTest, TheKeyButtonOffersOneKeyForAnAd) {
  WindowClasses::Register<standin::UI_GetKey>();
  OpenLaterGame();
  game_.Tap("UI_Game_Merge/Top/score/key");
  game_.Frames(1);
  ASSERT_EQ(StandInWindows::CountOpenings("UI_GetKey"), 1);
  const auto* args = std::any_cast<GetKeyArgs>(&StandInWindows::Openings().back().msg);
  ASSERT_NE(args, nullptr) << "opened with the key popup's arguments";
  EXPECT_EQ(args->OpenBy, RewardSource::GamePlay);
  EXPECT_EQ(args->Num, 1);
  EXPECT_TRUE(args->NeedAd);
}

TEST_F(GameWindowBarsTest, TheKeySlotsShowTheKeysHeld) {
  Data().Key = 2;
  OpenLaterGame();
  EXPECT_TRUE(Shown(GameBars::kKeySlotPaths[0]));
  EXPECT_TRUE(Shown(GameBars::kKeySlotPaths[1]));
  EXPECT_FALSE(Shown(GameBars::kKeySlotPaths[2]));
  SaveManager::Instance().AddReward(RewardType::Key, -1);
  EXPECT_TRUE(Shown(GameBars::kKeySlotPaths[0]));
  EXPECT_FALSE(Shown(GameBars::kKeySlotPaths[1]));
}

// The first start's activity lasts a day: the PayPal button counts it down every second, then
// says "CASH OUT" for good.
TEST_F(GameWindowBarsPackBTest, ThePaypalButtonCountsDownTheNewPlayersActivity) {
  OpenLaterGame();
  const engine::DateTime end = Data().NewPlayerActiveEndTime;
  ASSERT_EQ(end, engine::DateTime::FromFields(2027, 1, 2, 9, 0, 0));
  for (const char* at : {"2027-01-01T21:30:00", "2027-01-02T08:59:50"}) {
    SetTime(at);
    game_.Advance(1);
    const int64_t left = TimeFormat::SecondsUntil(end);
    const int64_t shown = Seconds(Text("bottom/btnNode/shop/num"));
    EXPECT_GE(shown, left) << at;
    EXPECT_LE(shown, left + 1) << at << ": at most a second old";
  }
  SetTime("2027-01-02T09:00:01");
  game_.Advance(1);
  EXPECT_EQ(Text("bottom/btnNode/shop/num"), "CASH OUT");
  SetTime("2027-01-02T08:00:00");
  game_.Advance(2);
  EXPECT_EQ(Text("bottom/btnNode/shop/num"), "CASH OUT") << "the countdown does not come back";
}

TEST_F(GameWindowBarsPackBTest, APlayerWhoIsNotNewSeesCashOutFromTheStart) {
  Data().CashOutBindIndex = 0;
  OpenLaterGame();
  EXPECT_EQ(Text("bottom/btnNode/shop/num"), "CASH OUT");
}

TEST_F(GameWindowBarsPackBTest, TheTokenBadgeFollowsTheGiveawaysTokensEverySecond) {
  OpenLaterGame();
  Data().GiveawaysToken = 3;
  game_.Advance(1.1);
  EXPECT_TRUE(Shown("bottom/btnNode/cashOut/imgNum"));
  EXPECT_EQ(Text("bottom/btnNode/cashOut/imgNum/num"), "3");
  Data().GiveawaysToken = 0;
  game_.Advance(1.1);
  EXPECT_FALSE(Shown("bottom/btnNode/cashOut/imgNum"));
}

// In pack B the gift balloon first shows two minutes after the game window: a minute until its
// timer starts, a minute to the timer's first tick, then every minute.
TEST_F(GameWindowBarsPackBTest, TheGiftBalloonShowsEveryMinuteFromTheSecondMinuteOn) {
  int balloons = 0;
  OpenLaterGame();
  *MainController::ShowGiftBalloon = [&balloons] { ++balloons; };
  game_.Advance(119);
  EXPECT_EQ(balloons, 0);
  game_.Advance(2);
  EXPECT_EQ(balloons, 1);
  game_.Advance(60);
  EXPECT_EQ(balloons, 2);
}

TEST_F(GameWindowBarsTest, PackAShowsNoGiftBalloon) {
  int balloons = 0;
  OpenLaterGame();
  *MainController::ShowGiftBalloon = [&balloons] { ++balloons; };
  game_.Advance(300);
  EXPECT_EQ(balloons, 0);
}

// A new board in pack B, past the guide's start, asks for the sign-in calendar while today's
// reward is not taken and the seven days are not all claimed.
TEST_F(GameWindowBarsPackBTest, ANewBoardAsksForTheSignInCalendarWhileTodaysRewardIsOpen) {
  OpenLaterGame(false);
  EXPECT_TRUE(game_.IsActive("UI_DailyTask"));
  struct Case {
    bool taken;
    int signIndex;
    bool asked;
  };
  const Case cases[] = {{false, 6, true}, {true, 0, false}, {false, 7, false}};
  for (const Case& c : cases) {
    if (UIView* calendar = UIManager::Instance().GetLoadedWindow("UI_DailyTask"))
      UIManager::Instance().CloseWindowNow(calendar, false);
    Data().HasReceiveSignReward = c.taken;
    Data().SignIndex = c.signIndex;
    EventCenter::Send(RestartGameMsg{0});
    EXPECT_EQ(game_.IsActive("UI_DailyTask"), c.asked) << c.taken << " " << c.signIndex;
  }
}

TEST_F(GameWindowBarsTest, PackAAsksForNoSignInCalendar) {
  OpenLaterGame(false);
  EventCenter::Send(RestartGameMsg{0});
  EXPECT_FALSE(game_.IsActive("UI_DailyTask"));
}

// Keys fly to their slots, prize fragments and the cash card to the giveaways button.
TEST_F(GameWindowBarsPackBTest, KeysAndPrizeFragmentsFlyToTheBars) {
  OpenLaterGame();
  FlyIconManager& fly = FlyIconManager::Instance();
  for (int type = static_cast<int>(RewardType::Macbook);
       type <= static_cast<int>(RewardType::CashCard); ++type)
    EXPECT_TRUE(fly.FlyReward(static_cast<RewardType>(type), 1, {0, 0})) << type;
  EXPECT_TRUE(fly.FlyReward(RewardType::Key, 1, {0, 0}));
}

TEST_F(GameWindowBarsPackBTest, TheBarsTextsFollowTheLanguage) {
  OpenLaterGame();
  LanguageManager::Instance().Init(LanguageTypeEnum::German);
  game_.Frames(1);
  EXPECT_EQ(Text("bottom/btnNode/item/num"), "Hammer");
  EXPECT_EQ(Text("bottom/btnNode/fbBtn/num"), "Anmelden");
  EXPECT_EQ(Text("Top/Panel/Cash/Image/Text"), "Preise gewinnen");
  EXPECT_EQ(Text("bottom/btnNode/cashOut/num"), "Preise gewinnen");
  EXPECT_EQ(Text("bottom/btnNode/BtDelete/num"), "Stufe -1");
  EXPECT_EQ(Text("bottom/btnNode/BtAdd/num"), "Stufe +2");
}

}  // namespace
