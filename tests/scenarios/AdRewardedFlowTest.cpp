// A rewarded video from the player's side: it covers every window until the player closes it,
// counts down to its reward, and leaves the window below as it was.
#include <gtest/gtest.h>

#include <string>

#include "core/controller/MainController.h"
#include "core/save/GameData.h"
#include "core/windows/UI_Setting.h"
#include "monetisation/AdManager.h"
#include "monetisation/AdShowHelper.h"
#include "sdk/AdNetwork.h"
#include "sdk/SdkServices.h"
#include "support/GameHarness.h"

namespace {

// Plays both kinds of ad in a running game built afresh for each test, moving the game's clock
// forward and tapping objects by their scene path. Results are read from the scene under the ad
// canvas, the session's state and the sent events. Time has to pass before an ad is asked for, so
// that one is loaded.
const std::string kOverlay = std::string(AdNetwork::kCanvasName) + "/AdOverlay";

TEST(AdRewardedFlowTest, TheVideoCoversTheGameCountsDownPaysAndClosesOnTheCloseButton) {
  GameHarness game;
  game.Advance(2);  // the ads have loaded
  ASSERT_NE(MainController::OpenWindow<UI_Setting>(), nullptr);
  game.Advance(0.5);
  int rewards = 0;
  AdShowHelper::ShowRewarded([&rewards] { ++rewards; }, "gift box");
  game.Frames(2);
  EXPECT_EQ(game.session().State()["ads"]["showing"], "rewarded");
  EXPECT_EQ(game.Text(kOverlay + "/Countdown/Text"), "5");

  std::string error;
  // The session's own tap is used because a refusal is expected here: it returns false and its
  // error names the overlay in the way.
  EXPECT_FALSE(game.session().Tap("UI_Setting/Panel/MusicBtn", error));
  EXPECT_NE(error.find("AdOverlay"), std::string::npos) << error;
  EXPECT_FALSE(game.IsActive(kOverlay + "/CloseBtn"));

  // Matches the "5" read from the countdown above, so the reward is due before anything closes the
  // ad.
  game.Advance(5);
  EXPECT_EQ(rewards, 1) << "paid when the countdown ran out";
  EXPECT_EQ(MainController::UserData()->WatchAdTimes, 1);
  EXPECT_TRUE(game.IsActive(kOverlay + "/RewardEarned"));
  game.Tap(kOverlay + "/CloseBtn");
  game.Frames(2);
  EXPECT_FALSE(game.IsActive(kOverlay));
  EXPECT_TRUE(game.session().State()["ads"]["showing"].is_null());
  EXPECT_TRUE(game.IsActive("UI_Setting")) << "the window below stays as it was";
  game.Tap("UI_Setting/Panel/MusicBtn");
  // Closing the ad must not pay a second time.
  EXPECT_EQ(rewards, 1);
}

TEST(AdRewardedFlowTest, TappingTheAdIsAClickAndAnInterstitialCanBeClosedAfterAMoment) {
  GameHarness game;
  game.Advance(2);
  // Events sent before the ad are counted first, so that the search below starts after them.
  int64_t since = static_cast<int64_t>(SdkServices::Current().sentEvents().entries().size());
  AdManager::Instance().ShowInterstitial(nullptr);
  game.Frames(2);
  game.Tap(kOverlay + "/Card");
  game.Frames(2);
  bool clicked = false;
  // Or-ing keeps a match once found, whatever events follow it.
  for (const auto& e : SdkServices::Current().sentEvents().Since(since))
    clicked |= e.name == "ad_click" && e.properties.value("ad_type", "") == "Interstitial";
  EXPECT_TRUE(clicked);
  game.Advance(AdNetwork::kInterstitialClosableAfter);
  game.Tap(kOverlay + "/CloseBtn");
  game.Frames(2);
  EXPECT_FALSE(game.IsActive(kOverlay));
}

}  // namespace
