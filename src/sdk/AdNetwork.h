#pragma once

#include "sdk/SdkSettings.h"

// The local ad mediation network. (Being built.)
class AdNetwork {
 public:
  explicit AdNetwork(SdkSettings::Ads settings);
  ~AdNetwork();

 private:
  SdkSettings::Ads settings_;
};
