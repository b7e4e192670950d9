#pragma once

#include <array>
#include <functional>

#include "core/controller/LazySingleton.h"
#include "sdk/LoginClient.h"

// Starts the social-login service and logs the player in for the one-time Facebook bonus. Only a
// login that answers with the player logged in runs the success callback; a cancelled or failed
// one is logged and grants nothing.
class FacebookManager : public LazySingleton<FacebookManager> {
 public:
  static constexpr std::array<const char*, 2> kReadPermissions{"public_profile", "email"};
  static constexpr const char* kInitFailedLog = "Failed to Initialize the Facebook SDK";
  static constexpr const char* kCancelledLog = "User cancelled login";

  // Start-up: initialises the service, or reports an app activation when it already is.
  void Init();
  // Logs in with the read permissions; `onSuccess` runs once the player is logged in. Does nothing
  // while the service is not initialised.
  void Login(std::function<void()> onSuccess);

 private:
  void OnInitComplete();
  void OnLoginAnswered(const LoginClient::LoginResult& result);

  std::function<void()> mOnLoginSuccess;
};
