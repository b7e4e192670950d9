#include "sdk/PushClient.h"

PushClient::PushClient(SdkSettings::Push settings) : settings_(std::move(settings)) {}
PushClient::~PushClient() = default;
