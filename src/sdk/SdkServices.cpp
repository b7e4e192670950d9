/*
 * Keeps one installed set of service clients for the process and builds each client when its
 * accessor is first called. Later calls return the same object, so the references stay good until
 * the set is replaced or destroyed. Attribution and analytics are both given sent_events_, which
 * puts their events into one log.
 */
#include "sdk/SdkServices.h"

#include "sdk/AdNetwork.h"
#include "sdk/AnalyticsClient.h"
#include "sdk/AttributionClient.h"
#include "sdk/HttpClient.h"
#include "sdk/LoginClient.h"
#include "sdk/PushClient.h"
#include "sdk/ReviewClient.h"

namespace {

std::unique_ptr<SdkServices>& Installed() {
  static std::unique_ptr<SdkServices> services;
  return services;
}

}  // namespace

SdkServices::SdkServices(SdkSettings settings, std::filesystem::path dataDir)
    : settings_(std::move(settings)), data_dir_(std::move(dataDir)) {}

// The clients go in the reverse order of their dependencies: analytics uploads through HTTP.
SdkServices::~SdkServices() {
  review_.reset();
  push_.reset();
  login_.reset();
  analytics_.reset();
  attribution_.reset();
  ads_.reset();
  http_.reset();
}

SdkServices& SdkServices::Current() {
  if (!Installed()) Installed() = std::make_unique<SdkServices>(SdkSettings{}, "");
  return *Installed();
}

void SdkServices::Install(std::unique_ptr<SdkServices> services) {
  // The old set is destroyed here, with its clients, so references taken from it earlier must not
  // be used afterwards.
  Installed() = std::move(services);
}

HttpClient& SdkServices::http() {
  if (!http_) http_ = std::make_unique<HttpClient>();
  return *http_;
}

AdNetwork& SdkServices::ads() {
  if (!ads_) ads_ = std::make_unique<AdNetwork>(settings_.ads);
  return *ads_;
}

AttributionClient& SdkServices::attribution() {
  if (!attribution_)
    attribution_ = std::make_unique<AttributionClient>(settings_.attribution, sent_events_);
  return *attribution_;
}

AnalyticsClient& SdkServices::analytics() {
  // Calling http() here creates the HTTP client if needed, so it exists before analytics, which is
  // why the destructor resets analytics first.
  if (!analytics_)
    analytics_ =
        std::make_unique<AnalyticsClient>(settings_.analytics, data_dir_, http(), sent_events_);
  return *analytics_;
}

LoginClient& SdkServices::login() {
  if (!login_) login_ = std::make_unique<LoginClient>(settings_.login);
  return *login_;
}

PushClient& SdkServices::push() {
  if (!push_) push_ = std::make_unique<PushClient>(settings_.push);
  return *push_;
}

ReviewClient& SdkServices::review() {
  if (!review_) review_ = std::make_unique<ReviewClient>(settings_.review);
  return *review_;
}
