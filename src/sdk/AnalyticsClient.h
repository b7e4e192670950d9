#pragma once

#include <filesystem>

#include "sdk/SdkSettings.h"
#include "sdk/ServiceEventLog.h"

class HttpClient;

// The local analytics client. (Being built.)
class AnalyticsClient {
 public:
  AnalyticsClient(SdkSettings::Analytics settings, std::filesystem::path dataDir, HttpClient& http,
                  ServiceEventLog& sentEvents);
  ~AnalyticsClient();

 private:
  SdkSettings::Analytics settings_;
  std::filesystem::path data_dir_;
  HttpClient& http_;
  ServiceEventLog& sent_events_;
};
