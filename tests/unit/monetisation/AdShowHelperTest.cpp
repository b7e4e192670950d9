/*
 * Tests when ads are shown and what their callers get back. Interstitial requests pass through
 * several checks, and a skipped one runs its callback at once so that the caller can go on.
 * Rewarded requests pay when the video is watched to the end, and a missing video leads to a wait
 * behind the mask, then an interstitial or a failure. The tests play the network's part by closing
 * or finishing the showing ad, then run frames so that the result reaches the callbacks.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "core/runtime/TimeFormat.h"
#include "monetisation/AdShowHelper.h"
#include "unit/monetisation/AdTestGame.h"

namespace {

using Inventory = SdkSettings::Inventory;

class AdShowHelperTest : public AdTestGame {
 protected:
  // Asks for an interstitial; answers whether its callback ran at once. The flag is the
  // fixture's, since a shown interstitial calls back when it closes, after this returned.
  bool AskInterstitial(const std::string& des = "test", bool forA = false) {
    // The flag is cleared first, so a callback from an earlier request cannot pass for this one's.
    // A true result therefore means the request was skipped, and false means its callback is still
    // to come.
    ivCalled = false;
    AdShowHelper::ShowInterstitial([this] { ivCalled = true; }, des, nullptr, forA);
    return ivCalled;
  }
  // Closes the ad that shows and runs the frames that report it.
  void CloseAd() {
    ASSERT_TRUE(network().CloseShowing());
    game().Frames(3);
  }
  // showing() is empty when no ad is up, and an empty optional compares unequal to every kind.
  bool InterstitialShows() { return network().showing() == AdKind::kInterstitial; }

  bool ivCalled = false;
};

TEST_F(AdShowHelperTest, FirstInterstitialOfTheRunIsDueAtOnceAndItsCallbackRunsWhenItCloses) {
  Start();
  // The index is taken after the start, so events sent while the game started are not counted.
  int64_t since = NextEventIndex();
  bool called = false;
  AdShowHelper::ShowInterstitial([&called] { called = true; }, "leaving", nullptr, false);
  EXPECT_TRUE(InterstitialShows());
  EXPECT_TRUE(AdManager::IsRvBack);
  // Running frames while the ad is still open shows that time alone does not trigger the callback.
  game().Frames(3);
  EXPECT_FALSE(called);
  CloseAd();
  EXPECT_TRUE(called);
  EXPECT_LT(TimeFormat::Now().SecondsSince(AdShowHelper::LastPlayIVTime()), 0.1)
      << "the cool-down counts from the close";
  std::vector<std::string> sent = StatisticsSince(since);
  // The size is asserted before the first two events are read by index. The later "ad" event is
  // searched for because its exact position is not part of the rule.
  ASSERT_GE(sent.size(), 2u);
  EXPECT_EQ(sent[0], "start_ad");
  EXPECT_EQ(sent[1], "ad_inventory");
  EXPECT_NE(std::find(sent.begin(), sent.end(), "ad"), sent.end());
}

TEST_F(AdShowHelperTest, SkippedRequestsRunTheirCallbackAtOnceWithTheirReason) {
  struct Case {
    bool packB;
    bool showIV;
    bool forA;
    const char* reason;
  };
  // The first case is stopped by its pack. The second passes the pack check but is stopped because
  // ShowIV is off. The third is meant for pack A, so it also passes the pack check and is then
  // stopped by the same ShowIV rule.
  for (const Case& c : {Case{false, true, false, AdShowHelper::kSkipPackA},
                        Case{true, false, false, AdShowHelper::kSkipNoHighChip},
                        Case{false, false, true, AdShowHelper::kSkipNoHighChip}}) {
    Start({}, c.packB);
    data().ShowIV = c.showIV;
    EXPECT_TRUE(AskInterstitial("test", c.forA)) << c.reason;
    EXPECT_FALSE(InterstitialShows()) << c.reason;
    EXPECT_TRUE(Logged(c.reason)) << c.reason;
  }
}

TEST_F(AdShowHelperTest, PackALetsARequestForItThrough) {
  Start({}, false);
  EXPECT_FALSE(AskInterstitial("for a", true));
  EXPECT_TRUE(InterstitialShows());
}

TEST_F(AdShowHelperTest, NoInterstitialWithinTwentySecondsOfTheLastOneClosing) {
  Start();
  AskInterstitial();
  CloseAd();
  game().Advance(18.9);  // 19 whole seconds since it closed; the next one has loaded
  EXPECT_TRUE(AskInterstitial());
  EXPECT_FALSE(InterstitialShows());
  EXPECT_TRUE(Logged(AdShowHelper::kSkipCooldown));
  // The request refused a moment ago did not restart the cool-down, so about one more second is
  // enough.
  game().Advance(1.1);
  EXPECT_FALSE(AskInterstitial());
  EXPECT_TRUE(InterstitialShows());
}

// The rewarded video is closed early and pays nothing, yet it still starts the skip count. With a
// count of 2, the next two requests run their callbacks at once and the third shows an ad.
TEST_F(AdShowHelperTest, AfterARewardedRequestTheGroupsNumberOfDueRequestsIsSkipped) {
  Start();
  ASSERT_EQ(AdShowHelper::NoRvTimes(), 2);
  AdShowHelper::ShowRewarded(nullptr, "gift box");
  ASSERT_EQ(network().showing(), AdKind::kRewarded);
  CloseAd();
  EXPECT_TRUE(AskInterstitial());
  EXPECT_TRUE(Logged(AdShowHelper::kSkipCount));
  EXPECT_TRUE(AskInterstitial());
  EXPECT_TRUE(Logged(AdShowHelper::kSkipCount));
  EXPECT_FALSE(AskInterstitial());
  EXPECT_TRUE(InterstitialShows());
}

TEST_F(AdShowHelperTest, NoRvTimesComesFromThePlayersGroupOrTheFirstGroup) {
  Start();
  struct Case {
    const char* group;
    int noRvTimes;
  };
  // The group is read at each call, so changing the player data is enough. An id that matches no
  // group gets 2, the count of the first group.
  for (const Case& c : {Case{"C", 3}, Case{"B", 1}, Case{"nobody", 2}, Case{"", 2}}) {
    data().GroupId = c.group;
    EXPECT_EQ(AdShowHelper::NoRvTimes(), c.noRvTimes) << c.group;
  }
}

TEST_F(AdShowHelperTest, RewardedVideoPaysAndCountsOnlyWhenWatchedToTheEnd) {
  Start();
  int rewards = 0;
  AdShowHelper::ShowRewarded([&rewards] { ++rewards; }, "gift box");
  EXPECT_TRUE(AdManager::IsRvBack);
  // Closing early and finishing are different outcomes: the first must leave both the reward and
  // the watch counter at zero.
  CloseAd();
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(data().WatchAdTimes, 0);
  game().Advance(1.5);
  AdShowHelper::ShowRewarded([&rewards] { ++rewards; }, "gift box");
  // FinishShowing ends the video as watched, which adds exactly one reward and one watched ad.
  ASSERT_TRUE(network().FinishShowing());
  game().Frames(3);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(data().WatchAdTimes, 1);
}

TEST_F(AdShowHelperTest, MissingRewardedVideoWaitsBehindTheMaskThenFallsBackToAnInterstitial) {
  // Rewarded videos are unavailable while interstitials keep their default, so the fallback has
  // something to show.
  SdkSettings::Ads ads;
  ads.rewarded = Inventory::kNone;
  Start(ads);
  int rewards = 0, failures = 0;
  AdShowHelper::ShowRewarded([&rewards] { ++rewards; }, "gift box", [&failures] { ++failures; });
  game().Frames(1);
  EXPECT_TRUE(game().IsActive("UI_ADMask"));
  game().Advance(2.8);
  EXPECT_TRUE(game().IsActive("UI_ADMask"));
  // The interstitial must not jump in during the wait, since a video could still load.
  EXPECT_EQ(network().showing(), std::nullopt);
  game().Advance(0.3);
  EXPECT_FALSE(game().IsActive("UI_ADMask"));
  ASSERT_TRUE(InterstitialShows());
  ASSERT_TRUE(network().CloseShowing());
  game().Frames(3);
  // The player is paid although the interstitial was merely closed, and the failure callback must
  // stay silent, so exactly one of the two callbacks runs.
  EXPECT_EQ(rewards, 1) << "the interstitial stands in for the video";
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(data().WatchAdTimes, 0) << "an interstitial is not a watched video";
}

TEST_F(AdShowHelperTest, WithNoAdAtAllTheWaitEndsInTheNotReadyTipAndTheFailureCallback) {
  SdkSettings::Ads ads;
  ads.rewarded = Inventory::kNone;
  // With both kinds missing, the fallback fails too once the mask has closed.
  ads.interstitial = Inventory::kNone;
  Start(ads);
  int rewards = 0, failures = 0;
  AdShowHelper::ShowRewarded([&rewards] { ++rewards; }, "gift box", [&failures] { ++failures; });
  game().Advance(3.1);
  EXPECT_FALSE(game().IsActive("UI_ADMask"));
  EXPECT_EQ(rewards, 0);
  // The failure is reported once, and the reward callback must not run as well.
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(Tips(),
            std::vector<std::string>{MainController::GetText(LanguageEnum::ad_not_ready_tips)});
}

TEST_F(AdShowHelperTest, AVideoThatLoadsDuringTheWaitIsShownAtOnce) {
  SdkSettings::Ads ads;
  ads.rewarded = Inventory::kNone;
  Start(ads);
  int64_t since = NextEventIndex();
  AdShowHelper::ShowRewarded(nullptr, "gift box");
  game().Advance(1);
  // The video becomes available one second into the wait, well before the mask would close by
  // itself.
  network().SetInventory(Inventory::kReady, Inventory::kReady);
  game().Frames(3);
  EXPECT_FALSE(game().IsActive("UI_ADMask"));
  EXPECT_EQ(network().showing(), AdKind::kRewarded);
  std::vector<std::string> sent = StatisticsSince(since);
  // The first request finds no video and the second comes when one has loaded, so each sends its
  // own event.
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "start_ad"), 2) << "asked again after the wait";
}

TEST_F(AdShowHelperTest, TestAdsGrantAtOnceWithATip) {
  Start();
  GameSet::SetIsADTestMode(true);
  int rewards = 0;
  AdShowHelper::ShowRewarded([&rewards] { ++rewards; }, "gift box");
  // No frames have run since the request, so the reward is given inside the call itself and no ad
  // goes through the network.
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(data().WatchAdTimes, 1);
  EXPECT_EQ(network().showing(), std::nullopt);
  EXPECT_TRUE(Logged("TestRVgift box"));
  EXPECT_EQ(Tips(), std::vector<std::string>{AdShowHelper::kTestRewardedTip});
  game().Advance(5);
  // A test grant counts as a rewarded request, so it starts the skip count too. In test mode the
  // reason for a skip appears as a tip.
  EXPECT_TRUE(AskInterstitial()) << "the first request after a rewarded one is skipped";
  EXPECT_EQ(Tips(), std::vector<std::string>{AdShowHelper::kSkipCount});
}

TEST_F(AdShowHelperTest, TheBannerIsCreatedOnceAndHiddenWhenAWindowCloses) {
  Start();
  AdShowHelper::InitBanner("settings");
  EXPECT_TRUE(network().bannerVisible());
  AdShowHelper::HideBanner();
  EXPECT_FALSE(network().bannerVisible());
  // A second InitBanner does not bring a hidden banner back. BannerHasInit records that the banner
  // was created, not that it is visible, so it stays true after hiding.
  AdShowHelper::InitBanner("settings");
  EXPECT_FALSE(network().bannerVisible()) << "created once per run";
  EXPECT_TRUE(AdShowHelper::BannerHasInit);
}

}  // namespace
