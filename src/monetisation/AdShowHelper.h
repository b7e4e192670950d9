#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/controller/GameStatic.h"
#include "engine/async/Task.h"
#include "engine/base/DateTime.h"

// The only way the game shows ads. It decides whether an interstitial is due (pack B or asked for
// pack A, a chip of level 7 seen, 20 s since the last one closed, and the user group's number of
// opportunities skipped after each rewarded request), bridges a missing rewarded video with a
// short wait and an interstitial, and calls the caller back. `des` names the place that asks; it
// goes into the statistics. Its counters live for the run.
class AdShowHelper {
 public:
  static constexpr int kInterstitialCooldownSeconds = 20;
  static constexpr float kRewardedWaitSeconds = 3;
  static constexpr double kFirstInterstitialHeadStart = 100;

  // Why an interstitial was not shown.
  static constexpr const char* kSkipPackA = "a包隐藏插屏";
  static constexpr const char* kSkipNoHighChip = "未出现7及以上不播放插屏";
  static constexpr const char* kSkipCooldown = "插屏CD中";
  static constexpr const char* kSkipCount = "未达到计数";
  // Test-mode toasts.
  static constexpr const char* kTestRewardedTip = "播放视频广告";
  static constexpr const char* kTestInterstitialTip = "播放插屏广告";

  // The banner was created in this run.
  static inline GameStatic<bool> BannerHasInit{false};
  // Interstitial opportunities counted since the last rewarded request; -1: none requested yet.
  static inline GameStatic<int> mIVCount{-1};

  // `rewardedCallback` runs once the player has earned the reward; `failThreeTimeCallback` (may
  // be null) when no ad could be shown; `retry` leaves out the request report.
  static void ShowRewarded(std::function<void()> rewardedCallback, const std::string& des,
                           std::function<void()> failThreeTimeCallback = nullptr,
                           bool retry = false);
  // `ivCallback` (may be null) runs when the interstitial has ended or when none is due;
  // `failCallback` (may be null) instead of it when one was due but none was loaded. `forA` lets
  // the request through in pack A.
  static void ShowInterstitial(std::function<void()> ivCallback, const std::string& des,
                               const std::function<void()>& failCallback = nullptr,
                               bool forA = false);
  // Creates the banner on the first call of the run.
  static void InitBanner(const std::string& des);
  static void HideBanner();
  // The test panel's test mode and ad test mode are both on: ads are granted without showing.
  static bool IsTestAd();

  // When the last interstitial closed; until the first one, the time the policy was first used
  // minus 100 s.
  static engine::DateTime LastPlayIVTime();
  // The number of due interstitial opportunities skipped after a rewarded request, from the
  // player's user group (the first group when the player's is not found); 0 without groups.
  static int NoRvTimes();

 private:
  static engine::Task CheckAdAsync(std::function<void()> rewardedCallback, std::string des,
                                   std::function<void()> failThreeTimeCallback);
  static void FallBackAfterWait(const std::function<void()>& rewardedCallback,
                                const std::string& des,
                                const std::function<void()>& failThreeTimeCallback);
  // The reason a request now is not due (counting the opportunity), or nothing when it is.
  static std::optional<std::string> InterstitialSkipReason(bool forA);
  static bool CounterAllows();
  static void PlayInterstitial(std::function<void()> ivCallback, const std::string& des,
                               const std::function<void()>& failCallback);
  static void SetLastPlayIVTimeToNow();
  static void ShowTestTip(const std::string& text);

  static inline GameStatic<std::optional<engine::DateTime>> lastPlayIVTime;
};
