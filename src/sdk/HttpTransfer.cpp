/*
 * Turns one HttpRequest into a configured libcurl easy handle and turns the outcome into an
 * HttpResponse. The constructor does the whole set-up; if that fails, the handle is given up and
 * the reason kept, and HttpClient reads a null handle as a failed request. While the transfer
 * runs, Receive collects the body under the size limit, and Finish then reads the handle, the body
 * and the error text. Finish therefore needs a live handle and comes before destruction.
 */
#include "sdk/HttpTransfer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kAllowedProtocols = "http,https";
constexpr long kMaxRedirects = 5;
constexpr double kLongestTimeoutSeconds = 86400;

long TimeoutMilliseconds(double seconds) {
  // Written as a negation so that NaN lands here too. Libcurl reads 0 as no time limit, so a zero
  // or negative time-out becomes 1 ms instead.
  if (!(seconds > 0)) return 1;
  // Capping before the conversion keeps huge or infinite values in range: 10 s gives 10000, and
  // anything above a day gives 86400000, which fits a 32-bit long.
  return std::lround(std::min(seconds, kLongestTimeoutSeconds) * 1000.0);
}

}  // namespace

HttpTransfer::HttpTransfer(uint64_t id, HttpRequest request, HttpClient::Callback done)
    : id_(id), done_(std::move(done)), request_(std::move(request)) {
  if (!SetUp()) Abandon(setup_error_);
}

HttpTransfer::~HttpTransfer() {
  // The handle goes before the header list, because libcurl uses the list without copying it.
  if (handle_) curl_easy_cleanup(handle_);
  curl_slist_free_all(headers_);
}

void HttpTransfer::Abandon(std::string reason) {
  if (handle_) curl_easy_cleanup(handle_);
  handle_ = nullptr;
  setup_error_ = std::move(reason);
}

bool HttpTransfer::SetUp() {
  if (request_.method != "GET" && request_.method != "POST") {
    setup_error_ = fmt::format("the method \"{}\" is not supported", request_.method);
    return false;
  }
  handle_ = curl_easy_init();
  if (!handle_) {
    setup_error_ = "libcurl could not start a transfer";
    return false;
  }
  for (const std::string& header : request_.headers)
    headers_ = curl_slist_append(headers_, header.c_str());

  bool set = true;
  // One refused option fails the whole set-up, so a request never runs without one of its limits.
  auto option = [&set](CURLcode result) { set = set && result == CURLE_OK; };
  option(curl_easy_setopt(handle_, CURLOPT_URL, request_.url.c_str()));
  option(curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, kAllowedProtocols));
  option(curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols));
  option(curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L));
  option(curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, kMaxRedirects));
  // Signals would reach the whole program; time-outs are kept by the multi interface instead.
  option(curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L));
  option(
      curl_easy_setopt(handle_, CURLOPT_TIMEOUT_MS, TimeoutMilliseconds(request_.timeoutSeconds)));
  // This stops an answer whose announced length is too large before its body is read; Receive
  // counts the bytes of those that announce none.
  option(curl_easy_setopt(handle_, CURLOPT_MAXFILESIZE_LARGE,
                          static_cast<curl_off_t>(request_.maxBodyBytes)));
  option(curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, &HttpTransfer::Receive));
  option(curl_easy_setopt(handle_, CURLOPT_WRITEDATA, this));
  option(curl_easy_setopt(handle_, CURLOPT_ERRORBUFFER, error_text_));
  if (headers_) option(curl_easy_setopt(handle_, CURLOPT_HTTPHEADER, headers_));
  if (request_.method == "POST") {
    // The explicit size lets the body contain zero bytes. Libcurl does not copy the body, so
    // request_ must stay unchanged until the transfer ends.
    option(curl_easy_setopt(handle_, CURLOPT_POSTFIELDSIZE_LARGE,
                            static_cast<curl_off_t>(request_.body.size())));
    option(curl_easy_setopt(handle_, CURLOPT_POSTFIELDS, request_.body.data()));
  }
  if (!set) setup_error_ = fmt::format("libcurl refused the request to {}", request_.url);
  return set;
}

// Past the limit the answer is cut off: returning less than was offered aborts the transfer.
size_t HttpTransfer::Receive(char* data, size_t size, size_t count, void* transfer) {
  auto& self = *static_cast<HttpTransfer*>(transfer);
  size_t bytes = size * count;
  // With a limit of 65536 and 65000 bytes held, a piece of 536 still fits, while one of 1000 makes
  // 66000 and ends the transfer.
  if (self.body_.size() + bytes > self.request_.maxBodyBytes) {
    self.body_too_large_ = true;
    return 0;
  }
  self.body_.append(data, bytes);
  return bytes;
}

HttpResponse HttpTransfer::Finish(CURLcode result) const {
  HttpResponse response;
  // Success means the exchange completed, so a 404 is also ok, with status 404. The size flag is
  // tested ahead of the other errors because a transfer cut off by Receive ends as a plain write
  // error.
  if (result == CURLE_OK) {
    response.ok = true;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &response.status);
    response.body = body_;
  } else if (body_too_large_ || result == CURLE_FILESIZE_EXCEEDED) {
    response.error = fmt::format("the answer is larger than {} bytes", request_.maxBodyBytes);
  } else if (result == CURLE_OPERATION_TIMEDOUT) {
    response.error = fmt::format("timed out after {} s", request_.timeoutSeconds);
  } else {
    response.error = error_text_[0] ? error_text_ : curl_easy_strerror(result);
  }
  return response;
}
