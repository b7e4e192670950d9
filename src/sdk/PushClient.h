#pragma once

#include <functional>
#include <map>
#include <string>

#include "sdk/SdkSettings.h"

// The local push service. Starting it is a set-up with named settings: Setup, Setting..., Finish.
// The permission prompt answers as configured. Every step is logged.
class PushClient {
 public:
  // Named settings of the set-up.
  static constexpr const char* kAutoPrompt = "kOSSettingsAutoPrompt";
  static constexpr const char* kInAppLaunchUrl = "kOSSettingsInAppLaunchURL";

  struct OpenedNotification {
    enum class Action { kOpened, kActionTaken };
    Action action = Action::kOpened;  // a plain open, or a button of the notification
    std::string text;
  };
  using OpenedHandler = std::function<void(const OpenedNotification&)>;

  explicit PushClient(SdkSettings::Push settings);
  ~PushClient();
  PushClient(const PushClient&) = delete;
  PushClient& operator=(const PushClient&) = delete;

  // Begins the set-up for the app; `opened` is called when the player opens a notification.
  void Setup(const std::string& appId, OpenedHandler opened);
  // A setting of the set-up under way (kAutoPrompt, kInAppLaunchUrl); others are refused.
  void Setting(const std::string& name, bool value);
  // Ends the set-up: the service runs.
  void Finish();
  // Notifications that arrive while the game is in front are shown as system notifications.
  void SetShowInForeground(bool show);
  // Asks the player for the push permission; the configured answer comes at once.
  void RequestPermission(const std::function<void(bool granted)>& answered = {});

  bool started() const { return started_; }
  bool showInForeground() const { return show_in_foreground_; }
  bool permissionGranted() const { return permission_granted_; }
  // The value of a setting made during the set-up, or `fallback`.
  bool setting(const std::string& name, bool fallback) const;

 private:
  SdkSettings::Push settings_;
  bool setting_up_ = false;
  bool started_ = false;
  bool show_in_foreground_ = false;
  bool permission_granted_ = false;
  std::string app_id_;
  OpenedHandler opened_;
  std::map<std::string, bool> settings_made_;
};
