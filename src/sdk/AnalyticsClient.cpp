#include "sdk/AnalyticsClient.h"

AnalyticsClient::AnalyticsClient(SdkSettings::Analytics settings, std::filesystem::path dataDir,
                                 HttpClient& http, ServiceEventLog& sentEvents)
    : settings_(std::move(settings)),
      data_dir_(std::move(dataDir)),
      http_(http),
      sent_events_(sentEvents) {}
AnalyticsClient::~AnalyticsClient() = default;
