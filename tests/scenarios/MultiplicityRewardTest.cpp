// The gold claim popup opened through the claim dispatch: the reel's cells, the ad that spins it
// to the decided multiplier and pays the base times it, a multiplier of 1, the plain claim, and
// the ad that fails or is closed early.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/device/GameUtil.h"
#include "core/windows/UIManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "monetisation/AdShowHelper.h"
#include "rewards/UI_MultiplicityReward.h"
#include "sdk/AdNetwork.h"
#include "sdk/SdkServices.h"
#include "support/ClaimPopupTest.h"

namespace {

const std::string kReelPopup = "UI_MultiplicityReward";
// The cells checked below follow from this order: with a multiplier of 4 the first five read X3,
// X4, X?, X5, X10. Changing the list means changing those expectations too.
const std::vector<int> kReelRates = {2, 3, 4, 5, 10};
// Spin and settle of the strip.
constexpr double kReelRunSeconds = 4;

// Holds what the popup's tests share: opening it through the claim dispatch, finding its cells and
// watching its ad to the end. The balance reading, the pop-in wait and the record of box claims
// come from the base fixture.
class MultiplicityRewardTest : public ClaimPopupTest {
 protected:
  // Runs a single frame after the dispatch, so the popup is still popping in when this returns; a
  // test has to let time pass before it taps. The result is null when no window of that name is
  // loaded or it is of another class, hence the ASSERT_NE after each call. The later sums rest on
  // the default base of 100.
  UI_MultiplicityReward* Open(int rate, RewardSource from = RewardSource::DrawBox, int num = 100) {
    StartGame();
    GameUtil::OpenRewardWindow(RewardType::Gold, num, from, rate, kReelRates);
    game_.Frames(1);
    return dynamic_cast<UI_MultiplicityReward*>(UIManager::Instance().GetLoadedWindow(kReelPopup));
  }
  // The first cell carries no number: 0 gives ".../Item", 27 gives ".../Item27".
  std::string CellPath(int i) {
    return kReelPopup + "/Panel/Main/Viewport/ItemPanel/Item" + (i == 0 ? "" : std::to_string(i));
  }
  std::string Cell(int i) { return game_.Text(CellPath(i) + "/Text"); }
  engine::Button& CloseButton(UI_MultiplicityReward& window) {
    return *window.gameObject().Find("Panel/CloseButton")->GetComponent<engine::Button>();
  }
  // Waits longer than a whole reel run, so a spin started by the unrewarded ad would have paid by
  // then. The closing tap then proves that the button really works, not just that it looks
  // enabled; it expects the default base of 100 and a popup past its close delay.
  void ExpectStillOpenUnpaid(UI_MultiplicityReward& window) {
    const int gold = Balance(RewardType::Gold);
    game_.Advance(kReelRunSeconds + 1);
    EXPECT_TRUE(Shown(kReelPopup));
    EXPECT_TRUE(game_.IsActive(kReelPopup + "/Panel/MoreButton"));
    EXPECT_TRUE(CloseButton(window).interactable());
    EXPECT_EQ(Balance(RewardType::Gold), gold);
    game_.Tap(kReelPopup + "/Panel/CloseButton");
    EXPECT_EQ(Balance(RewardType::Gold), gold + 100);
  }
  // The two frames let the ad come up before it is finished, and the last one lets the popup act
  // on the result. A failed ASSERT leaves this helper, not the test that called it.
  void WatchAd() {
    game_.Tap(kReelPopup + "/Panel/MoreButton");
    game_.Frames(2);
    ASSERT_TRUE(SdkServices::Current().ads().FinishShowing());
    game_.Frames(1);
  }
};

TEST_F(MultiplicityRewardTest, TheReelShowsTheListAroundTheHiddenOutcome) {
  UI_MultiplicityReward* window = Open(4);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(game_.Text(kReelPopup + "/Panel/Num"), "+100");
  EXPECT_EQ((std::vector<std::string>{Cell(0), Cell(1), Cell(2), Cell(3), Cell(4)}),
            (std::vector<std::string>{"X3", "X4", "X?", "X5", "X10"}));
  // Cell 27 is the one the strip stops at, and it holds the outcome before any ad is watched.
  EXPECT_EQ(Cell(27), "X4");
  std::vector<std::string> around = {Cell(25), Cell(26), Cell(28), Cell(29)};
  // The neighbours are compared without regard to their order. The sort is by text, so X10 comes
  // before X2.
  std::sort(around.begin(), around.end());
  EXPECT_EQ(around, (std::vector<std::string>{"X10", "X2", "X3", "X5"}));
  EXPECT_FALSE(game_.IsActive(kReelPopup + "/Panel/RateText"));
  EXPECT_TRUE(game_.IsActive(kReelPopup + "/Panel/MoreButton"));
  EXPECT_FALSE(game_.IsActive(kReelPopup + "/Panel/CloseButton"))
      << "the plain claim waits a second";
  game_.Advance(UI_MultiplicityReward::kCloseDelaySeconds + 0.1);
  EXPECT_TRUE(game_.IsActive(kReelPopup + "/Panel/CloseButton/Text"));
}

TEST_F(MultiplicityRewardTest, TheAdSpinsTheReelToTheOutcomeAndPaysTheBaseTimesIt) {
  UI_MultiplicityReward* window = Open(4);
  ASSERT_NE(window, nullptr);
  PassPopIn();
  // Read before the ad, so a payment made at any moment from here on shows up in the checks.
  const int gold = Balance(RewardType::Gold);
  WatchAd();
  EXPECT_TRUE(AdAskedFor("多倍奖励Gold,DrawBox"));
  EXPECT_FALSE(game_.IsActive(kReelPopup + "/Panel/MoreButton"));
  EXPECT_FALSE(CloseButton(*window).interactable()) << "no plain claim while the reel runs";
  EXPECT_FALSE(game_.IsActive(kReelPopup + "/Panel/CloseButton/Text"));

  game_.Advance(kReelRunSeconds + 0.05);
  // Moving 25 cells to the left puts cells 25 to 29 where 0 to 4 stood, which brings cell 27 to
  // the middle place that showed X? at the start.
  EXPECT_FLOAT_EQ(window->mItemPanenl->localPosition().x, -25 * window->mItemWidth);
  const float pointer = window->gameObject().Find("Panel/Main/Pointer")->transform().position().x;
  // World positions are compared because the pointer is not a child of the moving strip.
  EXPECT_NEAR(
      window->gameObject().Find("Panel/Main/Viewport/ItemPanel/Item27")->transform().position().x,
      pointer, 0.01);
  EXPECT_EQ(Balance(RewardType::Gold), gold) << "paid after the multiplier pops";
  EXPECT_TRUE(game_.IsActive(kReelPopup + "/Panel/RateText"));
  EXPECT_EQ(game_.Text(kReelPopup + "/Panel/RateText"), "x4");

  // The payment falls between 4.05 s and 4.75 s after the ad: base 100 times 4 gives 400. The
  // shown amount reaches +400 a little later than the balance does.
  game_.Advance(0.7);
  EXPECT_EQ(Balance(RewardType::Gold), gold + 400);
  EXPECT_EQ(boxClaims_, std::vector<int>{400});
  game_.Advance(0.15);
  EXPECT_EQ(game_.Text(kReelPopup + "/Panel/Num"), "+400") << "the amount counted up";
  EXPECT_TRUE(Shown(kReelPopup));
  game_.Advance(1);
  EXPECT_FALSE(Shown(kReelPopup));
  EXPECT_EQ(Balance(RewardType::Gold), gold + 400) << "paid once";
}

TEST_F(MultiplicityRewardTest, AMultiplierOfOneStillRunsTheReelAndPaysTheBaseWithoutTheText) {
  UI_MultiplicityReward* window = Open(1, RewardSource::Wheel);
  ASSERT_NE(window, nullptr);
  PassPopIn();
  const int gold = Balance(RewardType::Gold);
  WatchAd();
  EXPECT_TRUE(AdAskedFor("多倍奖励Gold,Wheel"));
  game_.Advance(kReelRunSeconds + 0.1);
  // The outcome cell shows the decided multiplier even when, like 1, it is not in the list of
  // rates.
  EXPECT_EQ(Cell(27), "X1");
  EXPECT_EQ(Balance(RewardType::Gold), gold) << "0.3 s after the reel stops";
  game_.Advance(0.3);
  EXPECT_EQ(Balance(RewardType::Gold), gold + 100);
  EXPECT_FALSE(game_.IsActive(kReelPopup + "/Panel/RateText"));
  EXPECT_TRUE(boxClaims_.empty()) << "only the nine-box draw hears of it";
  game_.Advance(1);
  EXPECT_FALSE(Shown(kReelPopup));
}

TEST_F(MultiplicityRewardTest, ThePlainClaimPaysTheBaseOnceAsThePopupCloses) {
  UI_MultiplicityReward* window = Open(5);
  ASSERT_NE(window, nullptr);
  game_.Advance(UI_MultiplicityReward::kCloseDelaySeconds + 0.1);
  const int gold = Balance(RewardType::Gold);
  game_.Tap(kReelPopup + "/Panel/CloseButton");
  EXPECT_EQ(Balance(RewardType::Gold), gold + 100);
  EXPECT_EQ(boxClaims_, std::vector<int>{100});
  // Both ways to a payment are called directly on the window after the claim, as a late tap or a
  // late ad result would. Neither may pay or announce the claim a second time.
  window->TakeBase();
  window->Spin();
  game_.Advance(kReelRunSeconds + 2);
  EXPECT_FALSE(Shown(kReelPopup));
  EXPECT_EQ(Balance(RewardType::Gold), gold + 100);
  EXPECT_EQ(boxClaims_.size(), 1u);
}

// A failed or unfinished ad pays nothing; the popup stays, and the base can still be taken.
TEST_F(MultiplicityRewardTest, WithoutAnyAdThePopupStaysWithBothButtons) {
  // Set before the popup opens, so no ad is to be had from the start.
  SdkServices::Current().ads().SetInventory(SdkSettings::Inventory::kFail,
                                            SdkSettings::Inventory::kFail);
  UI_MultiplicityReward* window = Open(3);
  ASSERT_NE(window, nullptr);
  game_.Advance(UI_MultiplicityReward::kCloseDelaySeconds + 0.1);
  game_.Tap(kReelPopup + "/Panel/MoreButton");
  // Waits out the whole time the helper gives a rewarded ad, so the failure has been reported
  // before the popup is checked.
  game_.Advance(AdShowHelper::kRewardedWaitSeconds + 0.5);
  ExpectStillOpenUnpaid(*window);
}

TEST_F(MultiplicityRewardTest, AnAdClosedEarlyLeavesThePopupWithBothButtons) {
  UI_MultiplicityReward* window = Open(3);
  ASSERT_NE(window, nullptr);
  game_.Advance(UI_MultiplicityReward::kCloseDelaySeconds + 0.1);
  game_.Tap(kReelPopup + "/Panel/MoreButton");
  game_.Frames(2);
  // Ends the ad without its reward, where WatchAd uses FinishShowing to earn it.
  ASSERT_TRUE(SdkServices::Current().ads().CloseShowing());
  ExpectStillOpenUnpaid(*window);
}

}  // namespace
