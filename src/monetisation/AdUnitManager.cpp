/*
 * Passes ad events on to StaManager, adding the name of the ad kind so that an adapter supplies
 * only the details of the ad. The two request hooks are the only functions here that change state:
 * they keep the place that asked in mPlacement. The report helpers read no member, so a placement
 * has to be handed to them by the caller.
 */
#include "monetisation/AdUnitManager.h"

#include "monetisation/StaManager.h"

void AdUnitManager::OnBannerClicked() {
  StaManager::Instance().SendAdClick(kBannerType);
}

void AdUnitManager::OnBannerRevenuePaid(const std::string& networkName,
                                        const std::string& placement, double revenue,
                                        const std::string& adUnitIdentifier) {
  StaManager::Instance().SendAdRevenue(kBannerType, networkName, placement, revenue,
                                       adUnitIdentifier);
}

// The place is stored before the report goes out. Rewarded and interstitial requests share one
// mPlacement, so a request of either kind replaces the place left by the other.
void AdUnitManager::OnRewardedRequest(const std::string& des) {
  mPlacement = des;
  StaManager::Instance().SendStartAd(1, des);
}

void AdUnitManager::OnInterstitialRequest(const std::string& des) {
  mPlacement = des;
  StaManager::Instance().SendStartAd(0, des);
}

// Inventory, impression and click reports carry the ad kind alone; the revenue reports also carry
// network, placement, amount and ad unit.
void AdUnitManager::ReportRewardedInventory() {
  StaManager::Instance().SendAdInventory(kRewardedType);
}

void AdUnitManager::ReportInterstitialInventory() {
  StaManager::Instance().SendAdInventory(kInterstitialType);
}

void AdUnitManager::ReportRewardedImpression() {
  StaManager::Instance().SendAdImpression(kRewardedType);
}

void AdUnitManager::ReportInterstitialImpression() {
  StaManager::Instance().SendAdImpression(kInterstitialType);
}

void AdUnitManager::ReportRewardedClick() {
  StaManager::Instance().SendAdClick(kRewardedType);
}

void AdUnitManager::ReportInterstitialClick() {
  StaManager::Instance().SendAdClick(kInterstitialType);
}

void AdUnitManager::ReportRewardedRevenue(const std::string& networkName,
                                          const std::string& placement, double revenue,
                                          const std::string& adUnitIdentifier) {
  StaManager::Instance().SendAdRevenue(kRewardedType, networkName, placement, revenue,
                                       adUnitIdentifier);
}

void AdUnitManager::ReportInterstitialRevenue(const std::string& networkName,
                                              const std::string& placement, double revenue,
                                              const std::string& adUnitIdentifier) {
  StaManager::Instance().SendAdRevenue(kInterstitialType, networkName, placement, revenue,
                                       adUnitIdentifier);
}
