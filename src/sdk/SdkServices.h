#pragma once

#include <filesystem>
#include <memory>

#include "sdk/SdkSettings.h"
#include "sdk/ServiceEventLog.h"

class AdNetwork;
class AnalyticsClient;
class AttributionClient;
class HttpClient;
class LoginClient;
class PushClient;
class ReviewClient;

// The local clients of the outside services for one game: each is created on first use with its
// part of the settings, and all go with the game. The application installs them at start-up;
// without that, first use installs clients with the default settings that keep their data in
// memory.
class SdkServices {
 public:
  // `dataDir` empty: nothing is written to disk.
  SdkServices(SdkSettings settings, std::filesystem::path dataDir);
  ~SdkServices();
  SdkServices(const SdkServices&) = delete;
  SdkServices& operator=(const SdkServices&) = delete;

  static SdkServices& Current();
  // Replaces the current clients (null: none, so the next use makes default ones).
  static void Install(std::unique_ptr<SdkServices> services);

  const SdkSettings& settings() const { return settings_; }
  const std::filesystem::path& dataDir() const { return data_dir_; }
  ServiceEventLog& sentEvents() { return sent_events_; }

  HttpClient& http();
  AdNetwork& ads();
  AttributionClient& attribution();
  AnalyticsClient& analytics();
  LoginClient& login();
  PushClient& push();
  ReviewClient& review();

 private:
  SdkSettings settings_;
  std::filesystem::path data_dir_;
  ServiceEventLog sent_events_;
  std::unique_ptr<HttpClient> http_;
  std::unique_ptr<AdNetwork> ads_;
  std::unique_ptr<AttributionClient> attribution_;
  std::unique_ptr<AnalyticsClient> analytics_;
  std::unique_ptr<LoginClient> login_;
  std::unique_ptr<PushClient> push_;
  std::unique_ptr<ReviewClient> review_;
};
