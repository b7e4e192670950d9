/*
 * Plays both steps of a review flow without a real store. Each public call wraps its private
 * answering method in a closure and passes it to AnswerLater, whose task runs it after the next
 * frame, so the outcome is decided then and not at the call. issued_infos_ links the steps: a
 * granted request adds an id and a launch takes it out.
 */
#include "sdk/ReviewClient.h"

#include "engine/Engine.h"
#include "engine/async/TaskScheduler.h"
#include "engine/base/Log.h"

ReviewClient::ReviewClient(SdkSettings::Review settings) : settings_(settings) {}

ReviewClient::~ReviewClient() = default;

void ReviewClient::RequestReviewFlow(FlowAnswer answered) {
  ++request_count_;
  engine::Log::Info("review: review flow requested");
  AnswerLater([this, answered = std::move(answered)] { AnswerRequest(answered); });
}

void ReviewClient::LaunchReviewFlow(const ReviewInfo& info, LaunchAnswer answered) {
  engine::Log::Info("review: review flow launched with review information {}", info.id);
  AnswerLater([this, info, answered = std::move(answered)] { AnswerLaunch(info, answered); });
}

void ReviewClient::AnswerLater(std::function<void()> answer) {
  if (!engine::Engine::HasCurrent()) {
    engine::Log::Warning("review: no frame loop is running; no answer will come");
    return;
  }
  engine::Engine::Current().tasks().Start(OnNextFrame(alive_, std::move(answer)), nullptr,
                                          "review answer");
}

// Static with by-value parameters, so the waiting coroutine owns all it needs and touches no
// member; the closure holds a bare `this`, hence the check after the wait.
engine::Task ReviewClient::OnNextFrame(std::weak_ptr<bool> alive, std::function<void()> answer) {
  co_await engine::NextFrame{};
  if (alive.expired()) co_return;
  answer();
}

void ReviewClient::AnswerRequest(const FlowAnswer& answered) {
  if (settings_.result == SdkSettings::ReviewResult::kFail) {
    engine::Log::Info("review: review flow request failed");
    if (answered) answered(kServiceUnavailable, ReviewInfo{});
    return;
  }
  ReviewInfo info{next_info_id_++};
  issued_infos_.insert(info.id);
  engine::Log::Info("review: review flow granted with review information {}", info.id);
  if (answered) answered("", info);
}

void ReviewClient::AnswerLaunch(const ReviewInfo& info, const LaunchAnswer& answered) {
  // Erasing is both check and use: id 1 launches once, and a second launch with it finds nothing.
  if (issued_infos_.erase(info.id) == 0) {
    engine::Log::Warning("review: review information {} was not issued; nothing is shown", info.id);
    if (answered) answered(kUnknownReviewInfo);
    return;
  }
  ++shown_count_;
  engine::Log::Info("review: review card shown and closed by the player");
  if (answered) answered("");
}
