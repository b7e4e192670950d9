#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "sdk/SdkSettings.h"

// The local social-login service. It has to be initialised before it logs anyone in; the
// initialisation and each login answer on a later frame, a login after the configured delay, with
// the configured result (success, cancelled by the player, or failed), which can be changed while
// the game runs. Every step is logged.
class LoginClient {
 public:
  struct LoginResult {
    bool loggedIn = false;
    bool cancelled = false;
    std::string error;  // empty unless the login failed
    std::vector<std::string> grantedPermissions;
  };
  using InitComplete = std::function<void()>;
  using LoginAnswer = std::function<void(const LoginResult& result)>;

  static constexpr const char* kLoginUnderWay = "another login is under way";
  static constexpr const char* kLoginRefused = "the login service refused the login";
  static constexpr const char* kNotInitialized = "the login service is not initialised";

  explicit LoginClient(SdkSettings::Login settings);
  ~LoginClient();
  LoginClient(const LoginClient&) = delete;
  LoginClient& operator=(const LoginClient&) = delete;

  // Starts the service; `completed` is called on a later frame, whether or not it succeeded.
  void Init(InitComplete completed);
  bool isInitialized() const { return initialized_; }
  // Tells the service that the app was opened (again).
  void ActivateApp();
  // Asks the player to log in and grant `permissions`; `answered` is called once.
  void LogInWithReadPermissions(const std::vector<std::string>& permissions, LoginAnswer answered);
  bool isLoggedIn() const { return logged_in_; }

  // How logins asked for from now on answer.
  void SetResult(SdkSettings::LoginResult result) { settings_.result = result; }
  SdkSettings::LoginResult result() const { return settings_.result; }
  // Makes the next initialisations fail (the service's own settings are missing).
  void SetInitFails(bool fails) { init_fails_ = fails; }

  int activationCount() const { return activation_count_; }
  int loginCount() const { return login_count_; }
  const std::vector<std::string>& lastPermissions() const { return last_permissions_; }

 private:
  static engine::Task AnswerAfter(std::weak_ptr<bool> alive, double seconds,
                                  std::function<void()> answer);
  void AnswerLater(double seconds, std::function<void()> answer);
  void FinishInit(const InitComplete& completed);
  void FinishLogin(SdkSettings::LoginResult result, const std::vector<std::string>& permissions,
                   const LoginAnswer& answered);
  static void Refuse(const std::string& why, const LoginAnswer& answered);

  SdkSettings::Login settings_;
  bool init_fails_ = false;
  bool initialized_ = false;
  bool logged_in_ = false;
  bool login_under_way_ = false;
  int activation_count_ = 0;
  int login_count_ = 0;
  std::vector<std::string> last_permissions_;
  // The answering tasks look at this before touching the client, which may have gone.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
