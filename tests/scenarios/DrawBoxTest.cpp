// The nine-box draw from the player's side: three keys open it from the chip game, each box takes
// a key and shows what it drew (coins are paid at once, anything else asks for its claim popup),
// the third and sixth box are multiplier boxes in pack B, an ad buys three more keys, and closing
// the window drops the keys still held. The claim popups are stand-ins here that note what they
// were opened with.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "core/controller/MainController.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/Messages.h"
#include "core/save/GameData.h"
#include "core/save/SaveManager.h"
#include "core/tables/records/DrawBox_Record.h"
#include "core/text/MoneyFormat.h"
#include "core/windows/GetCashArgs.h"
#include "core/windows/GetKeyArgs.h"
#include "core/windows/GetRewardArgs.h"
#include "core/windows/MultiplicityRewardArgs.h"
#include "core/windows/UIManager.h"
#include "core/windows/WindowClasses.h"
#include "merge/GameBars.h"
#include "rewards/DrawBoxPicker.h"
#include "rewards/UI_DrawBox.h"
#include "sdk/AdNetwork.h"
#include "sdk/SdkServices.h"
#include "support/ChipGameTest.h"
#include "support/DrawBoxClaims.h"

namespace {

const std::string kDrawBoxWindow = "UI_DrawBox";
const std::string kDrawBoxPanel = kDrawBoxWindow + "/Panel/";
// The title, nine staggered boxes and the key row, with a little to spare.
constexpr double kDrawBoxShowSeconds = 1.7;

// Fixture for the draw. A test calls OpenFromGame, then taps boxes by node path and compares three
// views of the result: the window's picker and rate, the saved record, and the service events sent
// since the draw opened. The derived fixtures change only what they pass to the constructor.
class DrawBoxTest : public ChipGameTest {
 protected:
  // The parameter, not the member, goes into the base initialiser, because standIns_ is set after
  // the base class is built. The defaults give a pack B player and let TEST_F build the fixture
  // without arguments.
  explicit DrawBoxTest(const std::string& attribution = "Non-organic",
                       const std::string& drawBoxSheet = "", bool standIns = true)
      : ChipGameTest(attribution, "en", 540, 960,
                     {DrawBoxClaims::AssetRoot(drawBoxSheet, standIns)}),
        standIns_(standIns) {}

  static GameData& Data() { return *MainController::UserData(); }

  // A player past the guide starts a game holding three keys: the game opens the draw at once.
  UI_DrawBox* OpenFromGame(SdkSettings::Inventory rewarded = SdkSettings::Inventory::kReady) {
    WaitForGame();
    Data().GuideStep = 5;
    Data().FirstGetCash = true;
    Data().GemRewardIndex = 5;
    Data().Key = 3;
    game_.Restart();
    // The inventory goes in before the two seconds below, in which the ads load, so a test asking
    // for kFail finds no rewarded ad ready.
    SdkServices::Current().ads().SetInventory(rewarded, SdkSettings::Inventory::kFail);
    if (standIns_) DrawBoxClaims::Register();
    WaitForGame();
    game_.Advance(2);  // the show animation, and the ads have loaded
    // Remembers how long the event log is now, so that Sent skips what the start-up logged. With
    // 12 entries already there, indices 0 to 11, counting begins at 12.
    since_ = static_cast<int64_t>(SdkServices::Current().sentEvents().entries().size());
    return dynamic_cast<UI_DrawBox*>(UIManager::Instance().GetLoadedWindow(kDrawBoxWindow));
  }
  // Opens box n (1 to 9) and closes the claim popup it asked for, if any.
  void OpenBox(int n) {
    // Node names count from 1, while UI_DrawBox::Box counts from 0: Box5 here is window->Box(4).
    game_.Tap(kDrawBoxPanel + "Boxes/Box" + std::to_string(n));
    game_.Frames(2);
    // The popup is closed but its request stays readable, so tests look at
    // DrawBoxClaims::Requests() after OpenBox has returned.
    DrawBoxClaims::CloseOpenClaims();
  }
  std::string BoxText(int n, const char* part) {
    return game_.Text(kDrawBoxPanel + "Boxes/Box" + std::to_string(n) + "/RewardGo/" + part);
  }
  bool Shown(const std::string& part) { return game_.IsActive(kDrawBoxPanel + part); }
  // Taps a button that starts a rewarded ad, plays the ad to its end and allows a second for the
  // reward to arrive. A failed ASSERT leaves only this helper; the calling test carries on.
  void WatchAdFor(const std::string& tapPath) {
    game_.Tap(tapPath);
    game_.Frames(2);
    ASSERT_TRUE(SdkServices::Current().ads().FinishShowing());
    game_.Advance(1);
  }
  // Copies of the statistics events with this name since the draw opened, oldest first, so back()
  // is the latest. Events of other kinds are left out even when the name matches.
  std::vector<ServiceEventLog::Entry> Sent(const std::string& name) const {
    std::vector<ServiceEventLog::Entry> sent;
    for (const auto& entry : SdkServices::Current().sentEvents().Since(since_))
      if (entry.kind == ServiceEventLog::Kind::kStatistics && entry.name == name)
        sent.push_back(entry);
    return sent;
  }
  int Gold() { return SaveManager::Instance().GetBalance(RewardType::Gold); }

  int64_t since_ = 0;
  bool standIns_ = true;
};

class DrawBoxPackATest : public DrawBoxTest {
 protected:
  DrawBoxPackATest() : DrawBoxTest("Organic") {}
};

// Cash is the only currency with weight: every box after a multiplier box holds cash.
class DrawBoxCashTest : public DrawBoxTest {
 protected:
  // Rate has weight 0 as well, yet box 3 still turns out a multiplier, because its place is fixed
  // rather than drawn by weight.
  DrawBoxCashTest()
      : DrawBoxTest("Non-organic",
                    "Id,Name,Weight,Num,BlackBox,Limit\n"
                    "1,Gold,0,200,,0\n"
                    "2,Cash,10,-1,,0\n"
                    "3,Amazon,0,-1,,0\n"
                    "4,Key,0,1,,0\n"
                    "5,Rate,0,1,,0\n") {}
};

// A cash card is the only prize with weight, paid through the real prize-fragment popup.
class DrawBoxPrizeClaimTest : public DrawBoxTest {
 protected:
  // The final false keeps the real popups, so a claim here goes through the real window and its ad
  // instead of being noted and closed.
  DrawBoxPrizeClaimTest()
      : DrawBoxTest("Non-organic",
                    "Id,Name,Weight,Num,BlackBox,Limit\n"
                    "1,Gold,0,200,,0\n"
                    "2,CashCard,10,1,,0\n"
                    "3,Rate,0,1,,0\n",
                    false) {}
};

// Three rounds of three keys open all nine boxes, with an ad between rounds. What a box holds can
// vary, so the checks branch on the row that was drawn and test what holds for any draw.
TEST_F(DrawBoxTest, ThreeKeysOpenTheDrawFromTheGameAndEveryBoxTakesAKeyAndShowsItsDraw) {
  UI_DrawBox* window = OpenFromGame();
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(game_.IsActive(kDrawBoxWindow));
  EXPECT_TRUE(MainController::DrawBoxToShow);
  EXPECT_TRUE(MainController::IsInDrawBox);
  EXPECT_FALSE(game_.IsActive(kDrawBoxWindow + "/Mask")) << "the show animation has ended";
  for (int key = 1; key <= 3; ++key)
    EXPECT_TRUE(Shown("Keys/Key" + std::to_string(key) + "/Icon")) << key;
  EXPECT_FALSE(Shown("AdButton"));
  EXPECT_FALSE(Shown("ContinueButton"));
  EXPECT_FALSE(Shown("NothanksButton"));

  int opened = 0;
  for (int purchase = 0; purchase < 3; ++purchase) {
    for (int key = 0; key < 3; ++key) {
      // Coins and rate are read before the tap, because opening a box that is not a multiplier may
      // pay coins and puts the rate back to 1.
      const int goldBefore = Gold();
      const int rateBefore = window->Rate();
      OpenBox(++opened);
      const DrawBox_Record& row = *window->picker().mRewardList.back();
      EXPECT_EQ(Data().Key, 2 - key) << opened;
      EXPECT_EQ(Data().TotalOpenBoxTimes, opened);
      if (opened == 3 || opened == 6) {
        EXPECT_EQ(row.Name(), "Rate") << opened;
      }
      if (row.Name() == "Rate") {
        const std::string badge = "X" + std::to_string(window->Rate());
        EXPECT_EQ(BoxText(opened, "RewardRate"), badge);
        EXPECT_EQ(game_.Text(kDrawBoxPanel + "Boxes/Box9/RateBadge/TextRate"), badge)
            << "every box";
        EXPECT_TRUE(Shown("Boxes/Box1/RateBadge"));
        EXPECT_FALSE(
            game_.IsActive(kDrawBoxPanel + "Boxes/Box" + std::to_string(opened) + "/RewardGo/Num"));
        EXPECT_EQ(Gold(), goldBefore) << "a multiplier pays nothing";
        continue;
      }
      EXPECT_FALSE(Shown("Boxes/Box1/RateBadge")) << opened;
      EXPECT_EQ(window->Rate(), 1) << opened;
      if (opened == 4 || opened == 7) {
        EXPECT_TRUE(row.Name() == "Gold" || row.Name() == "Cash" || row.Name() == "Amazon")
            << "the box after a multiplier holds currency, not " << row.Name();
      }
      if (row.Name() == "Gold") {
        const int paid = Gold() - goldBefore;
        EXPECT_GT(paid, 0) << opened;
        // If a rate of 3 turned 200 coins into 600, 600 % 3 is 0; with no multiplier the rate is 1
        // and any amount passes.
        EXPECT_EQ(paid % rateBefore, 0) << "coins times the multiplier";
        EXPECT_EQ(BoxText(opened, "Num"), "+" + std::to_string(paid));
      } else {
        EXPECT_EQ(Gold(), goldBefore) << row.Name() << " goes to its claim popup";
        EXPECT_FALSE(DrawBoxClaims::Requests().empty());
        const DrawBoxClaims::Request& claim = DrawBoxClaims::Requests().back();
        if (row.Name() == "Giveaways") {
          EXPECT_TRUE(IsPrizeType(claim.type)) << "a random prize's fragment";
        } else {
          EXPECT_EQ(claim.type, DrawBoxPicker::TypeOf(row));
        }
        EXPECT_EQ(claim.openBy, RewardSource::DrawBox);
      }
    }
    // The ninth box leaves nothing to buy keys for, so the last round ends without an ad and
    // GetMoreKeysTimes stops at 2.
    if (opened == 9) break;
    EXPECT_TRUE(Shown("AdButton")) << "keys out after box " << opened;
    EXPECT_TRUE(Shown("Boxes/Box9/BoxButton/AdIcon"));
    WatchAdFor(kDrawBoxPanel + "AdButton");
    EXPECT_EQ(Data().Key, 3);
    EXPECT_EQ(Data().GetMoreKeysTimes, purchase + 1);
    EXPECT_FALSE(Shown("AdButton"));
    EXPECT_FALSE(Shown("NothanksButton"));
    EXPECT_FALSE(Shown("Boxes/Box9/BoxButton/AdIcon"));
    ASSERT_EQ(Sent("ad").size(), static_cast<size_t>(purchase + 1));
    EXPECT_EQ(Sent("ad").back().properties["type"], UI_DrawBox::kBuyKeysAd);
  }
  EXPECT_TRUE(Shown("ContinueButton"));
  EXPECT_FALSE(Shown("AdButton"));
  EXPECT_FALSE(Shown("NothanksButton"));
  const std::vector<ServiceEventLog::Entry> nineBox = Sent("ninebox");
  // One event marks the start of each round of three, with ids 1, 2 and 3 for boxes 1, 4 and 7.
  ASSERT_EQ(nineBox.size(), 3u) << "on the first, fourth and seventh box";
  for (int i = 0; i < 3; ++i) EXPECT_EQ(nineBox[static_cast<size_t>(i)].properties["id"], i + 1);
  EXPECT_EQ(Data().SendOpenBoxTimes, 3);

  game_.Tap(kDrawBoxPanel + "ContinueButton");
  game_.Advance(1);
  EXPECT_FALSE(game_.IsActive(kDrawBoxWindow));
  EXPECT_FALSE(MainController::DrawBoxToShow);
  EXPECT_FALSE(MainController::IsInDrawBox);
  EXPECT_EQ(Sent("leave_ninebox").size(), 1u);
  EXPECT_EQ(Data().Key, 0);
}

TEST_F(DrawBoxTest, ABoxTappedWithoutKeysOffersThreeKeysForAnAdAndStaysClosed) {
  struct Case {
    const char* name;
    SdkSettings::Inventory rewarded;
    bool watched;
    int keysAfter;
  };
  // Keys arrive only if the ad ran to its end; an early close and a missing ad both leave the
  // count at 0.
  const Case cases[] = {
      {"ad watched", SdkSettings::Inventory::kReady, true, 3},
      {"ad closed early", SdkSettings::Inventory::kReady, false, 0},
      {"no ad", SdkSettings::Inventory::kFail, false, 0},
  };
  for (const Case& c : cases) {
    UI_DrawBox* window = OpenFromGame(c.rewarded);
    ASSERT_NE(window, nullptr) << c.name;
    for (int box = 1; box <= 3; ++box) OpenBox(box);
    ASSERT_EQ(Data().Key, 0);
    // The cases follow one another in the same test, so the counters are compared with their
    // values just before the tap instead of with fixed numbers.
    const int clicks = Data().TotalOpenBoxTimes;
    const int purchases = Data().GetMoreKeysTimes;
    game_.Tap(kDrawBoxPanel + "Boxes/Box5/BoxButton");
    game_.Frames(2);
    EXPECT_EQ(Data().TotalOpenBoxTimes, clicks + 1) << "a click without a key counts";
    if (c.watched) {
      EXPECT_TRUE(SdkServices::Current().ads().FinishShowing()) << c.name;
    } else {
      SdkServices::Current().ads().CloseShowing();
    }
    game_.Advance(5);
    EXPECT_EQ(Data().Key, c.keysAfter) << c.name;
    EXPECT_EQ(Data().GetMoreKeysTimes, purchases + (c.keysAfter > 0 ? 1 : 0)) << c.name;
    EXPECT_FALSE(window->Box(4)->HasOpen()) << c.name;
    EXPECT_EQ(window->picker().mRewardList.size(), 3u) << c.name;
    // The "ad" event marks the request and not the reward, so the ad that is closed early is
    // expected to log it too.
    const auto asked = Sent(c.rewarded == SdkSettings::Inventory::kReady ? "ad" : "noads");
    ASSERT_FALSE(asked.empty()) << c.name;
    EXPECT_EQ(asked.back().properties["type"], UI_DrawBox::kNoKeyAd) << c.name;
    UIManager::Instance().CloseWindow(kDrawBoxWindow);
    game_.Advance(1);
  }
}

TEST_F(DrawBoxTest, ClosingWithKeysLeftDropsThemAndASecondVisitStartsWithNineClosedBoxes) {
  // The pointer is used again after two more openings, which relies on UIManager handing back the
  // same window object.
  UI_DrawBox* window = OpenFromGame();
  ASSERT_NE(window, nullptr);
  OpenBox(1);
  ASSERT_EQ(Data().Key, 2);
  UIManager::Instance().CloseWindow(kDrawBoxWindow);
  game_.Advance(1);
  EXPECT_EQ(Data().Key, 0);
  for (const char* slot : GameBars::kKeySlotPaths)
    EXPECT_FALSE(game_.IsActive(std::string("UI_Game_Merge/") + slot)) << slot;

  // A whole visit, then another: the reused window shows its keys and closed boxes again.
  Data().Key = 3;
  ASSERT_NE(MainController::OpenWindow<UI_DrawBox>(), nullptr);
  game_.Advance(kDrawBoxShowSeconds);
  for (int box = 1; box <= 9; ++box) {
    if (Data().Key == 0) WatchAdFor(kDrawBoxPanel + "AdButton");
    OpenBox(box);
  }
  ASSERT_TRUE(Shown("ContinueButton"));
  game_.Tap(kDrawBoxPanel + "ContinueButton");
  game_.Advance(1);
  Data().Key = 3;
  ASSERT_NE(MainController::OpenWindow<UI_DrawBox>(), nullptr);
  game_.Advance(kDrawBoxShowSeconds);
  EXPECT_TRUE(Shown("Keys"));
  EXPECT_TRUE(Shown("Keys/Key3/Icon"));
  EXPECT_FALSE(Shown("ContinueButton"));
  for (int box = 1; box <= 9; ++box) EXPECT_FALSE(window->Box(box - 1)->HasOpen()) << box;
  EXPECT_TRUE(window->picker().mRewardList.empty());
  EXPECT_EQ(window->Rate(), 1);
}

TEST_F(DrawBoxPackATest, EveryBoxPaysTheFirstGoldRowAndTheLastKeysGoldBoxHoldsNoThanksASecond) {
  UI_DrawBox* window = OpenFromGame();
  ASSERT_NE(window, nullptr);
  const DrawBox_Record* firstGold = window->picker().mGoldRewards.front();
  for (int box = 1; box <= 3; ++box) {
    const int goldBefore = Gold();
    OpenBox(box);
    // Compares pointers: it must be the very same row each time, not another one with an equal
    // amount.
    EXPECT_EQ(window->picker().mRewardList.back(), firstGold) << box;
    EXPECT_EQ(Gold() - goldBefore, firstGold->Num()) << box;
    EXPECT_EQ(BoxText(box, "Num"), "+" + std::to_string(firstGold->Num()));
  }
  EXPECT_TRUE(DrawBoxClaims::Requests().empty());
  EXPECT_TRUE(Shown("AdButton"));
  EXPECT_FALSE(Shown("NothanksButton")) << "a gold box holds it back";
  // Counted from the third box, two frames and 0.5 seconds make about 0.53 seconds at 60 frames a
  // second, still too early; the next 0.6 bring it to about 1.13, past the one-second hold.
  game_.Advance(0.5);
  EXPECT_FALSE(Shown("NothanksButton"));
  game_.Advance(0.6);
  EXPECT_TRUE(Shown("NothanksButton"));

  const int clicks = Data().TotalOpenBoxTimes;
  game_.Tap(kDrawBoxPanel + "Boxes/Box4/BoxButton");
  game_.Advance(1);
  EXPECT_EQ(Data().TotalOpenBoxTimes, clicks + 1);
  EXPECT_TRUE(Sent("ad").empty()) << "without pack B a box without a key offers nothing";
  EXPECT_EQ(Data().Key, 0);

  game_.Tap(kDrawBoxPanel + "NothanksButton");
  game_.Advance(1);
  EXPECT_FALSE(game_.IsActive(kDrawBoxWindow)) << "no interstitial in pack A: closed at once";
  EXPECT_FALSE(MainController::DrawBoxToShow);
  EXPECT_FALSE(MainController::IsInDrawBox);
}

TEST_F(DrawBoxCashTest, ACashBoxAfterAMultiplierPaysItTimesTwoHundredTo349ThroughTheCashPopup) {
  UI_DrawBox* window = OpenFromGame();
  ASSERT_NE(window, nullptr);
  for (int box = 1; box <= 3; ++box) OpenBox(box);
  // Read before box 4 is opened, which uses the rate up. The rate has to survive the ad in
  // between.
  const int rate = window->Rate();
  ASSERT_GE(rate, 3);
  WatchAdFor(kDrawBoxPanel + "AdButton");
  OpenBox(4);
  ASSERT_EQ(window->picker().mRewardList.back()->Name(), "Cash");
  ASSERT_FALSE(DrawBoxClaims::Requests().empty());
  const DrawBoxClaims::Request& claim = DrawBoxClaims::Requests().back();
  EXPECT_EQ(claim.window, "UI_GetCash");
  EXPECT_EQ(claim.type, RewardType::Cash);
  EXPECT_EQ(claim.openBy, RewardSource::DrawBox);
  // Undoes the multiplication: a draw of 250 at rate 3 claims 750, and 750 % 3 is 0 while 750 / 3
  // gives back 250, inside the range of 200 to 349.
  EXPECT_EQ(claim.num % rate, 0);
  EXPECT_GE(claim.num / rate, UI_DrawBox::kCashMin);
  EXPECT_LE(claim.num / rate, UI_DrawBox::kCashMax);
  EXPECT_EQ(BoxText(4, "Num"), MoneyFormat::FormatCash(claim.num));
  EXPECT_EQ(window->Rate(), 1);

  // What the popup credited replaces the box's amount.
  EventCenter::Send(BoxRewardClaimedMsg{2 * claim.num});
  // The message carries the full amount and not an addition: after a claim of 750 and a message of
  // 1500 the box shows 1500, not 2250.
  EXPECT_EQ(BoxText(4, "Num"), MoneyFormat::FormatCash(2 * claim.num));
}

TEST_F(DrawBoxPrizeClaimTest, TheFragmentPopupPaysACashCardBoxAndTheBoxShowsWhatItPaid) {
  UI_DrawBox* window = OpenFromGame();
  ASSERT_NE(window, nullptr);
  int box = 0;
  // Stops at the first cash card without assuming which box has it. The variable box then keeps
  // that number for the label checks; if no card turns up, the ASSERT after the loop ends the
  // test.
  while (box < 9) {
    if (Data().Key == 0) WatchAdFor(kDrawBoxPanel + "AdButton");
    // OpenBox goes on to close open claims, and this popup has to stay up to be claimed.
    game_.Tap(kDrawBoxPanel + "Boxes/Box" + std::to_string(++box));
    game_.Frames(2);
    if (window->picker().mRewardList.back()->Name() == "CashCard") break;
  }
  ASSERT_EQ(window->picker().mRewardList.back()->Name(), "CashCard");
  EXPECT_EQ(BoxText(box, "Num"), "+1");
  ASSERT_TRUE(game_.IsActive("UI_GetReward"));
  game_.Advance(0.6);  // its pop-in
  const int before = SaveManager::Instance().GetBalance(RewardType::CashCard);
  WatchAdFor("UI_GetReward/Panel/ClaimButton");
  game_.Advance(3);
  const int paid = SaveManager::Instance().GetBalance(RewardType::CashCard) - before;
  EXPECT_GE(paid, 2);
  EXPECT_LE(paid, 5);
  EXPECT_EQ(BoxText(box, "Num"), "+" + std::to_string(paid)) << "the box shows what was paid";
  EXPECT_FALSE(game_.IsActive("UI_GetReward"));
  EXPECT_TRUE(game_.IsActive(kDrawBoxWindow));
}

}  // namespace
