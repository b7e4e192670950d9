#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/async/Task.h"
#include "sdk/SdkSettings.h"

// The local store-review service: the in-app review flow in its two steps, asking for the flow and
// then launching it with the review information that answer carried. Each step answers on a later
// frame, from the frame loop; the request fails when the settings say so. Every step is logged.
class ReviewClient {
 public:
  struct ReviewInfo {
    int64_t id = 0;
  };
  // An empty error means success.
  using FlowAnswer = std::function<void(const std::string& error, const ReviewInfo& info)>;
  using LaunchAnswer = std::function<void(const std::string& error)>;

  static constexpr const char* kServiceUnavailable = "the review service is not available";
  static constexpr const char* kUnknownReviewInfo = "the review information was not issued";

  explicit ReviewClient(SdkSettings::Review settings);
  ~ReviewClient();
  ReviewClient(const ReviewClient&) = delete;
  ReviewClient& operator=(const ReviewClient&) = delete;

  void RequestReviewFlow(FlowAnswer answered);
  // Shows the review card for information a request answered with; each may be used once.
  void LaunchReviewFlow(const ReviewInfo& info, LaunchAnswer answered);

  int requestCount() const { return request_count_; }
  int shownCount() const { return shown_count_; }

 private:
  static engine::Task OnNextFrame(std::weak_ptr<bool> alive, std::function<void()> answer);
  void AnswerLater(std::function<void()> answer);
  void AnswerRequest(const FlowAnswer& answered);
  void AnswerLaunch(const ReviewInfo& info, const LaunchAnswer& answered);

  SdkSettings::Review settings_;
  int request_count_ = 0;
  int shown_count_ = 0;
  int64_t next_info_id_ = 1;
  std::set<int64_t> issued_infos_;
  // The answering tasks look at this before touching the client, which may have gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
