/*
 * Runs requests from Send to callback without blocking a frame. Send stores a transfer under a new
 * id, gives its handle to the shared multi handle and starts the poll task if none is running;
 * that task advances the transfers once per frame, gathers the finished ones and then calls back.
 * A request that could not be set up takes the same path, so its error also arrives from the poll
 * task. Client and task share the State, so the task can still read `closed` after the client is
 * destroyed.
 */
#include "sdk/HttpClient.h"

#include <curl/curl.h>

#include <map>
#include <utility>

#include "engine/Engine.h"
#include "engine/async/TaskScheduler.h"
#include "engine/base/Log.h"
#include "sdk/HttpTransfer.h"

// Shared with the poll task, which may outlive the client by a frame: it stops once `closed`.
struct HttpClient::State {
  CURLM* multi = nullptr;
  // Held by pointer so that a transfer never moves: libcurl keeps its address for the write
  // callback and the error text.
  std::map<uint64_t, std::unique_ptr<HttpTransfer>> transfers;
  uint64_t next_id = 1;
  bool polling = false;
  bool closed = false;
};

namespace {

void EnsureLibcurlReady() {
  // The static makes the global start run once per process, however many clients are made. The
  // result is kept, so a failed start is logged again for each new client.
  static const CURLcode ready = curl_global_init(CURL_GLOBAL_DEFAULT);
  if (ready != CURLE_OK)
    engine::Log::Error("http: libcurl did not start: {}", curl_easy_strerror(ready));
}

// Clears the polling mark when the poll task ends, also when its frame loop goes away first.
struct PollingMark {
  bool& polling;
  ~PollingMark() { polling = false; }
};

using Finished = std::vector<std::pair<uint64_t, HttpResponse>>;

// Advances every transfer without waiting and takes out the answers that are complete.
Finished AdvanceTransfers(CURLM* multi,
                          const std::map<uint64_t, std::unique_ptr<HttpTransfer>>& transfers) {
  // Answers are gathered first and delivered by Poll afterwards, because a callback may add or
  // erase transfers while this map is being walked.
  Finished finished;
  // Transfers without a handle never reached libcurl, which will report nothing about them, so
  // their answer is made here.
  for (const auto& [id, transfer] : transfers)
    if (!transfer->handle())
      finished.emplace_back(id, HttpResponse{.error = transfer->setupError()});
  int running = 0;
  if (CURLMcode code = curl_multi_perform(multi, &running); code != CURLM_OK)
    engine::Log::Warning("http: libcurl could not advance the requests: {}",
                         curl_multi_strerror(code));
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    for (const auto& [id, transfer] : transfers) {
      if (transfer->handle() != message->easy_handle) continue;
      finished.emplace_back(id, transfer->Finish(message->data.result));
      curl_multi_remove_handle(multi, message->easy_handle);
    }
  }
  return finished;
}

}  // namespace

HttpClient::HttpClient() : state_(std::make_shared<State>()) {
  EnsureLibcurlReady();
  state_->multi = curl_multi_init();
  if (!state_->multi) engine::Log::Error("http: libcurl could not make a multi handle");
}

HttpClient::~HttpClient() {
  state_->closed = true;
  for (const auto& [id, transfer] : state_->transfers)
    if (transfer->handle()) curl_multi_remove_handle(state_->multi, transfer->handle());
  // Each easy handle has left the multi handle by now, so destroying the transfers may free them;
  // the multi handle itself goes last.
  state_->transfers.clear();
  if (state_->multi) curl_multi_cleanup(state_->multi);
  state_->multi = nullptr;
}

uint64_t HttpClient::Send(HttpRequest request, Callback done) {
  uint64_t id = state_->next_id++;
  auto transfer = std::make_unique<HttpTransfer>(id, std::move(request), std::move(done));
  if (transfer->handle() &&
      (!state_->multi || curl_multi_add_handle(state_->multi, transfer->handle()) != CURLM_OK))
    transfer->Abandon("libcurl could not take the request");
  state_->transfers.emplace(id, std::move(transfer));
  StartPollingUnlessRunning();
  return id;
}

void HttpClient::Cancel(uint64_t id) {
  auto found = state_->transfers.find(id);
  if (found == state_->transfers.end()) return;
  if (found->second->handle()) curl_multi_remove_handle(state_->multi, found->second->handle());
  state_->transfers.erase(found);
}

size_t HttpClient::pendingCount() const {
  return state_->transfers.size();
}

std::string HttpClient::EscapeQueryValue(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  // Unsigned, so that bytes above 0x7F give a valid index into kHex. A space (0x20) becomes "%20";
  // the byte 0xC3 gives kHex[12] and kHex[3], "%C3".
  for (unsigned char c : text) {
    bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                      c == '-' || c == '.' || c == '_' || c == '~';
    if (unreserved) {
      escaped += static_cast<char>(c);
    } else {
      escaped += '%';
      escaped += kHex[c >> 4];
      escaped += kHex[c & 0xF];
    }
  }
  return escaped;
}

void HttpClient::StartPollingUnlessRunning() {
  if (state_->polling) return;
  if (!engine::Engine::HasCurrent()) {
    engine::Log::Warning("http: no frame loop is running; the request waits for the next one");
    return;
  }
  // Marked before the task starts, so that another Send does not start a second poll.
  state_->polling = true;
  engine::Engine::Current().tasks().Start(Poll(state_), nullptr, "http requests");
}

// A callback may send, cancel or even end the client: each answer is looked up again before it
// is handed over, and nothing more is delivered once the client is gone.
engine::Task HttpClient::Poll(std::shared_ptr<State> state) {
  PollingMark mark{state->polling};
  // Checked again after each batch, so a request sent from a callback is picked up by this same
  // task.
  while (!state->closed && !state->transfers.empty()) {
    co_await engine::NextFrame();
    if (state->closed) break;
    for (auto& [id, response] : AdvanceTransfers(state->multi, state->transfers)) {
      if (state->closed) break;
      auto found = state->transfers.find(id);
      if (found == state->transfers.end()) continue;
      // The callback is taken and the transfer erased before the call, so the callback sees its
      // own request as no longer pending and may destroy the client.
      Callback done = found->second->TakeCallback();
      state->transfers.erase(found);
      if (done) done(response);
    }
  }
}
