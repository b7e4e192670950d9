#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "sdk/AnalyticsEvent.h"
#include "sdk/SdkSettings.h"
#include "sdk/ServiceEventLog.h"

class AnalyticsEventStore;
class AnalyticsUploader;
class HttpClient;

// The local analytics client. Every tracked event is kept in a durable event log,
// "events.sqlite" in the data directory (in memory without one): its running id, name,
// properties, the super properties of the moment, the local time from the engine clock and
// whether it was uploaded. Events are buffered until Flush, which writes all of them in one
// transaction. Each event is also recorded in the run's list of sent events.
//
// Events go to a server only when the settings name an upload address (see AnalyticsUploader).
// The address in the service configuration is not used on the desktop: it names the phone
// build's collector, which a desktop run has no business reaching.
//
// Automatic events (EnableAutoTrack):
//   "app_install"  once per install, the first time installs are tracked;
//   "app_start"    once per run, when start events are switched on;
//   "app_crash"    at the start of a run whose previous run never ended cleanly (it was killed or
//                  crashed), with "previous_start" = when that run started;
//   "app_end"      when the client closes at the end of a run, with "duration" = whole seconds
//                  since the start.
class AnalyticsClient {
 public:
  enum AutoTrack : unsigned {
    kAppStart = 1,
    kAppEnd = 2,
    kAppCrash = 4,
    kAppInstall = 8,
    kAllAutoTrack = kAppStart | kAppEnd | kAppCrash | kAppInstall,
  };
  static constexpr const char* kInstallEvent = "app_install";
  static constexpr const char* kStartEvent = "app_start";
  static constexpr const char* kEndEvent = "app_end";
  static constexpr const char* kCrashEvent = "app_crash";

  AnalyticsClient(SdkSettings::Analytics settings, std::filesystem::path dataDir, HttpClient& http,
                  ServiceEventLog& sentEvents);
  // Tracks "app_end" when switched on and flushes what is buffered.
  ~AnalyticsClient();
  AnalyticsClient(const AnalyticsClient&) = delete;
  AnalyticsClient& operator=(const AnalyticsClient&) = delete;

  // No time server is reachable from the local client: it logs that event times keep the
  // device's clock.
  void CalibrateTime(const std::string& host);
  // Merges the properties (an object) into those sent with every later event.
  void SetSuperProperties(const nlohmann::ordered_json& properties);
  const nlohmann::ordered_json& superProperties() const { return super_properties_; }
  // Merges the properties (an object) into the stored user profile.
  void SetUserProperties(const nlohmann::ordered_json& properties);
  // Switches on the automatic events named by the AutoTrack bits.
  void EnableAutoTrack(unsigned events);
  // Tracks the event only the first time in this install (the log remembers it); false when it
  // was tracked before.
  bool TrackFirst(const std::string& name, const nlohmann::ordered_json& properties);
  // Buffers the event (properties: an object) until the next Flush.
  void Track(const std::string& name, const nlohmann::ordered_json& properties);
  // Writes the buffered events in one transaction; on failure (logged) they stay buffered for
  // the next flush.
  void Flush();

  // The event log (null, logged, when it could not be opened: events then only reach the list
  // of sent events).
  AnalyticsEventStore* store() { return store_.get(); }
  // Null without an upload address.
  const AnalyticsUploader* uploader() const { return uploader_.get(); }
  size_t bufferedCount() const { return buffered_.size(); }

 private:
  bool IsObjectOrLog(const char* operation, const nlohmann::ordered_json& properties) const;
  bool HasTrackedInInstall(const std::string& name) const;
  void TrackStartOfRun(unsigned events);
  void TrackEndOfRun();

  SdkSettings::Analytics settings_;
  std::filesystem::path data_dir_;
  HttpClient& http_;
  ServiceEventLog& sent_events_;
  std::unique_ptr<AnalyticsEventStore> store_;
  std::unique_ptr<AnalyticsUploader> uploader_;
  nlohmann::ordered_json super_properties_ = nlohmann::ordered_json::object();
  std::vector<AnalyticsEvent> buffered_;
  std::set<std::string> install_events_;
  std::vector<std::string> buffered_install_events_;
  unsigned auto_track_ = 0;
  std::optional<engine::DateTime> run_start_;
};
