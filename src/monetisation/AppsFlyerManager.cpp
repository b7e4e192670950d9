/*
 * Starts the attribution service and turns its conversion answer into the pack B decision. Awake
 * registers four callbacks, each bound to a weak reference to this component. Only a successful
 * conversion answer changes state: its status goes to CurResult and then decides what PackBManager
 * is told. The other three callbacks just log.
 */
#include "monetisation/AppsFlyerManager.h"

#include "engine/base/Log.h"
#include "engine/scene/Weak.h"
#include "monetisation/PackBManager.h"
#include "monetisation/SdkConfig.h"
#include "sdk/AttributionClient.h"
#include "sdk/SdkServices.h"

namespace {

void AttributionLog(const char* tag, const std::string& text) {
  engine::Log::Info("AppsFlyer {}: {}", tag, text);
}

// Hands a callback to the receiver while it exists.
auto ToReceiver(const engine::Weak<AppsFlyerManager>& receiver,
                void (AppsFlyerManager::*callback)(const std::string&)) {
  // The weak reference is captured by copy because the service keeps the lambda after this
  // function has returned. Once the component is gone, a late answer is dropped.
  return [receiver, callback](const std::string& text) {
    if (AppsFlyerManager* alive = receiver.Get()) (alive->*callback)(text);
  };
}

}  // namespace

void AppsFlyerManager::Awake() {
  AttributionClient& attribution = SdkServices::Current().attribution();
  attribution.SetIsDebug(false);
  engine::Weak<AppsFlyerManager> self(this);
  AttributionClient::Receiver receiver;
  receiver.onConversionDataSuccess = ToReceiver(self, &AppsFlyerManager::onConversionDataSuccess);
  receiver.onConversionDataFail = ToReceiver(self, &AppsFlyerManager::onConversionDataFail);
  receiver.onAppOpenAttribution = ToReceiver(self, &AppsFlyerManager::onAppOpenAttribution);
  receiver.onAppOpenAttributionFailure =
      ToReceiver(self, &AppsFlyerManager::onAppOpenAttributionFailure);
  // The receiver is filled before Start takes it over, so an early answer finds its callback in
  // place.
  attribution.Start(SdkConfig::Instance().appsflyer.DevKey, "", std::move(receiver));
}

// An answer without a status is not an answer: it neither switches nor counts as arrived.
void AppsFlyerManager::onConversionDataSuccess(const std::string& conversionData) {
  AttributionLog("onConversionDataSuccess", conversionData);
  auto dictionary = AttributionClient::ConversionDataToDictionary(conversionData);
  auto status = dictionary.find("af_status");
  if (status == dictionary.end() || status->second.empty()) {
    engine::Log::Warning("AppsFlyer: the conversion data has no af_status; it is not used");
    return;
  }
  CurResult = status->second;
  engine::Log::Info("af_status: {}", status->second);
  PackBManager& packB = PackBManager::Instance();
  // The match is exact: "Organic" leaves the pack as it is, and a status such as "Non-organic"
  // turns pack B on. An organic answer does not turn off a pack B that is already on.
  if (!packB.IsPackB() && status->second != kOrganic) packB.TurnOnPackB();
  // Set for organic answers too, and only after the switch, so that the mark does not come before
  // the result.
  packB.SetHasRealSet(true);
}

// A failure leaves CurResult and the pack unchanged and does not mark attribution as answered.
void AppsFlyerManager::onConversionDataFail(const std::string& error) {
  AttributionLog("onConversionDataFail", error);
}

void AppsFlyerManager::onAppOpenAttribution(const std::string& attributionData) {
  AttributionLog("onAppOpenAttribution", attributionData);
}

void AppsFlyerManager::onAppOpenAttributionFailure(const std::string& error) {
  AttributionLog("onAppOpenAttributionFailure", error);
}
