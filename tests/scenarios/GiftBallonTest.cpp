// The gift balloon over the chip game of pack B, on a balloon sheet of the test's own: the timer
// of the game window shows it once a minute, every fourth appearance from the first is a balloon
// and the others the cash look; a balloon pays a reward still to be won through its claim popup
// and then opens the giveaways page, the cash look opens the big win, and a balloon with nothing
// left to win goes without opening anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <set>
#include <string>
#include <vector>

#include "core/controller/MainController.h"
#include "core/effects/TipsManager.h"
#include "core/save/GameData.h"
#include "core/tables/records/GiftBallon_Record.h"
#include "core/windows/GetCashArgs.h"
#include "core/windows/UIManager.h"
#include "core/windows/WindowClasses.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/GiftBallon.h"
#include "support/ChipGameTest.h"
#include "support/ShownToasts.h"
#include "support/StandInWindows.h"
#include "support/TempDir.h"

namespace balloon_popups {

// The cash popup comes later, and the giveaways page is not what is looked at here: both note
// what they were opened with.
class UI_GetCash : public standin::StandIn {};
class UI_Giveaways : public standin::StandIn {};

}  // namespace balloon_popups

namespace {

using standin::StandInWindows;

// Each row tests a different rule. Cash pays a fixed 300 and Key a fixed 2; Gold has weight 0 and
// so is never drawn; Amazon's -1 leaves the amount to be drawn by balance. A row can be won only
// while the player's balance is below its Limit.
const char* const kBalloonSheet =
    "Id,Name,Weight,Num,Limit\n"
    "1,Cash,1,300,100000\n"
    "2,Key,1,2,3\n"
    "3,Gold,0,-1,0\n"
    "4,Amazon,1,-1,500\n";

const char* const kGiftPath = "ballon_path/Gift_Ballon";

std::string StandInPopup(const std::string& name) {
  return R"({"name":")" + name + R"(","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"size":[0,0]},
    "children":[
      {"name":"Bg","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"size":[0,0]},
       "components":[{"type":"Image","color":"#000000b0"}]},
      {"name":"Panel","rect":{"size":[600,400]},"components":[{"type":"Image"}]},
      {"name":"Mask","active":false,"rect":{"anchorMin":[0,0],"anchorMax":[1,1],"size":[0,0]},
       "components":[{"type":"Image","color":"#00000000"}]}]})";
}

// Both statics are set up on the first call and shared by the tests in this process. The folder is
// declared before the step that writes into it, and lives until the program ends, so the returned
// path stays valid for each game started on it.
std::filesystem::path BalloonAssets() {
  static const TempDir root;
  static const bool written = [] {
    root.Write("Tables/DrawReward_GiftBallon.csv", kBalloonSheet);
    for (const char* window : {"UI_GetCash", "UI_Giveaways"})
      root.Write(std::string("Prefabs/UIPanelPrefabs/") + window + ".json", StandInPopup(window));
    return true;
  }();
  (void)written;
  return root.path();
}

class GiftBallonTest : public ChipGameTest {
 protected:
  GiftBallonTest() : ChipGameTest("Non-organic", "en", 540, 960, {BalloonAssets()}) {}

  static GameData& Data() { return *MainController::UserData(); }

  // A later game, past the newbie guide, its first gem reward and today's sign-in.
  void OpenLaterGame() {
    WaitForGame();
    GameData& data = Data();
    data.GuideStep = 5;
    data.FirstGetCash = true;
    data.GemRewardIndex = 5;
    data.HasReceiveSignReward = true;
    game_.Restart();
    WaitForGame();
    WindowClasses::Register<balloon_popups::UI_GetCash>();
    WindowClasses::Register<balloon_popups::UI_Giveaways>();
  }

  static void SetBalances(int cash, int keys, int amazon) {
    Data().Cash = cash;
    Data().Key = keys;
    Data().Amazon = amazon;
  }

  // The gift shown once more, half-way across the screen.
  GiftBallon& ShowHalfWay() {
    // Each call to ShowBalloon counts as an appearance, so what has been shown before decides
    // whether this gift is a balloon or the cash look.
    GiftBallon::ShowBalloon();
    GiftBallon* gift = GiftBallon::Current();
    EXPECT_NE(gift, nullptr);
    game_.Advance(GiftBallon::kCrossSeconds / 2);
    return *gift;
  }

  // The next balloon (not the cash look), half-way across.
  GiftBallon& ShowNextBalloonHalfWay() {
    // One gift is shown before the look is tested, so a balloon already on screen is not reused.
    // With a balloon every fourth time the loop ends after at most four shows: after appearance 1
    // it passes 2, 3 and 4 and stops at 5.
    GiftBallon::ShowBalloon();
    while (!GiftBallon::Current()->IsBallon) GiftBallon::ShowBalloon();
    game_.Advance(GiftBallon::kCrossSeconds / 2);
    return *GiftBallon::Current();
  }

  static std::vector<std::string> ShownTips() { return ShownToasts(); }
  void TapGift() {
    game_.Tap(std::string("GiftBallon/") + kGiftPath);
    game_.Frames(2);
  }

  static bool GiftShown() {
    GiftBallon* gift = GiftBallon::Current();
    // There is no gift before the first show, and afterwards the object stays but is inactive, so
    // both have to be checked.
    return gift && gift->gameObject().activeInHierarchy();
  }
};

TEST_F(GiftBallonTest, ThePackBGameShowsTheGiftOverItsScreenOnceAMinuteCrossingFromLeftToRight) {
  OpenLaterGame();
  ASSERT_TRUE(MainController::IsPackB());
  // The first gift is due after two periods, 120 s. This stops at 118 s, and the 2.5 s below carry
  // on to 120.5 s, just into the crossing.
  game_.Advance(2 * MainController::kBalloonSeconds - 2);
  EXPECT_EQ(GiftBallon::Current(), nullptr) << "the first gift waits two minutes";
  game_.Advance(2.5);
  ASSERT_TRUE(GiftShown());
  GiftBallon& gift = *GiftBallon::Current();
  engine::GameObject* layer =
      &MainController::UIMgr().GetLayerParent(UILayer::NormalLayer)->gameObject();
  EXPECT_EQ(gift.gameObject().parent(), layer);
  // The last child of a layer is drawn over the others.
  EXPECT_EQ(layer->GetChild(layer->childCount() - 1), &gift.gameObject()) << "over the game";
  EXPECT_TRUE(gift.IsBallon);

  engine::RectTransform& path = gift.gameObject().Find("ballon_path")->transform();
  // The path's x is measured from the middle of the screen, so the edges lie at plus and minus
  // half the width.
  const float screenHalf = gift.transform().size().x / 2;
  const float early = path.anchoredPosition().x;
  EXPECT_LT(early, -screenHalf) << "coming in from beyond the left edge";
  game_.Advance(GiftBallon::kCrossSeconds / 2);
  const float halfWay = path.anchoredPosition().x;
  EXPECT_GT(halfWay, early);
  // The margin is wide because the gift had already been moving for about half a second when the
  // half crossing was added.
  EXPECT_NEAR(halfWay, 0, 150) << "mid-screen half-way";
  float furthest = halfWay;
  // The frame limit is one full crossing at 60 frames a second, so the loop ends even if the gift
  // never goes. The position is read before each frame, while the gift is known to be shown.
  for (int frame = 0; frame < 60 * GiftBallon::kCrossSeconds && GiftShown(); ++frame) {
    furthest = std::max(furthest, path.anchoredPosition().x);
    game_.Frames(1);
  }
  EXPECT_GT(furthest, screenHalf) << "leaving beyond the right edge";
  EXPECT_FALSE(GiftShown()) << "gone once across";

  // The period runs from one show to the next, so the time already spent crossing is taken off,
  // and one second is added to be past the moment.
  game_.Advance(MainController::kBalloonSeconds - GiftBallon::kCrossSeconds + 1);
  EXPECT_TRUE(GiftShown());
  EXPECT_FALSE(gift.IsBallon) << "the second gift carries the cash look";
}

TEST_F(GiftBallonTest, TheFirstFifthAndNinthGiftsAreBalloonsTheOthersTheCashLook) {
  OpenLaterGame();
  for (int appearance = 1; appearance <= 9; ++appearance) {
    SCOPED_TRACE(appearance);
    GiftBallon::ShowBalloon();
    game_.Frames(1);
    GiftBallon& gift = *GiftBallon::Current();
    // Appearances count from 1, so the remainder is 1 for 1, 5 and 9.
    const bool balloon = appearance % 4 == 1;
    EXPECT_EQ(gift.IsBallon, balloon);
    EXPECT_EQ(gift.Index, appearance);
    // The two looks are switched differently: the balloon by enabling its component, the cash by
    // activating its object.
    EXPECT_EQ(gift.Ballon->enabled(), balloon);
    EXPECT_EQ(gift.Cash->activeSelf(), !balloon);
  }
}

TEST_F(GiftBallonTest, OnlyWeightedRowsBelowTheirLimitsAreWon) {
  OpenLaterGame();
  GiftBallon::ShowBalloon();
  const GiftBallon& gift = *GiftBallon::Current();
  struct Case {
    int cash;
    int keys;
    int amazon;
    std::set<int> rows;
  };
  // With nothing owned, rows 1, 2 and 4 can be won, and row 3 is out for its weight of 0. Three
  // keys reach the limit of 3 and remove row 2; 100000 cash and 500 Amazon remove rows 1 and 4. A
  // balance equal to the limit already counts as full, and with all of them full no row is
  // returned.
  const Case cases[] = {
      {0, 0, 0, {1, 2, 4}},
      {0, 3, 0, {1, 4}},
      {100000, 0, 500, {2}},
      {100000, 3, 500, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows.size());
    SetBalances(c.cash, c.keys, c.amazon);
    std::set<int> won;
    // With three rows of equal weight the chance of missing a given one in 100 picks is (2/3)^100,
    // far too small to make the test unsteady.
    for (int pick = 0; pick < 100; ++pick)
      if (const GiftBallon_Record* row = gift.PickBalloonReward()) won.insert(row->Id());
    EXPECT_EQ(won, c.rows);
  }
}

TEST_F(GiftBallonTest, ABalloonPaysThroughItsClaimPopupAndThenOpensTheGiveawaysPage) {
  OpenLaterGame();
  struct Case {
    int cash;
    int amazon;
    RewardType type;
    int fixedNum;  // 0: drawn by balance
  };
  // In each case the other balances are at their limits, so a single row is left and the prize is
  // certain: the cash row with its fixed 300, then the Amazon row with a drawn amount.
  for (const Case& c :
       {Case{0, 500, RewardType::Cash, 300}, Case{100000, 0, RewardType::Amazon, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // The record is emptied on each turn, so that entry 0 below belongs to this balloon.
    StandInWindows::Openings().clear();
    ShowNextBalloonHalfWay();
    // The balances change while the balloon is already in flight and still decide the prize,
    // because the row is picked at the tap.
    SetBalances(c.cash, 3, c.amazon);
    TapGift();
    EXPECT_FALSE(GiftShown());
    ASSERT_EQ(StandInWindows::CountOpenings("UI_GetCash"), 1);
    // Casting through a pointer gives null for a message of another type instead of throwing, and
    // the next line checks for that.
    const auto* args = std::any_cast<GetCashArgs>(&StandInWindows::Openings()[0].msg);
    ASSERT_NE(args, nullptr);
    EXPECT_EQ(args->RewardType, c.type);
    EXPECT_EQ(args->OpenBy, RewardSource::FlyBalloon);
    EXPECT_FALSE(args->NoRate);
    if (c.fixedNum > 0)
      EXPECT_EQ(args->RewardNum, c.fixedNum);
    else
      EXPECT_GT(args->RewardNum, 0);
    EXPECT_EQ(StandInWindows::CountOpenings("UI_Giveaways"), 0) << "waits behind the claim";
    // Closing the claim is what releases the waiting giveaways page.
    MainController::UIMgr().CloseWindow("UI_GetCash");
    game_.Advance(1);
    EXPECT_EQ(StandInWindows::CountOpenings("UI_Giveaways"), 1);
    MainController::UIMgr().CloseWindow("UI_Giveaways");
    game_.Advance(1);
  }
}

TEST_F(GiftBallonTest, AKeyBalloonPaysItsKeysThroughTheKeyPopup) {
  OpenLaterGame();
  ShowNextBalloonHalfWay();
  SetBalances(100000, 0, 500);  // only the key row is left to win
  TapGift();
  game_.Advance(1);
  ASSERT_TRUE(game_.IsActive("UI_GetKey"));
  game_.Tap("UI_GetKey/Panel/Btn");
  game_.Advance(2);
  // The key row pays 2, and no ad has to be finished for it, so the balloon's keys are a free
  // offer.
  EXPECT_EQ(Data().Key, 2);
  EXPECT_FALSE(game_.IsActive("UI_GetKey"));
  EXPECT_EQ(StandInWindows::CountOpenings("UI_Giveaways"), 1) << "once the keys are claimed";
}

TEST_F(GiftBallonTest, TheCashLookOpensTheBigWin) {
  OpenLaterGame();
  // This uses up the first appearance, a balloon, so that ShowHalfWay brings the second, which has
  // the cash look.
  GiftBallon::ShowBalloon();
  GiftBallon& gift = ShowHalfWay();
  ASSERT_FALSE(gift.IsBallon);
  TapGift();
  EXPECT_FALSE(GiftShown());
  EXPECT_TRUE(game_.IsActive("UI_BigWin"));
  EXPECT_EQ(StandInWindows::CountOpenings("UI_GetCash"), 0);
}

TEST_F(GiftBallonTest, ABalloonWithNothingLeftToWinSaysSoAndGoesWithoutOpeningAnything) {
  OpenLaterGame();
  GiftBallon& gift = ShowHalfWay();
  ASSERT_TRUE(gift.IsBallon);
  SetBalances(100000, 3, 500);
  // The mark is taken before the tap, so that only windows asked for from here on count as
  // missing.
  const int64_t mark = StandInWindows::LogMark();
  TapGift();
  game_.Advance(1);
  EXPECT_FALSE(GiftShown());
  EXPECT_EQ(ShownTips(), std::vector<std::string>{
                             MainController::GetText(LanguageEnum::cash_out_not_enough_tips1)});
  EXPECT_TRUE(StandInWindows::Openings().empty());
  EXPECT_TRUE(StandInWindows::MissingOpensSince(mark).empty());
  EXPECT_TRUE(MainController::UIMgr().DelayedOpens().empty());
  EXPECT_FALSE(MainController::IsAnyPopupOpen());
}

}  // namespace
