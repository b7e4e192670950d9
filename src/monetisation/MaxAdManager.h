#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "monetisation/AdUnitManager.h"
#include "sdk/AdEvents.h"
#include "sdk/AdNetwork.h"

// The ad adapter over the mediation network: starts the partner network and the mediation with
// the ids of the service configuration, loads a rewarded video and an interstitial once the
// mediation is up, loads again after every show, retries failed loads after 2, 4, 8, 16, 32 and
// then 64 seconds, and turns the network's events into statistics.
class MaxAdManager final : public AdUnitManager {
 public:
  static constexpr int kMaxRetryExponent = 6;
  static constexpr const char* kPartnerChannel = "gp";

  // Initialises at once.
  MaxAdManager();
  ~MaxAdManager() override = default;

  void Init() override;
  void LoadRewarded() override;
  void LoadInterstitial() override;
  bool IsRewardedReady() const override;
  bool IsInterstitialReady() const override;
  void ShowRewarded(std::function<void()> cb) override;
  void ShowInterstitial(std::function<void()> cb) override;
  void CreateBanner() override;
  void ShowBanner() override;
  void HideBanner() override;

  // Seconds before the next load after `failures` consecutive failed loads: 2^min(6, failures).
  static double RetryDelay(int failures);

  // Consecutive failed loads of the interstitial and of the rewarded video.
  int mRetryAttemptI = 0;
  int mRetryAttemptR = 0;

 private:
  static AdNetwork& Network();
  void OnPartnerInitialized(const AdNetwork::PartnerStatus& status);
  void OnSdkInitialized(const AdNetworkConfiguration& configuration);
  void SubscribeAdEvents();

  void OnInterstitialLoaded(const AdInfo& info);
  void OnInterstitialLoadFailed(const AdInfo& info, const std::string& error);
  void OnInterstitialDisplayed(const AdInfo& info);
  void OnInterstitialClicked(const AdInfo& info);
  void OnInterstitialDisplayFailed(const AdInfo& info, const std::string& error);
  void OnInterstitialHidden(const AdInfo& info);
  void OnInterstitialRevenuePaid(const AdInfo& info);
  void OnRewardedLoaded(const AdInfo& info);
  void OnRewardedLoadFailed(const AdInfo& info, const std::string& error);
  void OnRewardedDisplayed(const AdInfo& info);
  void OnRewardedClicked(const AdInfo& info);
  void OnRewardedDisplayFailed(const AdInfo& info, const std::string& error);
  void OnRewardedHidden(const AdInfo& info);
  void OnRewardedRevenuePaid(const AdInfo& info);
  void OnRewardReceived(const AdInfo& info);
  void OnBannerClickedEvent(const AdInfo& info);
  void OnBannerRevenuePaidEvent(const AdInfo& info);

  void EndInterstitial();
  void LoadLater(double seconds, void (MaxAdManager::*load)());
  static engine::Task LoadLaterRun(std::weak_ptr<MaxAdManager*> self, double seconds,
                                   void (MaxAdManager::*load)());

  // A listener that calls `method` while this adapter exists.
  template <class... Args>
  std::function<void(Args...)> Guarded(void (MaxAdManager::*method)(Args...)) {
    return [self = std::weak_ptr<MaxAdManager*>(self_), method](Args... args) {
      if (auto alive = self.lock()) ((*alive)->*method)(args...);
    };
  }

  bool mEventsSubscribed = false;
  // The network keeps the listeners; they read this to know the adapter still exists.
  std::shared_ptr<MaxAdManager*> self_ = std::make_shared<MaxAdManager*>(this);
};
