// The prize-fragment claim popup opened through the claim dispatch: the ad's multiplier weights,
// the ad paying and the fragments flying into the counter, declining through an interstitial
// (due and shown, not due, due but missing), the ad that fails, and the review asked for after
// a wheel prize.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/controller/MainController.h"
#include "core/device/GameUtil.h"
#include "core/save/GameData.h"
#include "core/windows/UIManager.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "monetisation/AdShowHelper.h"
#include "rewards/UI_GetReward.h"
#include "sdk/AdNetwork.h"
#include "sdk/SdkServices.h"
#include "support/ClaimPopupTest.h"

namespace {

const std::string kFragmentPopup = "UI_GetReward";
// The multiplier's pop, the counter's slide and the flight.
constexpr double kFragmentCollectSeconds = 0.58 + 0.5 + 0.3;

// Each test opens the popup with Open, takes the ad claim or declines, and then compares the
// balance, the counter and boxClaims_, the amounts reported for prizes from the draw box. The
// attribution given to the constructor decides the pack the game runs as.
class GetRewardTest : public ClaimPopupTest {
 protected:
  explicit GetRewardTest(const std::string& attribution = "Non-organic")
      : ClaimPopupTest(attribution) {}

  // The rate passed is 0, yet this popup still offers its ad claim. The result is null if the
  // window is not loaded or is of another class, so callers check it first. The pointer is also
  // read after the popup has closed, which relies on the window staying loaded.
  UI_GetReward* Open(RewardType type, int num, RewardSource from = RewardSource::DrawBox) {
    StartGame();
    GameUtil::OpenRewardWindow(type, num, from, 0);
    game_.Frames(1);
    PassPopIn();
    return dynamic_cast<UI_GetReward*>(UIManager::Instance().GetLoadedWindow(kFragmentPopup));
  }
  float CounterX(UI_GetReward& window) {
    return window.gameObject().Find("Fragment")->transform().anchoredPosition().x;
  }
  // Makes the next interstitial due: a high chip seen and none shown for long.
  void MakeInterstitialDue() { MainController::UserData()->ShowIV = true; }
};

class GetRewardPackATest : public GetRewardTest {
 protected:
  // The "Organic" attribution makes this game pack A; the test confirms it with IsPackB.
  GetRewardPackATest() : GetRewardTest("Organic") {}
};

TEST_F(GetRewardTest, TheAdPaysTwoToFiveTimesWithWeightsFiftyThirtyFiveTenAndFive) {
  UI_GetReward* window = Open(RewardType::Macbook, 1);
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->mWeights, (std::vector<int>{50, 35, 10, 5}));
  // A fixed seed gives the same draws on each run, so the tolerance below cannot fail by chance
  // now and then.
  engine::Engine::Current().random().Seed(11);
  std::array<int, 4> counts{};
  constexpr int kDraws = 20000;
  for (int i = 0; i < kDraws; ++i) ++counts[GameUtil::WeightedRandomIndex(window->mWeights)];
  const std::array<double, 4> expected = {0.50, 0.35, 0.10, 0.05};
  // The weights add up to 100, so each is a percentage. With 20000 draws the tolerance of 0.015 is
  // 300 draws: the weight of 5 expects 1000 and passes from about 700 to 1300. Index 0 stands for
  // x2, hence i + 2 in the message.
  for (size_t i = 0; i < counts.size(); ++i)
    EXPECT_NEAR(counts[i] / double(kDraws), expected[i], 0.015) << "x" << i + 2;
}

TEST_F(GetRewardTest, AfterTheAdTheFragmentsFlyIntoTheCounterAndThePopupCloses) {
  UI_GetReward* window = Open(RewardType::Macbook, 3);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(game_.Text(kFragmentPopup + "/Panel/Name"),
            MainController::GetTextByName("reward_name_Macbook"));
  EXPECT_EQ(game_.Text(kFragmentPopup + "/Panel/ClaimButton/Text"),
            MainController::GetText(LanguageEnum::more_claim, {"X2~X5"}));
  EXPECT_FLOAT_EQ(CounterX(*window), UI_GetReward::kCounterHiddenX);
  // The flight moves the icon, so its place is kept here to check at the end that it was put back.
  const engine::Vec2 iconAt = window->gameObject().Find("Panel/Icon")->transform().localPosition();
  game_.Tap(kFragmentPopup + "/Panel/ClaimButton");
  game_.Frames(2);
  ASSERT_TRUE(SdkServices::Current().ads().FinishShowing());
  game_.Frames(1);
  EXPECT_TRUE(AdAskedFor("获取实物碎片,DrawBox"));
  const int paid = Balance(RewardType::Macbook);
  // The multiplier is not seeded here, so each product of the base 3 with 2 to 5 is accepted.
  ASSERT_TRUE(paid == 6 || paid == 9 || paid == 12 || paid == 15) << paid;
  // The box is told the multiplied amount, not the base of 3, and is told once.
  EXPECT_EQ(boxClaims_, std::vector<int>{paid});
  // Dividing by the base gives the multiplier back: 12 paid for 3 must show "x4".
  EXPECT_EQ(game_.Text(kFragmentPopup + "/Panel/RateText"), "x" + std::to_string(paid / 3));
  EXPECT_EQ(game_.Text(kFragmentPopup + "/Fragment/Num"), std::to_string(paid) + "/100");
  for (const char* part : {"Name", "ClaimButton", "CloseButton", "Face/Title", "Light", "IconBg"})
    EXPECT_FALSE(game_.IsActive(kFragmentPopup + "/Panel/" + part)) << part;

  // The whole collection takes 0.58 + 0.5 + 0.3 = 1.38 s. Stopping at 1.13 s is just past the pop
  // and the slide, which end at 1.08 s, so the counter is fully out while the flight still runs.
  game_.Advance(kFragmentCollectSeconds - 0.25);
  EXPECT_FLOAT_EQ(CounterX(*window), UI_GetReward::kCounterShownX) << "while the picture flies";
  game_.Advance(1);
  EXPECT_FALSE(Shown(kFragmentPopup));
  // The amount was paid before the animation began, so its end must not pay again.
  EXPECT_EQ(Balance(RewardType::Macbook), paid) << "paid once";
  EXPECT_FLOAT_EQ(CounterX(*window), UI_GetReward::kCounterHiddenX);
  const engine::Vec2 iconNow = window->gameObject().Find("Panel/Icon")->transform().localPosition();
  EXPECT_NEAR(iconNow.x, iconAt.x, 1e-3);
  EXPECT_NEAR(iconNow.y, iconAt.y, 1e-3);
}

TEST_F(GetRewardTest, DecliningPaysTheBaseOnceTheDueInterstitialHasEnded) {
  UI_GetReward* window = Open(RewardType::ChanelLipstick, 3, RewardSource::Giveaways);
  ASSERT_NE(window, nullptr);
  // The flag has to be set before the close button is tapped, as declining is what uses the
  // interstitial.
  MakeInterstitialDue();
  game_.Tap(kFragmentPopup + "/Panel/CloseButton");
  game_.Frames(2);
  EXPECT_EQ(game_.session().State()["ads"]["showing"], "interstitial");
  // While the interstitial is on screen nothing is paid; the base amount follows once it has
  // ended.
  EXPECT_EQ(Balance(RewardType::ChanelLipstick), 0);
  ASSERT_TRUE(SdkServices::Current().ads().FinishShowing());
  game_.Frames(2);
  EXPECT_TRUE(AdAskedFor("放弃实物碎片奖励,Giveaways"));
  EXPECT_EQ(Balance(RewardType::ChanelLipstick), 3);
  EXPECT_EQ(game_.Text(kFragmentPopup + "/Fragment/Num"), "3/20");
  EXPECT_FALSE(game_.IsActive(kFragmentPopup + "/Panel/RateText")) << "no multiplier to show";
  // This prize came from the giveaways, so the draw box hears nothing, although the fragments were
  // paid.
  EXPECT_TRUE(boxClaims_.empty());
  game_.Advance(kFragmentCollectSeconds);
  EXPECT_FALSE(Shown(kFragmentPopup));
}

TEST_F(GetRewardTest, DecliningWhenTheDueInterstitialIsMissingClosesWithoutPaying) {
  // The first setting is for rewarded ads and the second for interstitials, so only the ad behind
  // declining is missing.
  SdkServices::Current().ads().SetInventory(SdkSettings::Inventory::kReady,
                                            SdkSettings::Inventory::kFail);
  UI_GetReward* window = Open(RewardType::SonyTV, 2);
  ASSERT_NE(window, nullptr);
  MakeInterstitialDue();
  game_.Tap(kFragmentPopup + "/Panel/CloseButton");
  // One second is less than the 1.38 s collection, so the popup must close without playing it.
  game_.Advance(1);
  EXPECT_FALSE(Shown(kFragmentPopup));
  EXPECT_EQ(Balance(RewardType::SonyTV), 0);
  EXPECT_TRUE(boxClaims_.empty());
}

TEST_F(GetRewardTest, WithoutAnyAdThePopupClosesWithoutPaying) {
  SdkServices::Current().ads().SetInventory(SdkSettings::Inventory::kFail,
                                            SdkSettings::Inventory::kFail);
  ASSERT_NE(Open(RewardType::iPad, 2), nullptr);
  game_.Tap(kFragmentPopup + "/Panel/ClaimButton");
  // The claim also waits for a rewarded ad before giving up, so the time has to run past that
  // limit.
  game_.Advance(AdShowHelper::kRewardedWaitSeconds + 1);
  EXPECT_FALSE(Shown(kFragmentPopup));
  EXPECT_EQ(Balance(RewardType::iPad), 0);
}

TEST_F(GetRewardTest, AnAdClosedEarlyPaysNothingAndLeavesTheChoice) {
  ASSERT_NE(Open(RewardType::iPad, 2), nullptr);
  game_.Tap(kFragmentPopup + "/Panel/ClaimButton");
  game_.Frames(2);
  ASSERT_TRUE(SdkServices::Current().ads().CloseShowing());
  game_.Advance(1);
  EXPECT_TRUE(Shown(kFragmentPopup));
  EXPECT_EQ(Balance(RewardType::iPad), 0);
  // Both buttons must be back, or the player would be left in a popup with no way on.
  EXPECT_TRUE(game_.IsActive(kFragmentPopup + "/Panel/ClaimButton"));
  EXPECT_TRUE(game_.IsActive(kFragmentPopup + "/Panel/CloseButton"));
}

// In pack A no interstitial is due: declining pays at once.
TEST_F(GetRewardPackATest, APrizeFromTheWheelAsksForAReviewAsItClosesOneFromTheGiveawaysDoesNot) {
  struct Case {
    RewardSource from;
    bool asksForReview;
  };
  for (const Case& c : {Case{RewardSource::Giveaways, false}, Case{RewardSource::Wheel, true}}) {
    SCOPED_TRACE(std::string(EnumName(c.from)));
    ASSERT_NE(Open(RewardType::Switch, 1, c.from), nullptr);
    ASSERT_FALSE(MainController::IsPackB());
    // The balance is read anew on each turn, since fragments from the turn before may still be in
    // it.
    const int before = Balance(RewardType::Switch);
    game_.Tap(kFragmentPopup + "/Panel/CloseButton");
    // No frame is advanced between the tap and this check: with no interstitial due, the base is
    // paid within the tap.
    EXPECT_EQ(Balance(RewardType::Switch), before + 1);
    game_.Advance(kFragmentCollectSeconds + 0.5);
    EXPECT_FALSE(Shown(kFragmentPopup));
    EXPECT_EQ(game_.IsActive(MainController::kRateWindow), c.asksForReview);
    // The restart clears the review window, so that one case cannot affect the next.
    game_.Restart();
  }
}

}  // namespace
