#pragma once

#include "sdk/SdkSettings.h"

// The local push client. (Being built.)
class PushClient {
 public:
  explicit PushClient(SdkSettings::Push settings);
  ~PushClient();

 private:
  SdkSettings::Push settings_;
};
