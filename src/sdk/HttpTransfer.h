#pragma once

#include <curl/curl.h>

#include <cstdint>
#include <string>

#include "sdk/HttpClient.h"

// One request under way: its libcurl handle set up with the request's options and limits, the
// answer as it arrives, and the callback that receives it.
class HttpTransfer {
 public:
  HttpTransfer(uint64_t id, HttpRequest request, HttpClient::Callback done);
  ~HttpTransfer();
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;

  uint64_t id() const { return id_; }
  // Null when the request could not be set up; `setupError` says why.
  CURL* handle() const { return handle_; }
  const std::string& setupError() const { return setup_error_; }
  // Gives the handle up when it cannot be run, so that the transfer fails with `reason`.
  void Abandon(std::string reason);

  // The answer once libcurl has ended the transfer with `result`.
  HttpResponse Finish(CURLcode result) const;
  HttpClient::Callback TakeCallback() { return std::move(done_); }

 private:
  bool SetUp();
  static size_t Receive(char* data, size_t size, size_t count, void* transfer);

  uint64_t id_;
  HttpClient::Callback done_;
  CURL* handle_ = nullptr;
  curl_slist* headers_ = nullptr;
  std::string setup_error_;
  // Kept for the transfer's life: libcurl reads the address and the POST body from it.
  HttpRequest request_;
  std::string body_;
  bool body_too_large_ = false;
  char error_text_[CURL_ERROR_SIZE] = {};
};
