/*
 * Sets the push client up the first time Init is called while the run is pack B, and logs the
 * notifications the player opens.
 */
#include "monetisation/PushManager.h"

#include "engine/base/Log.h"
#include "monetisation/PackBManager.h"
#include "sdk/SdkServices.h"

void PushManager::Init(const std::string& appId) {
  if (mHasInit || !PackBManager::Instance().IsPackB()) return;
  // A call refused by the pack-B test leaves this false, so a later call in the same run can still
  // succeed.
  mHasInit = true;
  PushClient& push = SdkServices::Current().push();
  push.Setup(appId, &PushManager::OnNotificationOpened);
  // With the automatic prompt off, permission is asked for by the explicit call at the end.
  push.Setting(PushClient::kAutoPrompt, false);
  push.Setting(PushClient::kInAppLaunchUrl, false);
  push.Finish();
  push.SetShowInForeground(true);
  push.RequestPermission();
}

void PushManager::OnNotificationOpened(const PushClient::OpenedNotification& notification) {
  if (notification.action == PushClient::OpenedNotification::Action::kOpened)
    engine::Log::Info("PushManager: notification opened: {}", notification.text);
}
