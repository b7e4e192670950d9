#pragma once

#include "sdk/SdkSettings.h"
#include "sdk/ServiceEventLog.h"

// The local attribution client. (Being built.)
class AttributionClient {
 public:
  AttributionClient(SdkSettings::Attribution settings, ServiceEventLog& sentEvents);
  ~AttributionClient();

 private:
  SdkSettings::Attribution settings_;
  ServiceEventLog& sent_events_;
};
