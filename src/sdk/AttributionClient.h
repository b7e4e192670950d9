#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "sdk/SdkSettings.h"
#include "sdk/ServiceEventLog.h"

// The local attribution service: once started it answers the install's conversion data once,
// after the configured delay and with the configured status ("Organic" unless set otherwise; no
// status: it never answers), and it takes the milestone events the game sends. Answers arrive on
// the main thread from the frame loop.
class AttributionClient {
 public:
  // What the service calls back with. A missing callback is skipped.
  struct Receiver {
    std::function<void(const std::string& conversionData)> onConversionDataSuccess;
    std::function<void(const std::string& error)> onConversionDataFail;
    std::function<void(const std::string& attributionData)> onAppOpenAttribution;
    std::function<void(const std::string& error)> onAppOpenAttributionFailure;
  };

  AttributionClient(SdkSettings::Attribution settings, ServiceEventLog& sentEvents);
  ~AttributionClient();
  AttributionClient(const AttributionClient&) = delete;
  AttributionClient& operator=(const AttributionClient&) = delete;

  // With debug output on, the conversion data delivered is logged too.
  void SetIsDebug(bool on);
  // Starts the service for the app; the conversion answer follows after the configured delay. The
  // dev key is a secret: it is never logged whole. A second start is ignored.
  void Start(const std::string& devKey, const std::string& appId, Receiver receiver);
  bool started() const { return started_; }
  // Delivers a conversion answer with `status` now, in place of the timed one if that has not
  // come yet (the automation driver's "attribution" command). Ignored before Start.
  void DeliverAnswer(const std::string& status);

  // Sends a milestone event: recorded in the log of what was sent to the services, and logged.
  void SendEvent(const std::string& name, const std::map<std::string, std::string>& values);

  // The client library's conversion of callback text into key -> text: texts as they are, null as
  // an empty text, other values as JSON. Text that is not a JSON object gives an empty
  // dictionary, and is logged.
  static std::map<std::string, std::string> ConversionDataToDictionary(const std::string& text);
  // The conversion data the service answers with for `status`, as JSON text.
  static std::string ConversionData(const std::string& status);
  // The secret shown in logs: only its last characters, and only when it is long.
  static std::string MaskSecret(const std::string& secret);

 private:
  static engine::Task AnswerAfterDelay(std::weak_ptr<bool> alive, AttributionClient* client,
                                       double seconds);
  void Answer(const std::string& status);

  SdkSettings::Attribution settings_;
  ServiceEventLog& sent_events_;
  bool debug_ = false;
  bool started_ = false;
  bool timed_answer_pending_ = false;
  Receiver receiver_;
  // The timed answer's task looks at this before touching the client, which may have gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
