/*
 * Runs the ad manager against the simulated ad network and checks load retries, the ids it starts
 * with, shows and the statistics they cause. Start builds a game with a chosen inventory; the
 * tests then advance game time and read the manager's retry counters, its readiness or the
 * network's events. Expected times are seconds on the engine clock, which starts with the game,
 * and rest on a load time of one second.
 */
#include <string>
#include <vector>

#include "core/text/LanguageManager.h"
#include "engine/base/Clock.h"
#include "monetisation/AdShowHelper.h"
#include "monetisation/MaxAdManager.h"
#include "monetisation/SdkConfig.h"
#include "unit/monetisation/AdTestGame.h"

namespace {

using Inventory = SdkSettings::Inventory;

class MaxAdManagerTest : public AdTestGame {
 protected:
  // The cast to a reference throws std::bad_cast if another kind of ad manager is in use, so a
  // wrong set-up fails at once.
  MaxAdManager& Max() { return dynamic_cast<MaxAdManager&>(*AdManager::Instance().mAd); }
  double Now() { return engine().clock().realTime(); }
  // Game seconds between consecutive rewarded load failures from now on, while running `seconds`.
  std::vector<double> FailureGaps(double seconds) {
    std::vector<double> times;
    auto& failed = network().events().rewarded.loadFailed;
    // The listener writes into a local vector, so it must be removed before this method returns; a
    // later failure would otherwise write to a vector that is gone.
    int listener = failed.AddListener(
        [this, &times](const AdInfo&, const std::string&) { times.push_back(Now()); });
    game().Advance(seconds);
    failed.RemoveListener(listener);
    // The first failure heard only starts the measuring: n failures give n - 1 gaps, and fewer
    // than two give none.
    std::vector<double> gaps;
    for (size_t i = 1; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
    return gaps;
  }
};

TEST_F(MaxAdManagerTest, RetryDelaysDoubleUpToSixtyFourSeconds) {
  std::vector<double> delays;
  // The argument is the number of failures in a row, counted from 1. The sixth gives 2^6 = 64, and
  // the seventh and eighth stay there.
  for (int failures = 1; failures <= 8; ++failures)
    delays.push_back(MaxAdManager::RetryDelay(failures));
  EXPECT_EQ(delays, (std::vector<double>{2, 4, 8, 16, 32, 64, 64, 64}));
}

TEST_F(MaxAdManagerTest, FailedLoadsBackOffAndOneSuccessStartsTheDelaysAgain) {
  SdkSettings::Ads ads;
  ads.rewarded = Inventory::kFail;
  Start(ads);
  ASSERT_EQ(Max().mRetryAttemptR, 1) << "the first load failed during start-up, at 1 s";
  // Each attempt takes the load time (1 s) after its delay: failures at 4, 9, 18, 35 and 68 s.
  std::vector<double> gaps = FailureGaps(68.5 - Now());
  // The failure at 1 s came before the listener was added. The five heard after it give four gaps
  // and bring the retry counter to 6.
  EXPECT_EQ(gaps.size(), 4u);
  const double expected[] = {4 + 1, 8 + 1, 16 + 1, 32 + 1};
  for (size_t i = 0; i < gaps.size() && i < 4; ++i) EXPECT_NEAR(gaps[i], expected[i], 0.05) << i;
  ASSERT_EQ(Max().mRetryAttemptR, 6);
  EXPECT_EQ(Max().mRetryAttemptI, 0) << "the interstitial loaded";

  // The new inventory does not shorten the running delay. The sixth failure was at 68 s, so the
  // next attempt starts at 132 s: at 132.4 s it is still loading, and at 133.4 s it is ready.
  network().SetInventory(Inventory::kReady, Inventory::kReady);
  game().Advance(68 + 64 + 0.4 - Now());
  EXPECT_FALSE(Max().IsRewardedReady())
      << "the seventh attempt starts 64 s after the sixth failure";
  game().Advance(1);
  ASSERT_TRUE(Max().IsRewardedReady());
  EXPECT_EQ(Max().mRetryAttemptR, 0);

  // Rewarded loads are set to fail before the show, so the loaded ad still plays and the load
  // after its closing fails. That failure comes after about 1 s and the next after about 4 s,
  // which makes one gap within the 5 s.
  network().SetInventory(Inventory::kFail, Inventory::kReady);
  AdShowHelper::ShowRewarded(nullptr, "gift box");
  ASSERT_TRUE(network().CloseShowing());
  gaps = FailureGaps(5);
  ASSERT_EQ(gaps.size(), 1u);
  EXPECT_NEAR(gaps[0], 2 + 1, 0.05) << "back to the shortest delay";
}

TEST_F(MaxAdManagerTest, StartsWithTheConfiguredIdsAndTakesTheCountryWhenNoneIsKnown) {
  Start();
  const SdkConfig::Max& max = SdkConfig::Instance().max;
  EXPECT_EQ(Max().mRvId, max.RewardedAdUnitId);
  EXPECT_EQ(Max().mIvId, max.InterstitialAdUnitId);
  EXPECT_EQ(Max().mBannerId, max.BannerAdUnitId);
  EXPECT_TRUE(network().isInitialized());
  EXPECT_TRUE(Max().IsRewardedReady());
  EXPECT_TRUE(Max().IsInterstitialReady());
  EXPECT_EQ(LanguageManager::Instance().CountryCode(), "US");
}

TEST_F(MaxAdManagerTest, ThePartnerNetworkReportsItsStartInTheLog) {
  GameOptions options = GameHarness::Defaults();
  GameHarness game(options);
  // This test builds its own game instead of calling Start, and the local variable hides the
  // fixture's game(). Taking the log position before Init makes sure the lines found come from
  // this call or the two frames after it.
  int64_t since = NextLogIndex();
  AdManager::Instance().Init();
  game.Frames(2);
  std::vector<std::string> lines;
  for (const auto& line : engine::Log::LinesSince(since)) lines.push_back(line.text);
  ASSERT_FALSE(SdkConfig::Instance().max.BigoAppId.empty());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "IsInitialized: True"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      std::string("SDK Version: ") + AdNetwork::kPartnerVersion + "(" +
                          AdNetwork::kPartnerVersionName + ")"),
            lines.end());
}

TEST_F(MaxAdManagerTest, ShowsAndTheirEventsBecomeStatistics) {
  Start();
  int64_t since = NextEventIndex();
  AdShowHelper::ShowRewarded(nullptr, "gift box");
  game().Frames(3);
  ASSERT_TRUE(network().FinishShowing());
  game().Frames(3);
  std::vector<std::string> sent = StatisticsSince(since);
  for (const char* name : {"ad_inventory", "ad_impression", "ad_imp"})
    EXPECT_NE(std::find(sent.begin(), sent.end(), name), sent.end()) << name;
  for (const auto& e : SdkServices::Current().sentEvents().Since(since))
    if (e.name == "ad_imp") {
      // A missing property would read as the given default, an empty text or 0.0. The caller's
      // placement name and the ad unit id travel in separate properties.
      EXPECT_EQ(e.properties.value("NetworkFirmId", ""), "local");
      EXPECT_EQ(e.properties.value("NetworkPlacementId", ""), "gift box");
      EXPECT_EQ(e.properties.value("TopOnPlacementId", ""), Max().mRvId);
      EXPECT_DOUBLE_EQ(e.properties.value("Revenue", 0.0), 0.012);
    }
  EXPECT_FALSE(Max().IsRewardedReady()) << "used up";
  game().Advance(1.1);
  EXPECT_TRUE(Max().IsRewardedReady()) << "loaded again after it closed";
}

TEST_F(MaxAdManagerTest, AnInterstitialThatCannotShowStillEndsItsCaller) {
  Start();
  // Going to the network directly fills the screen without the manager's own show path.
  network().ShowRewardedAd(Max().mRvId);  // another ad is up
  bool ended = false;
  // The callback has to run even when nothing was shown, or a caller that continues from it would
  // wait forever.
  Max().ShowInterstitial([&ended] { ended = true; });
  game().Frames(3);
  EXPECT_TRUE(ended);
}

}  // namespace
