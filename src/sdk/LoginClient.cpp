/*
 * Imitates a login service whose answers come from engine tasks rather than from inside the call.
 * Init and LogInWithReadPermissions each pack their outcome into a closure and pass it to
 * AnswerLater, which starts a task that waits and then runs it. Logins are refused until an
 * initialisation has succeeded, and while another login is waiting. The closures hold a plain
 * `this`, so each task checks alive_ before running one.
 */
#include "sdk/LoginClient.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/Engine.h"
#include "engine/async/TaskScheduler.h"
#include "engine/base/Log.h"

LoginClient::LoginClient(SdkSettings::Login settings) : settings_(settings) {}

LoginClient::~LoginClient() = default;

void LoginClient::Init(InitComplete completed) {
  engine::Log::Info("login: initialisation started");
  AnswerLater(0, [this, completed = std::move(completed)] { FinishInit(completed); });
}

void LoginClient::FinishInit(const InitComplete& completed) {
  // Once initialised, the service stays so, even if a later Init is set to fail. The failure
  // switch is read when the answer comes, not when Init was called.
  initialized_ = initialized_ || !init_fails_;
  if (initialized_)
    engine::Log::Info("login: initialised");
  else
    engine::Log::Warning("login: initialisation failed: the service has no app id");
  // Also called after a failure, so the caller has to look at isInitialized().
  if (completed) completed();
}

void LoginClient::ActivateApp() {
  ++activation_count_;
  engine::Log::Info("login: app activation reported");
}

void LoginClient::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                           LoginAnswer answered) {
  // Counted and remembered before the checks, so refused attempts show up in loginCount and
  // lastPermissions too.
  ++login_count_;
  last_permissions_ = permissions;
  engine::Log::Info("login: login asked for with the permissions {}", fmt::join(permissions, ", "));
  if (!initialized_) {
    AnswerLater(0, [answered = std::move(answered)] { Refuse(kNotInitialized, answered); });
    return;
  }
  if (login_under_way_) {
    AnswerLater(0, [answered = std::move(answered)] { Refuse(kLoginUnderWay, answered); });
    return;
  }
  login_under_way_ = true;
  // The result is copied now: a SetResult made during the wait affects the next login, not this
  // one.
  AnswerLater(settings_.delaySeconds,
              [this, result = settings_.result, permissions, answered = std::move(answered)] {
                FinishLogin(result, permissions, answered);
              });
}

void LoginClient::FinishLogin(SdkSettings::LoginResult result,
                              const std::vector<std::string>& permissions,
                              const LoginAnswer& answered) {
  // Cleared before the callback runs, so that the callback can ask for another login without being
  // refused.
  login_under_way_ = false;
  LoginResult answer;
  switch (result) {
    case SdkSettings::LoginResult::kSuccess:
      // Only a success changes this; a later cancelled or failed login leaves the player logged
      // in.
      logged_in_ = true;
      answer.loggedIn = true;
      answer.grantedPermissions = permissions;
      engine::Log::Info("login: the player logged in");
      break;
    case SdkSettings::LoginResult::kCancel:
      answer.cancelled = true;
      engine::Log::Info("login: the player cancelled the login");
      break;
    case SdkSettings::LoginResult::kFail:
      answer.error = kLoginRefused;
      engine::Log::Info("login: the login failed");
      break;
  }
  if (answered) answered(answer);
}

void LoginClient::Refuse(const std::string& why, const LoginAnswer& answered) {
  engine::Log::Warning("login: login refused: {}", why);
  LoginResult answer;
  answer.error = why;
  if (answered) answered(answer);
}

void LoginClient::AnswerLater(double seconds, std::function<void()> answer) {
  if (!engine::Engine::HasCurrent()) {
    engine::Log::Warning("login: no frame loop is running; no answer will come");
    return;
  }
  engine::Engine::Current().tasks().Start(AnswerAfter(alive_, seconds, std::move(answer)), nullptr,
                                          "login answer");
}

engine::Task LoginClient::AnswerAfter(std::weak_ptr<bool> alive, double seconds,
                                      std::function<void()> answer) {
  // A delay of zero or less still waits for the next frame, so the caller has returned before its
  // callback runs.
  if (seconds > 0)
    co_await engine::RealSeconds{seconds};
  else
    co_await engine::NextFrame{};
  // The weak pointer expires with the client, and the closure is then dropped without calling
  // anyone.
  if (alive.expired()) co_return;
  answer();
}
