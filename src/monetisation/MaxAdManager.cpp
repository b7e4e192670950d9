/*
 * Runs the life of the rewarded, interstitial and banner ads over the mediation network. The
 * constructor calls Init, which starts the mediation; its initialised event then subscribes the ad
 * handlers and makes the first loads. A show call stores the caller's callback, and a later
 * network event takes it out and runs it. Failed loads come back through a delayed task. Listeners
 * and delayed tasks reach the adapter through a weak pointer, so they do nothing once it is
 * destroyed.
 */
#include "monetisation/MaxAdManager.h"

#include <algorithm>
#include <cmath>

#include "core/runtime/LogUtil.h"
#include "core/text/LanguageManager.h"
#include "engine/Engine.h"
#include "engine/async/TaskScheduler.h"
#include "monetisation/GameSet.h"
#include "monetisation/SdkConfig.h"
#include "sdk/SdkServices.h"

MaxAdManager::MaxAdManager() {
  Init();
}

AdNetwork& MaxAdManager::Network() {
  return SdkServices::Current().ads();
}

// The ad unit ids are stored and the listener is added before InitializeSdk, because
// OnSdkInitialized loads with those ids and an early event would otherwise be missed. An empty
// partner id skips the partner network and leaves the mediation to start alone.
void MaxAdManager::Init() {
  const SdkConfig::Max& max = SdkConfig::Instance().max;
  if (!max.BigoAppId.empty())
    Network().InitializePartner(max.BigoAppId, kPartnerChannel, false,
                                Guarded(&MaxAdManager::OnPartnerInitialized));
  mRvId = max.RewardedAdUnitId;
  mIvId = max.InterstitialAdUnitId;
  mBannerId = max.BannerAdUnitId;
  mOpenId = max.OpenAdUnitId;
  mMrecId = max.MRecAdUnitId;
  Network().events().sdkInitialized.AddListener(Guarded(&MaxAdManager::OnSdkInitialized));
  Network().SetSdkKey(max.SdkKey);
  Network().InitializeSdk();
}

void MaxAdManager::OnPartnerInitialized(const AdNetwork::PartnerStatus& status) {
  LogUtil::Info(std::string("IsInitialized: ") + (status.initialized ? "True" : "False"));
  LogUtil::Info("SDK Version: " + status.version + "(" + status.versionName + ")");
}

void MaxAdManager::OnSdkInitialized(const AdNetworkConfiguration& configuration) {
  LanguageManager& language = LanguageManager::Instance();
  // The network's country only fills a gap: a code that is already known is kept, and an empty
  // answer is ignored.
  if (language.CountryCode().empty() && !configuration.countryCode.empty())
    language.SetCountryCode(configuration.countryCode);
  // Subscribed before the first loads, so that their success or failure reaches the handlers and
  // the retries can start.
  SubscribeAdEvents();
  LoadRewarded();
  LoadInterstitial();
  if (GameSet::IsTestMode() && GameSet::IsOpenMaxDebugMode()) {
    LogUtil::Info("ads: opening the mediation debugger (test mode)");
    Network().ShowMediationDebugger();
  }
}

void MaxAdManager::SubscribeAdEvents() {
  // Listeners add up, so a second initialised event without this guard would make one hidden ad
  // run its handler twice.
  if (mEventsSubscribed) return;
  mEventsSubscribed = true;
  AdEvents& events = Network().events();
  events.interstitial.loaded.AddListener(Guarded(&MaxAdManager::OnInterstitialLoaded));
  events.interstitial.loadFailed.AddListener(Guarded(&MaxAdManager::OnInterstitialLoadFailed));
  events.interstitial.displayed.AddListener(Guarded(&MaxAdManager::OnInterstitialDisplayed));
  events.interstitial.clicked.AddListener(Guarded(&MaxAdManager::OnInterstitialClicked));
  events.interstitial.displayFailed.AddListener(
      Guarded(&MaxAdManager::OnInterstitialDisplayFailed));
  events.interstitial.hidden.AddListener(Guarded(&MaxAdManager::OnInterstitialHidden));
  events.interstitial.revenuePaid.AddListener(Guarded(&MaxAdManager::OnInterstitialRevenuePaid));
  events.rewarded.loaded.AddListener(Guarded(&MaxAdManager::OnRewardedLoaded));
  events.rewarded.loadFailed.AddListener(Guarded(&MaxAdManager::OnRewardedLoadFailed));
  events.rewarded.displayed.AddListener(Guarded(&MaxAdManager::OnRewardedDisplayed));
  events.rewarded.clicked.AddListener(Guarded(&MaxAdManager::OnRewardedClicked));
  events.rewarded.displayFailed.AddListener(Guarded(&MaxAdManager::OnRewardedDisplayFailed));
  events.rewarded.hidden.AddListener(Guarded(&MaxAdManager::OnRewardedHidden));
  events.rewarded.revenuePaid.AddListener(Guarded(&MaxAdManager::OnRewardedRevenuePaid));
  events.rewardReceived.AddListener(Guarded(&MaxAdManager::OnRewardReceived));
  events.bannerClicked.AddListener(Guarded(&MaxAdManager::OnBannerClickedEvent));
  events.bannerRevenuePaid.AddListener(Guarded(&MaxAdManager::OnBannerRevenuePaidEvent));
}

void MaxAdManager::LoadRewarded() {
  Network().LoadRewardedAd(mRvId);
}

void MaxAdManager::LoadInterstitial() {
  Network().LoadInterstitial(mIvId);
}

bool MaxAdManager::IsRewardedReady() const {
  return Network().IsRewardedAdReady(mRvId);
}

bool MaxAdManager::IsInterstitialReady() const {
  return Network().IsInterstitialReady(mIvId);
}

void MaxAdManager::ShowRewarded(std::function<void()> cb) {
  // Stored before the show, so an event raised during the call already finds it. A callback still
  // waiting from an earlier show is replaced without being run.
  mRvCallBack = std::move(cb);
  Network().ShowRewardedAd(mRvId, mPlacement);
  ReportRewardedInventory();
}

void MaxAdManager::ShowInterstitial(std::function<void()> cb) {
  // Same order as for the rewarded video; EndInterstitial takes the callback out again.
  mIvCallBack = std::move(cb);
  Network().ShowInterstitial(mIvId, mPlacement);
  ReportInterstitialInventory();
}

void MaxAdManager::CreateBanner() {
  Network().CreateBanner(mBannerId);
}

void MaxAdManager::ShowBanner() {
  Network().ShowBanner(mBannerId);
}

void MaxAdManager::HideBanner() {
  Network().HideBanner(mBannerId);
}

// The failure handlers raise their counter first, so the first failure passes 1 and waits 2
// seconds. With 3 failures the wait is 2^3 = 8; with 9 the exponent is cut to 6 and the wait stays
// at 64.
double MaxAdManager::RetryDelay(int failures) {
  return std::pow(2.0, std::min(kMaxRetryExponent, failures));
}

// Takes the load as a member pointer, so one task serves both ad kinds. The task gets the weak
// pointer instead of `this`, since it may outlive the adapter.
void MaxAdManager::LoadLater(double seconds, void (MaxAdManager::*load)()) {
  engine::Engine::Current().tasks().Start(LoadLaterRun(self_, seconds, load), nullptr,
                                          "ad load retry");
}

// Real time: a load waits the same whatever the game's time scale.
engine::Task MaxAdManager::LoadLaterRun(std::weak_ptr<MaxAdManager*> self, double seconds,
                                        void (MaxAdManager::*load)()) {
  co_await engine::RealSeconds{seconds};
  // The adapter may have been destroyed during the wait; self_ went with it, the lock fails and
  // the retry is dropped.
  if (auto alive = self.lock()) ((*alive)->*load)();
}

// The callback is taken out first: it may show the next ad, which sets a new one.
void MaxAdManager::EndInterstitial() {
  std::function<void()> callback = std::exchange(mIvCallBack, nullptr);
  if (callback) callback();
  // Loaded after the callback, so the next interstitial is requested whether or not a callback was
  // set.
  LoadInterstitial();
}

void MaxAdManager::OnInterstitialLoaded(const AdInfo&) {
  // Ends the run of failures: after three failed loads the wait was 8 seconds, but a failure
  // following this success waits 2 again.
  mRetryAttemptI = 0;
}

void MaxAdManager::OnInterstitialLoadFailed(const AdInfo&, const std::string&) {
  ++mRetryAttemptI;
  LoadLater(RetryDelay(mRetryAttemptI), &MaxAdManager::LoadInterstitial);
}

void MaxAdManager::OnInterstitialDisplayed(const AdInfo&) {
  ReportInterstitialImpression();
}

void MaxAdManager::OnInterstitialClicked(const AdInfo&) {
  ReportInterstitialClick();
}

void MaxAdManager::OnInterstitialDisplayFailed(const AdInfo&, const std::string&) {
  // A show that failed ends like one that was closed, so the caller waiting on the callback still
  // goes on.
  EndInterstitial();
}

void MaxAdManager::OnInterstitialHidden(const AdInfo&) {
  EndInterstitial();
}

void MaxAdManager::OnInterstitialRevenuePaid(const AdInfo& info) {
  ReportInterstitialRevenue(info.networkName, info.placement, info.revenue, info.adUnitIdentifier);
}

void MaxAdManager::OnRewardedLoaded(const AdInfo&) {
  mRetryAttemptR = 0;
}

void MaxAdManager::OnRewardedLoadFailed(const AdInfo&, const std::string&) {
  ++mRetryAttemptR;
  // The rewarded video counts its failures apart from the interstitial, so trouble with one does
  // not lengthen the other's wait.
  LoadLater(RetryDelay(mRetryAttemptR), &MaxAdManager::LoadRewarded);
}

void MaxAdManager::OnRewardedDisplayed(const AdInfo&) {
  ReportRewardedImpression();
}

void MaxAdManager::OnRewardedClicked(const AdInfo&) {
  ReportRewardedClick();
}

void MaxAdManager::OnRewardedDisplayFailed(const AdInfo&, const std::string&) {
  // Unlike the interstitial, this only loads the next video. The callback stands for the reward,
  // so it is left to OnRewardReceived.
  LoadRewarded();
}

void MaxAdManager::OnRewardedHidden(const AdInfo&) {
  LoadRewarded();
}

void MaxAdManager::OnRewardedRevenuePaid(const AdInfo& info) {
  ReportRewardedRevenue(info.networkName, info.placement, info.revenue, info.adUnitIdentifier);
}

void MaxAdManager::OnRewardReceived(const AdInfo&) {
  // Emptied before it runs: a repeated reward event finds nothing and cannot grant twice, and a
  // callback that shows another video can store a new one.
  std::function<void()> callback = std::exchange(mRvCallBack, nullptr);
  if (callback) callback();
}

void MaxAdManager::OnBannerClickedEvent(const AdInfo&) {
  OnBannerClicked();
}

void MaxAdManager::OnBannerRevenuePaidEvent(const AdInfo& info) {
  OnBannerRevenuePaid(info.networkName, info.placement, info.revenue, info.adUnitIdentifier);
}
