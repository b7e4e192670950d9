#pragma once

#include <functional>
#include <string>

// The base of the ad adapters: the ad unit ids, the callbacks of the ad that is showing, the
// operations the ad facade forwards to, and the reports every adapter sends the same way. An
// adapter initialises itself when it is constructed.
class AdUnitManager {
 public:
  static constexpr const char* kRewardedType = "RewardedVideo";
  static constexpr const char* kInterstitialType = "Interstitial";
  static constexpr const char* kBannerType = "Banner";

  virtual ~AdUnitManager() = default;
  AdUnitManager(const AdUnitManager&) = delete;
  AdUnitManager& operator=(const AdUnitManager&) = delete;

  virtual void Init() = 0;
  virtual void LoadRewarded() = 0;
  virtual void LoadInterstitial() = 0;
  virtual bool IsRewardedReady() const = 0;
  virtual bool IsInterstitialReady() const = 0;
  // `cb` runs when the rewarded video pays out (at most once; a later show replaces it).
  virtual void ShowRewarded(std::function<void()> cb) = 0;
  // `cb` runs when the interstitial ends, shown or not.
  virtual void ShowInterstitial(std::function<void()> cb) = 0;
  virtual void CreateBanner() = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void OnBannerClicked();
  virtual void OnBannerRevenuePaid(const std::string& networkName, const std::string& placement,
                                   double revenue, const std::string& adUnitIdentifier);
  // "start_ad" for a rewarded (1) or interstitial (0) request from the place `des`, which also
  // becomes the placement of the ad shown next.
  virtual void OnRewardedRequest(const std::string& des);
  virtual void OnInterstitialRequest(const std::string& des);

  std::string mRvId, mIvId, mBannerId, mOpenId, mMrecId;

 protected:
  AdUnitManager() = default;

  void ReportRewardedInventory();
  void ReportInterstitialInventory();
  void ReportRewardedImpression();
  void ReportInterstitialImpression();
  void ReportRewardedClick();
  void ReportInterstitialClick();
  void ReportRewardedRevenue(const std::string& networkName, const std::string& placement,
                             double revenue, const std::string& adUnitIdentifier);
  void ReportInterstitialRevenue(const std::string& networkName, const std::string& placement,
                                 double revenue, const std::string& adUnitIdentifier);

  std::function<void()> mRvCallBack;
  std::function<void()> mIvCallBack;
  // Where the last ad was asked for; it goes with the ad shown next.
  std::string mPlacement;
};
