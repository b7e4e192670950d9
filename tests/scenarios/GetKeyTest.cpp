// The key popup: a free offer, an offer for a rewarded ad (paid, missing, closed early, turned
// down), nothing added at three keys, and the chip game's key button that opens it.
#include <gtest/gtest.h>

#include <string>

#include "core/controller/MainController.h"
#include "core/device/GameUtil.h"
#include "core/save/GameData.h"
#include "core/save/SaveManager.h"
#include "monetisation/AdShowHelper.h"
#include "sdk/AdNetwork.h"
#include "sdk/SdkServices.h"
#include "support/ClaimPopupTest.h"

namespace {

const std::string kKeyPopup = "UI_GetKey";

// The tests set the ad inventory or the balance, open the offer with Open, then tap the popup and
// read it back by its object paths. What an ad does is decided by the test through ads(), where
// FinishShowing lets it pay and CloseShowing ends it early.
class GetKeyTest : public ClaimPopupTest {
 protected:
  // A rate below 0 asks for an ad.
  void Open(int num, int rate) {
    StartGame();
    GameUtil::OpenRewardWindow(RewardType::Key, num, RewardSource::Wheel, rate);
    game_.Frames(1);
    PassPopIn();
  }
  // The label is easy to read backwards: an offer that costs an ad says `free`, and one that costs
  // nothing says `claim`. The ad icon and the close button go with the ad offer alone.
  void ExpectAdOffer(bool needAd) {
    EXPECT_EQ(game_.Text(kKeyPopup + "/Panel/Btn/Text"),
              MainController::GetText(needAd ? LanguageEnum::free : LanguageEnum::claim));
    EXPECT_EQ(game_.IsActive(kKeyPopup + "/Panel/Btn/AdIcon"), needAd);
    EXPECT_EQ(game_.IsActive(kKeyPopup + "/Panel/CloseBtn"), needAd);
  }
};

TEST_F(GetKeyTest, AFreeOfferAddsItsKeysAndCloses) {
  Open(2, 0);
  ASSERT_TRUE(Shown(kKeyPopup));
  EXPECT_EQ(game_.Text(kKeyPopup + "/Panel/Num"), "+2");
  ExpectAdOffer(false);
  EXPECT_TRUE(SdkServices::Current().ads().bannerCreated());
  game_.Tap(kKeyPopup + "/Panel/Btn");
  // The keys are there straight after the tap; the second that follows is for the popup to close.
  EXPECT_EQ(Balance(RewardType::Key), 2);
  game_.Advance(1);
  EXPECT_FALSE(Shown(kKeyPopup));
  EXPECT_FALSE(AdAskedFor("获得更多钥匙,Wheel"));
}

TEST_F(GetKeyTest, AnOfferForAnAdAddsTheKeysOnceTheAdPays) {
  Open(1, -1);
  ExpectAdOffer(true);
  game_.Tap(kKeyPopup + "/Panel/Btn");
  game_.Frames(2);
  EXPECT_EQ(Balance(RewardType::Key), 0) << "not before the ad";
  ASSERT_TRUE(SdkServices::Current().ads().FinishShowing());
  game_.Frames(1);
  EXPECT_TRUE(AdAskedFor("获得更多钥匙,Wheel"));
  EXPECT_EQ(Balance(RewardType::Key), 1);
  game_.Advance(1);
  EXPECT_FALSE(Shown(kKeyPopup));
}

TEST_F(GetKeyTest, WithoutAnyAdThePopupClosesWithoutKeys) {
  // Both kinds of ad are made to fail before Open, so the game starts without them.
  SdkServices::Current().ads().SetInventory(SdkSettings::Inventory::kFail,
                                            SdkSettings::Inventory::kFail);
  Open(1, -1);
  game_.Tap(kKeyPopup + "/Panel/Btn");
  // The popup waits for a rewarded ad to turn up before it gives up, so the test has to outlast
  // that wait, with a second more for closing.
  game_.Advance(AdShowHelper::kRewardedWaitSeconds + 1);
  EXPECT_FALSE(Shown(kKeyPopup));
  EXPECT_EQ(Balance(RewardType::Key), 0);
}

TEST_F(GetKeyTest, AnAdClosedEarlyOrTheCloseButtonGivesNoKeys) {
  Open(1, -1);
  game_.Tap(kKeyPopup + "/Panel/Btn");
  game_.Frames(2);
  ASSERT_TRUE(SdkServices::Current().ads().CloseShowing());
  game_.Advance(1);
  // An ad closed early differs from a missing one, which closes the popup: here the player can
  // still try again or leave.
  EXPECT_TRUE(Shown(kKeyPopup)) << "the offer stays";
  game_.Tap(kKeyPopup + "/Panel/CloseBtn");
  game_.Advance(1);
  EXPECT_FALSE(Shown(kKeyPopup));
  EXPECT_EQ(Balance(RewardType::Key), 0);
}

TEST_F(GetKeyTest, APlayerHoldingThreeKeysGetsNoMore) {
  StartGame();
  // Open calls StartGame a second time, so the balance written here has to outlast that call.
  MainController::UserData()->Key = 3;
  Open(1, 0);
  game_.Tap(kKeyPopup + "/Panel/Btn");
  game_.Advance(1);
  EXPECT_FALSE(Shown(kKeyPopup));
  // One more key would make 3 + 1 = 4, but the balance stays at 3 while the popup closes as after
  // a normal claim.
  EXPECT_EQ(Balance(RewardType::Key), 3);
}

TEST_F(GetKeyTest, TheChipGamesKeyButtonOffersAKeyForAnAd) {
  WaitForGame();
  GameData* data = MainController::UserData();
  data->GuideStep = 5;                // past the guide
  data->HasReceiveSignReward = true;  // no sign-in calendar at the board
  // The save is changed first and the game restarted after it, so that the next start already
  // finds the guide done and the sign-in reward taken.
  game_.Restart();
  StartGame();
  ClosePopups();
  game_.Tap("UI_Game_Merge/Top/score/key");
  game_.Frames(1);
  PassPopIn();
  ASSERT_TRUE(Shown(kKeyPopup));
  EXPECT_EQ(game_.Text(kKeyPopup + "/Panel/Num"), "+1");
  ExpectAdOffer(true);
  game_.Tap(kKeyPopup + "/Panel/Btn");
  game_.Frames(2);
  ASSERT_TRUE(SdkServices::Current().ads().FinishShowing());
  game_.Advance(2);
  EXPECT_TRUE(AdAskedFor("获得更多钥匙,GamePlay"));
  EXPECT_EQ(Balance(RewardType::Key), 1);
  EXPECT_FALSE(Shown(kKeyPopup));
  // The key icons count from 0, so one key lights imgKey0 and leaves imgKey1 dark.
  EXPECT_TRUE(game_.IsActive("UI_Game_Merge/Top/score/key/imgKey0/imgKeyS"));
  EXPECT_FALSE(game_.IsActive("UI_Game_Merge/Top/score/key/imgKey1/imgKeyS"));
}

}  // namespace
