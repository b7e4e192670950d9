/*
 * Passes ad calls on to a single adapter, guarding each call against the adapter not existing yet,
 * and gathers a status snapshot.
 */
#include "monetisation/AdManager.h"

#include "monetisation/MaxAdManager.h"
#include "sdk/AdNetwork.h"
#include "sdk/SdkServices.h"

void AdManager::Init() {
  // A repeated call keeps the existing adapter and its loading state.
  if (!mAd) mAd = std::make_unique<MaxAdManager>();
}

void AdManager::OnRewardedRequest(const std::string& des) {
  if (mAd) mAd->OnRewardedRequest(des);
}

void AdManager::OnInterstitialRequest(const std::string& des) {
  if (mAd) mAd->OnInterstitialRequest(des);
}

bool AdManager::IsRewardedReady() const {
  return mAd && mAd->IsRewardedReady();
}

bool AdManager::IsInterstitialReady() const {
  return mAd && mAd->IsInterstitialReady();
}

void AdManager::ShowRewarded(std::function<void()> cb) {
  // Set before the show, since the ad may take the focus at once. Without an adapter the callback
  // is dropped and never runs.
  IsRvBack = true;
  if (mAd) mAd->ShowRewarded(std::move(cb));
}

void AdManager::ShowInterstitial(std::function<void()> cb) {
  IsRvBack = true;
  if (mAd) mAd->ShowInterstitial(std::move(cb));
}

void AdManager::CreateBanner() {
  if (mAd) mAd->CreateBanner();
}

void AdManager::ShowBanner() {
  if (mAd) mAd->ShowBanner();
}

void AdManager::HideBanner() {
  if (mAd) mAd->HideBanner();
}

AdManager::Status AdManager::status() const {
  Status s;
  s.rewardedReady = IsRewardedReady();
  s.interstitialReady = IsInterstitialReady();
  // The retry counts belong to MaxAdManager, not to the common interface; with no such adapter
  // they stay 0.
  if (auto* max = dynamic_cast<const MaxAdManager*>(mAd.get())) {
    s.retryR = max->mRetryAttemptR;
    s.retryI = max->mRetryAttemptI;
  }
  // Read from the network itself, so these two values do not depend on the adapter.
  AdNetwork& network = SdkServices::Current().ads();
  if (auto kind = network.showing()) s.showing = AdKindName(*kind);
  s.banner = network.bannerVisible();
  return s;
}
