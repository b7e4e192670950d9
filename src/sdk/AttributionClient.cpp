/*
 * Plays the part of an install attribution service locally. Start keeps the receiver and, when a
 * status is configured, schedules a timed answer; DeliverAnswer gives one on demand. Both end in
 * Answer, which builds the conversion data as JSON text and passes it to the receiver.
 * ConversionDataToDictionary turns such text back into plain strings, and SendEvent only records
 * to the list of sent events.
 */
#include "sdk/AttributionClient.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/async/TaskScheduler.h"
#include "engine/base/JsonReader.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kOrganic = "Organic";
// Secrets shorter than this are not even partly shown.
constexpr size_t kShortestPartlyShownSecret = 12;
constexpr size_t kShownSecretEnd = 4;

}  // namespace

AttributionClient::AttributionClient(SdkSettings::Attribution settings, ServiceEventLog& sentEvents)
    : settings_(std::move(settings)), sent_events_(sentEvents) {}

AttributionClient::~AttributionClient() = default;

void AttributionClient::SetIsDebug(bool on) {
  debug_ = on;
  engine::Log::Info("attribution: debug output {}", on ? "on" : "off");
}

// Only the first call takes effect, so a later receiver is not stored. Without a configured status
// or a frame loop the client still counts as started, and DeliverAnswer can reach the receiver.
void AttributionClient::Start(const std::string& devKey, const std::string& appId,
                              Receiver receiver) {
  if (started_) {
    engine::Log::Warning("attribution: already started; the second start is ignored");
    return;
  }
  started_ = true;
  receiver_ = std::move(receiver);
  engine::Log::Info("attribution: started with dev key {} and app id \"{}\"", MaskSecret(devKey),
                    appId);
  if (!settings_.status) {
    engine::Log::Info("attribution: set never to answer");
    return;
  }
  if (!engine::Engine::HasCurrent()) {
    engine::Log::Warning("attribution: no frame loop is running; no timed answer will come");
    return;
  }
  // Set before the task starts, because the task answers only while this is still true.
  timed_answer_pending_ = true;
  engine::Engine::Current().tasks().Start(AnswerAfterDelay(alive_, this, settings_.delaySeconds),
                                          nullptr, "attribution answer");
}

engine::Task AttributionClient::AnswerAfterDelay(std::weak_ptr<bool> alive,
                                                 AttributionClient* client, double seconds) {
  co_await engine::RealSeconds{seconds};
  // The weak pointer is tested before `client` is touched, since the client may be gone after the
  // delay. The flag is false when DeliverAnswer got in first, and the timed answer is then
  // dropped.
  if (alive.expired() || !client->timed_answer_pending_) co_return;
  client->Answer(*client->settings_.status);
}

void AttributionClient::DeliverAnswer(const std::string& status) {
  if (!started_) {
    engine::Log::Warning("attribution: not started; the answer \"{}\" is not delivered", status);
    return;
  }
  Answer(status);
}

// Clears the pending flag before calling the receiver, so any answer given by hand also cancels
// the timed one. Repeated calls to DeliverAnswer each reach the receiver.
void AttributionClient::Answer(const std::string& status) {
  timed_answer_pending_ = false;
  std::string data = ConversionData(status);
  engine::Log::Info("attribution: conversion data answered with af_status \"{}\"", status);
  if (debug_) engine::Log::Debug("attribution: conversion data {}", data);
  if (receiver_.onConversionDataSuccess) receiver_.onConversionDataSuccess(data);
}

// Does not depend on Start having been called. The values stay JSON strings, even those that look
// like numbers.
void AttributionClient::SendEvent(const std::string& name,
                                  const std::map<std::string, std::string>& values) {
  nlohmann::json properties = nlohmann::json::object();
  for (const auto& [key, value] : values) properties[key] = value;
  engine::Log::Info("attribution: event \"{}\" sent with {} values", name, values.size());
  sent_events_.Record(ServiceEventLog::Kind::kAttribution, name, std::move(properties));
}

// Strings are copied without quotes, null becomes an empty string, and other values keep their
// JSON text: 5 becomes "5", true becomes "true", and a nested object its compact form.
std::map<std::string, std::string> AttributionClient::ConversionDataToDictionary(
    const std::string& text) {
  std::string error;
  auto root = engine::JsonReader::Parse<nlohmann::json>(text, error);
  if (root && !root->is_object()) error = "it is no JSON object";
  // This test also guards the use of `root` below, so it relies on Parse filling `error` whenever
  // it returns no value.
  if (!error.empty()) {
    engine::Log::Warning("attribution: conversion data could not be read: {}", error);
    return {};
  }
  std::map<std::string, std::string> dictionary;
  for (const auto& [key, value] : root->items()) {
    if (value.is_string())
      dictionary[key] = value.get<std::string>();
    else if (value.is_null())
      dictionary[key] = "";
    else
      dictionary[key] = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }
  return dictionary;
}

// The comparison is case-sensitive, so "organic" would count as non-organic. This JSON type sorts
// its keys: "Organic" gives {"af_message":"organic install","af_status":"Organic"}. Any other
// status also names a media source and a campaign.
std::string AttributionClient::ConversionData(const std::string& status) {
  nlohmann::json data = {{"af_status", status}};
  if (status == kOrganic) {
    data["af_message"] = "organic install";
  } else {
    data["af_message"] = "non-organic install";
    data["media_source"] = "local_network";
    data["campaign"] = "local_campaign";
  }
  return data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// For log output. A secret of 11 characters shows nothing of itself, one of 12 shows its last 4.
// The number of asterisks is fixed and does not reveal the length.
std::string AttributionClient::MaskSecret(const std::string& secret) {
  if (secret.empty()) return "(none)";
  if (secret.size() < kShortestPartlyShownSecret) return "****";
  return "****" + secret.substr(secret.size() - kShownSecretEnd);
}
