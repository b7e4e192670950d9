/*
 * Drains the store's pending events to the upload address from a coroutine loop. EventsLogged
 * raises a flag and starts Run unless one is active; Run awaits SendOneBatch again and again until
 * that finds nothing pending and lowers the flag. The uploader, both coroutines and the HTTP
 * callback meet in the shared State, which has no lock and so relies on them not running at the
 * same time.
 */
#include "sdk/AnalyticsUploader.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/Engine.h"
#include "engine/async/TaskScheduler.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "sdk/AnalyticsEventStore.h"
#include "sdk/HttpClient.h"

// Shared with the upload task, which may outlive the uploader by a frame: it stops once `closed`
// and touches neither the store nor the HTTP client after that.
struct AnalyticsUploader::State {
  SdkSettings::Analytics settings;
  AnalyticsEventStore& store;
  HttpClient& http;
  bool closed = false;
  bool running = false;
  bool eventsWaiting = false;
  uint64_t requestId = 0;
  std::optional<HttpResponse> answer;
  int failuresInARow = 0;
};

namespace {

// `ok` is tested first because Describe treats the status as meaningful only when it is set.
bool IsAccepted(const HttpResponse& response) {
  return response.ok && response.status >= 200 && response.status < 300;
}

std::string Describe(const HttpResponse& response) {
  return response.ok ? "status " + std::to_string(response.status) : response.error;
}

// Doubles from the first wait: 1 failure gives 2 s, 2 give 4 s, 8 give 256 s, and the 512 s of a
// ninth is cut to 300 s.
double RetryDelay(int failures) {
  if (failures <= 0) return 0;
  double delay = AnalyticsUploader::kFirstRetrySeconds * std::pow(2.0, failures - 1);
  return std::min(delay, AnalyticsUploader::kLongestRetrySeconds);
}

// Clears the running mark when the upload task ends, also when its frame loop goes away first.
struct RunningMark {
  bool& running;
  ~RunningMark() { running = false; }
};

double GameTime() {
  return engine::Engine::Current().clock().time();
}

}  // namespace

AnalyticsUploader::AnalyticsUploader(SdkSettings::Analytics settings, AnalyticsEventStore& store,
                                     HttpClient& http)
    : state_(std::make_shared<State>(State{std::move(settings), store, http})) {}

// Raising `closed` first lets a waiting task see it whatever Cancel does. A request id of 0 means
// that nothing is in flight.
AnalyticsUploader::~AnalyticsUploader() {
  state_->closed = true;
  if (state_->requestId) state_->http.Cancel(state_->requestId);
}

void AnalyticsUploader::EventsLogged() {
  // Set even while a run is active: its loop tests this flag again before ending, so events logged
  // meanwhile are picked up.
  state_->eventsWaiting = true;
  if (state_->running) return;
  // Set before Start, so that it cannot overwrite the clearing done by a task that ends early.
  state_->running = true;
  engine::Engine::Current().tasks().Start(Run(state_), nullptr, "analytics upload");
}

int AnalyticsUploader::failuresInARow() const {
  return state_->failuresInARow;
}

double AnalyticsUploader::retryDelaySeconds() const {
  return RetryDelay(state_->failuresInARow);
}

// Sends batches while events wait, pausing after each failure; ends when the queue is empty, and
// EventsLogged starts it again.
engine::Task AnalyticsUploader::Run(std::shared_ptr<State> state) {
  RunningMark mark{state->running};
  while (!state->closed && state->eventsWaiting) {
    co_await SendOneBatch(state);
    // After a success the next batch follows without a pause; when closed, `continue` leads to the
    // loop condition, which ends the run.
    if (state->closed || state->failuresInARow == 0) continue;
    const double resume_at = GameTime() + RetryDelay(state->failuresInARow);
    engine::Until retry_due{
        [state, resume_at] { return state->closed || GameTime() >= resume_at; }};
    co_await retry_due;
  }
}

engine::Task AnalyticsUploader::SendOneBatch(std::shared_ptr<State> state) {
  // At least 1, because a limit of 0 would return no rows and pass for an empty queue.
  const size_t batch_size = static_cast<size_t>(std::max(1, state->settings.batchSize));
  std::vector<AnalyticsEvent> batch = state->store.PendingUploads(batch_size);
  if (batch.empty()) {
    state->eventsWaiting = false;
    co_return;
  }
  nlohmann::ordered_json body = nlohmann::ordered_json::array();
  std::vector<int64_t> ids;
  for (const AnalyticsEvent& event : batch) {
    body.push_back(event.ToJson());
    ids.push_back(event.id);
  }
  HttpRequest request;
  request.method = "POST";
  request.url = state->settings.uploadUrl;
  request.headers = {"Content-Type: application/json"};
  request.body = body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  // An answer left from the batch before would end the wait below at once, so it is cleared before
  // sending.
  state->answer.reset();
  state->requestId = state->http.Send(
      std::move(request), [state](const HttpResponse& response) { state->answer = response; });
  engine::Until answered{[state] { return state->closed || state->answer.has_value(); }};
  co_await answered;
  state->requestId = 0;
  // Comes before the answer is read, as closing ends the wait without one.
  if (state->closed) co_return;
  if (!IsAccepted(*state->answer)) {
    ++state->failuresInARow;
    engine::Log::Warning("analytics: upload of {} events failed ({}); next try in {} s", ids.size(),
                         Describe(*state->answer), RetryDelay(state->failuresInARow));
    co_return;
  }
  std::string error;
  // The server has taken these events, but they are still pending here. Counting this as a failure
  // makes the loop pause before it sends them again.
  if (!state->store.MarkUploaded(ids, error)) {
    ++state->failuresInARow;
    engine::Log::Error("analytics: {} uploaded events could not be marked as sent: {}", ids.size(),
                       error);
    co_return;
  }
  state->failuresInARow = 0;
}
