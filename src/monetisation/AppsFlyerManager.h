#pragma once

#include <string>

#include "core/controller/GameStatic.h"
#include "engine/scene/Component.h"

// The attribution receiver: at creation it starts the attribution service with the configured dev
// key and itself as the receiver of its callbacks. A conversion answer that is not organic turns
// pack B on; every answer marks that attribution has answered. Added by start-up to the object
// "AppsFlyerObject".
class AppsFlyerManager : public engine::Component {
 public:
  static constexpr const char* kOrganic = "Organic";

  // The last attribution status ("af_status"), shown by the test panel.
  static inline GameStatic<std::string> CurResult{std::string()};

  void onConversionDataSuccess(const std::string& conversionData);
  void onConversionDataFail(const std::string& error);
  void onAppOpenAttribution(const std::string& attributionData);
  void onAppOpenAttributionFailure(const std::string& error);

 protected:
  void Awake() override;
};
