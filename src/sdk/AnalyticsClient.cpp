/*
 * Collects analytics events in memory, writes them to the local event store and tells the uploader
 * when new ones are there. Track stamps and buffers an event; Flush moves the buffer to the store.
 * EnableAutoTrack adds the install, crash and start events, while the end event comes from the
 * destructor. Without a store, events still reach the service event log but are dropped at the
 * next Flush.
 */
#include "sdk/AnalyticsClient.h"

#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/base/JsonReader.h"
#include "engine/base/Log.h"
#include "sdk/AnalyticsEventStore.h"
#include "sdk/AnalyticsUploader.h"

using Json = nlohmann::ordered_json;

namespace {

// The mark of a run that has started and not yet ended; a later run that finds it reports a
// crash.
constexpr const char* kOpenRunMark = "open_run";

engine::DateTime Now() {
  return engine::Engine::Current().clock().Now();
}

// The value with every text made valid UTF-8, so the log and the upload can always write it.
Json WithValidText(const Json& value) {
  std::string error;
  // Dumping with the replace handler swaps invalid bytes for the replacement character, and
  // parsing the result turns it back into a value. If that fails, an empty object stands in.
  std::optional<Json> repaired = engine::JsonReader::Parse<Json>(
      value.dump(-1, ' ', false, Json::error_handler_t::replace), error);
  return repaired ? *repaired : Json::object();
}

}  // namespace

AnalyticsClient::AnalyticsClient(SdkSettings::Analytics settings, std::filesystem::path dataDir,
                                 HttpClient& http, ServiceEventLog& sentEvents)
    : settings_(std::move(settings)),
      data_dir_(std::move(dataDir)),
      http_(http),
      sent_events_(sentEvents),
      store_(AnalyticsEventStore::Open(data_dir_)) {
  // Loads the names stored by earlier runs, which makes TrackFirst count per install and not per
  // run.
  if (store_) install_events_ = store_->InstallEventNames();
  if (store_ && !settings_.uploadUrl.empty())
    uploader_ = std::make_unique<AnalyticsUploader>(settings_, *store_, http_);
}

// The uploader goes first: the last events are sent by the next run.
AnalyticsClient::~AnalyticsClient() {
  uploader_.reset();
  // The end event is only buffered here, so Flush has to follow.
  TrackEndOfRun();
  Flush();
}

void AnalyticsClient::CalibrateTime(const std::string& host) {
  engine::Log::Info(
      "analytics: no time server is reached from this client (asked for {}); event times keep "
      "the local clock",
      host);
}

bool AnalyticsClient::IsObjectOrLog(const char* operation, const Json& properties) const {
  if (properties.is_object()) return true;
  engine::Log::Error("analytics: {} needs an object of properties, not {}; ignored", operation,
                     engine::JsonReader::Excerpt(properties));
  return false;
}

void AnalyticsClient::SetSuperProperties(const Json& properties) {
  if (!IsObjectOrLog("super properties", properties)) return;
  // Merges by top-level key: a repeated key takes the new value and the others stay. Events
  // already buffered keep the copy they were given.
  super_properties_.update(WithValidText(properties));
}

void AnalyticsClient::SetUserProperties(const Json& properties) {
  if (!IsObjectOrLog("user properties", properties) || !store_) return;
  std::string error;
  if (!store_->SetUserProperties(WithValidText(properties), error))
    engine::Log::Error("analytics: the user properties could not be stored: {}", error);
}

void AnalyticsClient::EnableAutoTrack(unsigned events) {
  // Only flags that were off before count, so enabling the same event twice does not track it
  // twice.
  const unsigned newly_on = events & ~auto_track_;
  auto_track_ |= events;
  if (newly_on & kAppInstall) TrackFirst(kInstallEvent, Json::object());
  TrackStartOfRun(newly_on);
  Flush();
}

void AnalyticsClient::TrackStartOfRun(unsigned events) {
  if (events & kAppCrash && store_) {
    // The earlier mark has to be read before SetMark below replaces it with this run's start.
    if (std::optional<std::string> previous = store_->Mark(kOpenRunMark))
      Track(kCrashEvent, Json{{"previous_start", *previous}});
  }
  // The start is taken once; a later call with more flags keeps the first time.
  if (!(events & (kAppStart | kAppEnd | kAppCrash)) || run_start_) return;
  run_start_ = Now();
  if (store_) store_->SetMark(kOpenRunMark, run_start_->ToIso());
  if (events & kAppStart) Track(kStartEvent, Json::object());
}

void AnalyticsClient::TrackEndOfRun() {
  if (!run_start_ || !engine::Engine::HasCurrent()) return;
  if (auto_track_ & kAppEnd)
    Track(kEndEvent, Json{{"duration", static_cast<int64_t>(Now().SecondsSince(*run_start_))}});
  // Removing the mark is what keeps the next run from reporting a crash.
  if (store_) store_->ClearMark(kOpenRunMark);
}

bool AnalyticsClient::HasTrackedInInstall(const std::string& name) const {
  return install_events_.count(name) > 0;
}

bool AnalyticsClient::TrackFirst(const std::string& name, const Json& properties) {
  if (HasTrackedInInstall(name)) return false;
  // Noted before anything is stored, so a second call in this run is refused too; the buffered
  // name reaches the store with the next Flush.
  install_events_.insert(name);
  buffered_install_events_.push_back(name);
  Track(name, properties);
  return true;
}

void AnalyticsClient::Track(const std::string& name, const Json& properties) {
  if (!IsObjectOrLog(name.c_str(), properties)) return;
  AnalyticsEvent event;
  event.name = name;
  event.properties = WithValidText(properties);
  event.superProperties = super_properties_;
  event.time = Now().ToIso();
  // Recorded when tracked, whether or not the event is later stored or uploaded.
  sent_events_.Record(ServiceEventLog::Kind::kStatistics, event.name,
                      nlohmann::json(event.properties));
  buffered_.push_back(std::move(event));
}

void AnalyticsClient::Flush() {
  if (buffered_.empty() || !store_) {
    buffered_.clear();
    buffered_install_events_.clear();
    return;
  }
  std::string error;
  // Events and first-time names go in with one call, and both buffers are kept on failure, so a
  // retry still has the two together.
  if (!store_->Append(buffered_, buffered_install_events_, error)) {
    engine::Log::Error(
        "analytics: {} events could not be written to the event log ({}); kept "
        "for the next flush",
        buffered_.size(), error);
    return;
  }
  buffered_.clear();
  buffered_install_events_.clear();
  if (uploader_) uploader_->EventsLogged();
}
