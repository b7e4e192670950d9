#include "sdk/AttributionClient.h"

AttributionClient::AttributionClient(SdkSettings::Attribution settings, ServiceEventLog& sentEvents)
    : settings_(std::move(settings)), sent_events_(sentEvents) {}
AttributionClient::~AttributionClient() = default;
