#include "sdk/AdNetwork.h"

AdNetwork::AdNetwork(SdkSettings::Ads settings) : settings_(std::move(settings)) {}
AdNetwork::~AdNetwork() = default;
