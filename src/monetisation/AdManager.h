#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/controller/GameStatic.h"
#include "core/controller/LazySingleton.h"
#include "monetisation/AdUnitManager.h"

// The ad facade: holds the one ad adapter from Init on and forwards to it; before Init every
// question answers false and every show does nothing.
class AdManager : public LazySingleton<AdManager> {
 public:
  // What the automation reports of the ads ("state.ads").
  struct Status {
    bool rewardedReady = false;
    bool interstitialReady = false;
    int retryR = 0;
    int retryI = 0;
    // "rewarded" or "interstitial" while a full-screen ad is up.
    std::optional<std::string> showing;
    bool banner = false;  // the banner is created and visible
  };

  // Set whenever the game starts a rewarded video or an interstitial; the application controller
  // reads and clears it when the game regains focus, so an ad's own focus loss shows no
  // interstitial.
  static inline GameStatic<bool> IsRvBack{false};

  // Creates the adapter, which initialises itself and starts loading (once per run).
  void Init();

  void OnRewardedRequest(const std::string& des);
  void OnInterstitialRequest(const std::string& des);
  bool IsRewardedReady() const;
  bool IsInterstitialReady() const;
  void ShowRewarded(std::function<void()> cb);
  void ShowInterstitial(std::function<void()> cb);
  void CreateBanner();
  void ShowBanner();
  void HideBanner();

  Status status() const;

  std::unique_ptr<AdUnitManager> mAd;
};
