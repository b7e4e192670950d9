#pragma once

#include <cstdint>
#include <memory>

#include "engine/async/Task.h"
#include "sdk/SdkSettings.h"

class AnalyticsEventStore;
class HttpClient;

// Sends the analytics client's logged events to the upload address, oldest first, as JSON arrays
// of at most `batchSize` events POSTed one batch at a time. A batch leaves the upload queue only
// when the server answers 2xx; any other outcome waits 2 seconds before the next try, then twice
// as long after each further failure, at most 5 minutes. The work runs as an engine task on the
// frame loop and never waits inside a frame.
class AnalyticsUploader {
 public:
  static constexpr double kFirstRetrySeconds = 2;
  static constexpr double kLongestRetrySeconds = 300;

  AnalyticsUploader(SdkSettings::Analytics settings, AnalyticsEventStore& store, HttpClient& http);
  // A batch in flight is dropped; it is sent again by the next run.
  ~AnalyticsUploader();
  AnalyticsUploader(const AnalyticsUploader&) = delete;
  AnalyticsUploader& operator=(const AnalyticsUploader&) = delete;

  // New events were logged: starts sending if nothing is under way.
  void EventsLogged();
  // Failures since the last accepted batch, and the wait before the next try.
  int failuresInARow() const;
  double retryDelaySeconds() const;

 private:
  struct State;

  static engine::Task Run(std::shared_ptr<State> state);
  static engine::Task SendOneBatch(std::shared_ptr<State> state);

  std::shared_ptr<State> state_;
};
