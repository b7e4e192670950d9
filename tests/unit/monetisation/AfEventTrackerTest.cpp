/*
 * Drives the milestone tracker inside a running game and checks which event names it queues and
 * how they are sent. Tests feed impressions, clicks or revenue to the shared tracker and mostly
 * compare the names queued after SetUp, so that what start-up queued stays out. Some first move
 * the local time to the next day, which leaves the first-day milestones out. The last test builds
 * the game twice on one data directory to check what outlives a restart.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/PrefsUtil.h"
#include "monetisation/AfEventTracker.h"
#include "sdk/SdkServices.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace {

using Names = std::vector<std::string>;

// The milestones queued from here on, with the shipped thresholds:
//   D1_IMP 5|10|20|30|50, LT_IMP 10|20|50|..., RV_FIRST_ECPM 5|10|20|50|..., D1_LTV 1|5|10|...,
//   LTV 10|50|100|..., RETENTION 2|3|7|14|30.
class AfEventTrackerTest : public ::testing::Test {
 protected:
  // The mark is a position in the queue, and sending takes names out of that queue. Queued() is
  // therefore right only while no frame has run since SetUp; a test that runs frames must look at
  // the tracker's queue itself.
  void SetUp() override { since_ = tracker().queued().size(); }

  static AfEventTracker& tracker() { return AfEventTracker::Instance(); }
  Names Queued() const {
    return Names(tracker().queued().begin() + static_cast<std::ptrdiff_t>(since_),
                 tracker().queued().end());
  }
  void NextDay() { game_.session().SetLocalTime(engine::DateTime::FromFields(2027, 1, 2, 9)); }

  GameHarness game_;
  size_t since_ = 0;
};

TEST_F(AfEventTrackerTest, LifetimeImpressionsQueueOnceAtEachThresholdAndBannersNeverCount) {
  NextDay();  // no longer the registration day
  for (int i = 0; i < 30; ++i) tracker().OnImpression("Banner");
  EXPECT_TRUE(Queued().empty());
  // Odd turns are rewarded videos and even ones interstitials. Both kinds share one counter, so
  // nine of them stay below 10 and the next one reaches it.
  for (int i = 0; i < 9; ++i) tracker().OnImpression(i % 2 ? "RewardedVideo" : "Interstitial");
  EXPECT_TRUE(Queued().empty());
  tracker().OnImpression("RewardedVideo");
  EXPECT_EQ(Queued(), Names{"af_lt_imp_10"});
  for (int i = 0; i < 10; ++i) tracker().OnImpression("Interstitial");
  EXPECT_EQ(Queued(), (Names{"af_lt_imp_10", "af_lt_imp_20"}));
  EXPECT_EQ(tracker().info().AdImpCount, 20);
}

TEST_F(AfEventTrackerTest, OnTheRegistrationDayTheFirstDayThresholdsCountToo) {
  // The fifth impression passes the first-day threshold 5. The tenth passes both the first-day and
  // the lifetime 10, and the first-day name is queued first.
  for (int i = 0; i < 10; ++i) tracker().OnImpression("Interstitial");
  EXPECT_EQ(Queued(), (Names{"af_d1_imp_5", "af_d1_imp_10", "af_lt_imp_10"}));
  tracker().OnClick("Banner");
  tracker().OnClick("RewardedVideo");
  EXPECT_EQ(Queued().size(), 5u);
  EXPECT_EQ(Queued()[3], "af_d1_click_ad_1");
  EXPECT_EQ(Queued()[4], "af_lt_click_ad_1");
}

TEST_F(AfEventTrackerTest, TheFirstRewardedRevenueReportsTheHighestECpmThresholdReached) {
  // 0.0123 USD is 1.23 cents, past the first-day value threshold 1 but short of 5. As eCPM
  // (revenue times 1000) it is 12.3, so 10 is the highest threshold reached and 5 is not reported.
  tracker().OnRevenue("RewardedVideo", 0.0123);
  EXPECT_EQ(Queued(), (Names{"af_d1_ltv_1", "af_rv_first_ecpm_10"}));
  EXPECT_EQ(tracker().info().RVRewardCount, 1);
  EXPECT_DOUBLE_EQ(tracker().info().RVRewardMax, 0.0123);
}

TEST_F(AfEventTrackerTest, TheFifthRevenueOfAKindReportsItsLargestAndBelowTheFirstThresholdIsZero) {
  NextDay();
  tracker().OnRevenue("Interstitial", 0.0004);  // eCPM 0.4, below the first threshold 1
  EXPECT_EQ(Queued(), Names{"af_iv_first_ecpm_0"});
  // With the first one these interstitials add up to 0.0964 USD, so the banner's 0.004 brings the
  // lifetime value to 0.1004.
  for (double revenue : {0.002, 0.091, 0.003}) tracker().OnRevenue("Interstitial", revenue);
  tracker().OnRevenue("Banner", 0.004);      // the lifetime value passes 0.10 USD
  tracker().OnRevenue("Interstitial", 0.0);  // not a paid revenue: not counted
  EXPECT_EQ(Queued(), (Names{"af_iv_first_ecpm_0", "af_ltv_10"}));
  // This is the fifth paid interstitial. Its own eCPM is 1, but the largest of the five, 0.091
  // USD, gives 91 and so threshold 50. Had the zero revenue counted, the event would have come one
  // call earlier.
  tracker().OnRevenue("Interstitial", 0.001);
  EXPECT_EQ(Queued().back(), "af_iv_5times_ecpm_50");
  EXPECT_EQ(tracker().info().IVRewardCount, 5);
}

TEST_F(AfEventTrackerTest, ALifetimeValueThresholdIsReportedOnceWhenReachedExactly) {
  NextDay();
  // One revenue of 50 cents queues both value thresholds it passes, unlike an eCPM event, which
  // names just the highest. The later 0.25 makes 75 cents, still below 100.
  tracker().OnRevenue("Banner", 0.5);
  tracker().OnRevenue("Banner", 0.0);
  tracker().OnRevenue("Banner", 0.25);
  EXPECT_EQ(Queued(), (Names{"af_ltv_10", "af_ltv_50"}));
}

TEST_F(AfEventTrackerTest, ThePackBMilestoneIsQueued) {
  tracker().OnPackB();
  EXPECT_EQ(Queued(), Names{"af_packb"});
}

TEST_F(AfEventTrackerTest, QueuedEventsLeaveOneAtATimeAtMostEveryTenthOfASecond) {
  // The queue must be empty here, or the size check below would count start-up names too.
  game_.Frames(120);  // what start-up queued has left
  for (int i = 0; i < 10; ++i) tracker().OnImpression("Interstitial");
  ASSERT_EQ(tracker().queued().size(), 3u);
  const ServiceEventLog& sent = SdkServices::Current().sentEvents();
  const size_t before = sent.entries().size();
  std::vector<int> frames_of_sends;
  for (int frame = 0; frame < 60; ++frame) {
    // The log size is taken before each frame, so an entry is credited to the frame that wrote it.
    // Two names sent in one frame would give a distance of 0 and fail below.
    size_t count = sent.entries().size();
    game_.Frames(1);
    for (size_t i = count; i < sent.entries().size(); ++i)
      if (sent.entries()[i].kind == ServiceEventLog::Kind::kAttribution)
        frames_of_sends.push_back(frame);
  }
  ASSERT_EQ(frames_of_sends.size(), 3u);
  // Six frames stand for the tenth of a second.
  EXPECT_GE(frames_of_sends[1] - frames_of_sends[0], 6);
  EXPECT_GE(frames_of_sends[2] - frames_of_sends[1], 6);
  Names names;
  for (size_t i = before; i < sent.entries().size(); ++i)
    if (sent.entries()[i].kind == ServiceEventLog::Kind::kAttribution)
      names.push_back(sent.entries()[i].name);
  EXPECT_EQ(names, (Names{"af_d1_imp_5", "af_d1_imp_10", "af_lt_imp_10"}));
}

TEST_F(AfEventTrackerTest, SavingStoresTheCountersButNotBeforeTheyAreLoaded) {
  tracker().OnImpression("Interstitial");
  tracker().Save();
  auto stored = PrefsUtil::GetObject<AFEventInfo>(AfEventTracker::SAVE_KEY);
  ASSERT_TRUE(stored);
  EXPECT_EQ(*stored, tracker().info());
  // This tracker never loaded anything and holds default counters. If its Save wrote them, the
  // stored impression would be lost.
  AfEventTracker not_started;
  not_started.Save();
  EXPECT_EQ(PrefsUtil::GetObject<AFEventInfo>(AfEventTracker::SAVE_KEY), stored);
}

// Two runs on the same data, a day apart.
TEST(AfEventTrackerRunsTest, TheSecondLoginDayQueuesRetentionAndTheCountersSurviveTheRestart) {
  TempDir dir;
  GameOptions options = GameHarness::Defaults();
  options.data_dir = dir.path();
  {
    // The inner scope ends the first game before the second opens the same directory. No Save is
    // called here, so the game itself has to store the counters by the time it is gone.
    GameHarness first(options);
    AfEventTracker::Instance().OnImpression("Interstitial");
    EXPECT_EQ(AfEventTracker::Instance().info().LoginCount, 1);
    EXPECT_TRUE(AfEventTracker::Instance().info().HasReg);
  }
  options.now = engine::DateTime::FromFields(2027, 1, 2, 10, 0, 0);
  GameHarness second(options);
  const AfEventTracker& tracker = AfEventTracker::Instance();
  EXPECT_EQ(tracker.info().AdImpCount, 1);
  EXPECT_EQ(tracker.info().LoginCount, 2);
  // Start-up may already have sent some names while others still wait. Joining the sent ones and
  // the queue, in that order, makes the check independent of how far the sending has come.
  Names names;
  for (const auto& entry : SdkServices::Current().sentEvents().entries())
    if (entry.kind == ServiceEventLog::Kind::kAttribution) names.push_back(entry.name);
  names.insert(names.end(), tracker.queued().begin(), tracker.queued().end());
  EXPECT_EQ(names, (Names{"af_open", "af_retention_2"})) << "the registration went the day before";
}

}  // namespace
