#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/Task.h"

struct HttpRequest {
  std::string method = "GET";        // "GET" or "POST"
  std::string url;                   // http or https only
  std::string body;                  // POST body
  std::vector<std::string> headers;  // "Name: value"
  double timeoutSeconds = 10;        // whole transfer
  size_t maxBodyBytes = 64 * 1024;   // larger answers fail
};

struct HttpResponse {
  bool ok = false;  // a complete answer arrived (any status)
  long status = 0;  // HTTP status when ok
  std::string body;
  std::string error;  // why not ok (time-out, refused, too large, ...)
};

// Real HTTP requests through libcurl, driven from the frame loop: while requests are under way an
// engine task advances them once per frame without ever waiting, and hands each answer to its
// callback on the main thread. Redirects are followed to http and https addresses only.
class HttpClient {
 public:
  using Callback = std::function<void(const HttpResponse&)>;

  HttpClient();
  // Pending requests are dropped without their callbacks.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts the request; `done` runs later on the main thread from the frame loop, exactly once
  // (unless cancelled). Returns an id for Cancel.
  uint64_t Send(HttpRequest request, Callback done);
  // Drops the request without its callback; nothing happens for an id that is not pending.
  void Cancel(uint64_t id);
  size_t pendingCount() const;

  // `text` made safe as one value of a URL query: every byte but letters, digits and "-._~"
  // percent-encoded.
  static std::string EscapeQueryValue(std::string_view text);

 private:
  struct State;

  static engine::Task Poll(std::shared_ptr<State> state);
  void StartPollingUnlessRunning();

  std::shared_ptr<State> state_;
};
