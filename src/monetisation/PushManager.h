#pragma once

#include <string>

#include "core/controller/LazySingleton.h"
#include "sdk/PushClient.h"

// Starts the push service for pack-B players, once per run.
class PushManager : public LazySingleton<PushManager> {
 public:
  // At start-up and when pack B is switched on: sets the push service up for `appId` unless it
  // already runs or this run is not pack B.
  void Init(const std::string& appId);
  bool HasInit() const { return mHasInit; }

 private:
  static void OnNotificationOpened(const PushClient::OpenedNotification& notification);

  bool mHasInit = false;
};
