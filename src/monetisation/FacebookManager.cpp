/*
 * Starts the login service and carries one pending success callback from Login to OnLoginAnswered.
 * Answers from the service come back through Instance(), so the lambdas hold no pointer to this
 * object.
 */
#include "monetisation/FacebookManager.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "monetisation/StaManager.h"
#include "sdk/SdkServices.h"

void FacebookManager::Init() {
  LoginClient& client = SdkServices::Current().login();
  if (client.isInitialized()) {
    client.ActivateApp();
    return;
  }
  client.Init([] { Instance().OnInitComplete(); });
}

void FacebookManager::OnInitComplete() {
  LoginClient& client = SdkServices::Current().login();
  if (client.isInitialized())
    client.ActivateApp();
  else
    engine::Log::Warning("{}", kInitFailedLog);
}

void FacebookManager::Login(std::function<void()> onSuccess) {
  // The click is reported before the check below, so it counts even when no login can start.
  StaManager::Instance().SendFbClick();
  LoginClient& client = SdkServices::Current().login();
  if (!client.isInitialized()) {
    engine::Log::Warning("FacebookManager: the login service is not initialised; no login");
    return;
  }
  // Stored before the request, so an immediate answer finds it. A new login replaces a callback
  // still waiting.
  mOnLoginSuccess = std::move(onSuccess);
  const std::vector<std::string> permissions(kReadPermissions.begin(), kReadPermissions.end());
  client.LogInWithReadPermissions(permissions, [](const LoginClient::LoginResult& result) {
    Instance().OnLoginAnswered(result);
  });
}

void FacebookManager::OnLoginAnswered(const LoginClient::LoginResult& result) {
  if (!result.loggedIn) {
    engine::Log::Info("{}", kCancelledLog);
    if (!result.error.empty())
      engine::Log::Warning("FacebookManager: login failed: {}", result.error);
    return;
  }
  StaManager::Instance().SendFbOk();
  // The member is emptied before the callback runs, so it runs once and may itself start another
  // login without losing the new callback.
  std::function<void()> onSuccess = std::exchange(mOnLoginSuccess, nullptr);
  if (onSuccess) onSuccess();
}
