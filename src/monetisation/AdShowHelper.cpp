/*
 * Decides whether an ad plays, which kind, and what happens when none can. A rewarded request
 * plays a ready video or waits briefly under a mask, then falls back to an interstitial and
 * finally to a tip. Interstitials must first pass the skip rules, which share two values with the
 * rewarded path: the time of the last interstitial and the count of opportunities since the last
 * rewarded request.
 */
#include "monetisation/AdShowHelper.h"

#include "core/controller/MainController.h"
#include "core/device/GameUtil.h"
#include "core/runtime/LogUtil.h"
#include "core/runtime/TimeFormat.h"
#include "core/save/GameData.h"
#include "core/save/SaveManager.h"
#include "core/tables/records/UserGroup_Record.h"
#include "engine/Engine.h"
#include "engine/async/TaskScheduler.h"
#include "engine/base/Clock.h"
#include "monetisation/AdManager.h"
#include "monetisation/GameSet.h"
#include "monetisation/StaManager.h"
#include "monetisation/UI_ADMask.h"

void AdShowHelper::ShowRewarded(std::function<void()> rewardedCallback, const std::string& des,
                                std::function<void()> failThreeTimeCallback, bool retry) {
  LastPlayIVTime();  // the interstitial clock starts at the policy's first use
  mIVCount = 0;
  AdManager& ads = AdManager::Instance();
  // The retry after the wait belongs to the same request, so it is not announced a second time.
  if (!retry) ads.OnRewardedRequest(des);
  // In test mode no ad plays: the watch is counted and the reward given at once, and no ad result
  // is sent.
  if (IsTestAd()) {
    ShowTestTip(kTestRewardedTip);
    LogUtil::Info("TestRV" + des);
    SaveManager::Instance().OnAdWatched();
    if (rewardedCallback) rewardedCallback();
    return;
  }
  if (ads.IsRewardedReady()) {
    ads.ShowRewarded([rewardedCallback] {
      // Counted before the reward callback, so that code already sees the updated watch.
      SaveManager::Instance().OnAdWatched();
      if (rewardedCallback) rewardedCallback();
    });
    StaManager::Instance().SendAdResult(1, des, true);
    return;
  }
  // A request that has to wait is reported twice: as failed here, and again with the outcome after
  // the wait.
  StaManager::Instance().SendAdResult(1, des, false);
  engine::Engine::Current().tasks().Start(
      CheckAdAsync(std::move(rewardedCallback), des, std::move(failThreeTimeCallback)),
      MainController::UIMgr().UiCanvas(), "rewarded ad wait");
}

// The mask shows while the wait lasts: at most 3 s of game time, less once a video is ready.
engine::Task AdShowHelper::CheckAdAsync(std::function<void()> rewardedCallback, std::string des,
                                        std::function<void()> failThreeTimeCallback) {
  // The parameters are taken by value because the coroutine outlives its caller; references could
  // dangle after the first co_await.
  MainController::OpenWindow<UI_ADMask>();
  const engine::Clock& clock = engine::Engine::Current().clock();
  float waited = 0;
  while (waited < kRewardedWaitSeconds && !AdManager::Instance().IsRewardedReady()) {
    co_await engine::NextFrame{};
    waited += clock.deltaTime();
  }
  // The mask goes before the fallback, so it does not cover the tip or linger behind an ad.
  MainController::CloseWindow<UI_ADMask>();
  FallBackAfterWait(rewardedCallback, des, failThreeTimeCallback);
}

void AdShowHelper::FallBackAfterWait(const std::function<void()>& rewardedCallback,
                                     const std::string& des,
                                     const std::function<void()>& failThreeTimeCallback) {
  AdManager& ads = AdManager::Instance();
  if (ads.IsRewardedReady()) {
    // Readiness was checked just above, so this call plays the video and does not start another
    // wait.
    ShowRewarded(rewardedCallback, des, failThreeTimeCallback, false);
  } else if (ads.IsInterstitialReady()) {
    // The interstitial stands in for the video and still grants the reward; this branch neither
    // counts a watched ad nor restarts the cooldown.
    ads.ShowInterstitial([rewardedCallback] {
      if (rewardedCallback) rewardedCallback();
    });
    StaManager::Instance().SendAdResult(0, des, true);
  } else {
    MainController::ShowTip(MainController::GetText(LanguageEnum::ad_not_ready_tips));
    StaManager::Instance().SendAdResult(0, des, false);
    if (failThreeTimeCallback) failThreeTimeCallback();
  }
}

void AdShowHelper::ShowInterstitial(std::function<void()> ivCallback, const std::string& des,
                                    const std::function<void()>& failCallback, bool forA) {
  std::optional<std::string> skip = InterstitialSkipReason(forA);
  if (!skip) {
    PlayInterstitial(std::move(ivCallback), des, failCallback);
    return;
  }
  LogUtil::Info("ads: no interstitial for " + des + ": " + *skip);
  ShowTestTip(*skip);
  // A skipped ad still runs the callback so that the game goes on. failCallback is kept for an ad
  // that was due but not ready.
  if (ivCallback) ivCallback();
}

std::optional<std::string> AdShowHelper::InterstitialSkipReason(bool forA) {
  // forA lifts the pack check alone; the rules below still apply.
  if (!MainController::IsPackB() && !forA) return kSkipPackA;
  GameData* data = MainController::UserData();
  if (!data || !data->ShowIV) return kSkipNoHighChip;
  if (TimeFormat::SecondsSince(LastPlayIVTime()) < kInterstitialCooldownSeconds)
    return kSkipCooldown;
  // Checked last because it changes the count: an opportunity refused by an earlier rule does not
  // use up a skip.
  if (!CounterAllows()) return kSkipCount;
  return std::nullopt;
}

// Before the first rewarded request every opportunity is due; after one, the first NoRvTimes are
// skipped.
bool AdShowHelper::CounterAllows() {
  int before = mIVCount;
  // A negative count means no rewarded request yet, and it is left as it is.
  if (before < 0) return true;
  mIVCount = before + 1;
  // With NoRvTimes 2, the counts 0 and 1 are skipped and 2 passes, as do later ones until a
  // rewarded request sets the count back to 0.
  return before >= NoRvTimes();
}

void AdShowHelper::PlayInterstitial(std::function<void()> ivCallback, const std::string& des,
                                    const std::function<void()>& failCallback) {
  AdManager& ads = AdManager::Instance();
  ads.OnInterstitialRequest(des);
  if (IsTestAd()) {
    ShowTestTip(kTestInterstitialTip);
    LogUtil::Info("TestIV" + des);
    SetLastPlayIVTimeToNow();
    if (ivCallback) ivCallback();
    return;
  }
  bool shown = ads.IsInterstitialReady();
  if (shown) {
    ads.ShowInterstitial([ivCallback = std::move(ivCallback)] {
      if (ivCallback) ivCallback();
      // The cooldown runs from this callback, not from the start of the show, and is set after the
      // caller's own callback.
      SetLastPlayIVTimeToNow();
    });
  } else if (failCallback) {
    failCallback();
  }
  StaManager::Instance().SendAdResult(0, des, shown);
}

void AdShowHelper::InitBanner(const std::string&) {
  if (BannerHasInit) return;
  // Hiding the banner does not clear this flag, so a later call neither creates nor shows it
  // again.
  BannerHasInit = true;
  AdManager::Instance().CreateBanner();
}

void AdShowHelper::HideBanner() {
  AdManager::Instance().HideBanner();
}

bool AdShowHelper::IsTestAd() {
  return GameSet::IsTestMode() && GameSet::IsADTestMode();
}

engine::DateTime AdShowHelper::LastPlayIVTime() {
  std::optional<engine::DateTime>& time = lastPlayIVTime.value();
  // The first reading is dated back to shorten the first wait: with a cooldown of 60 s and a head
  // start of 40 s, an interstitial is possible after 20 s.
  if (!time) time = TimeFormat::Now().AddSeconds(-kFirstInterstitialHeadStart);
  return *time;
}

void AdShowHelper::SetLastPlayIVTimeToNow() {
  lastPlayIVTime = TimeFormat::Now();
}

int AdShowHelper::NoRvTimes() {
  const UserGroup_Record* group = GameUtil::GetUserGroup();
  // Without a user group nothing is skipped by count.
  return group ? group->NoRvTimes() : 0;
}

void AdShowHelper::ShowTestTip(const std::string& text) {
  if (IsTestAd() && GameSet::IsOpenAdTips()) MainController::ShowTip(text);
}
