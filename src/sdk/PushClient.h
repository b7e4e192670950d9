#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/scene/Weak.h"
#include "sdk/SdkSettings.h"

namespace engine {
class GameObject;
}  // namespace engine
class PushBanner;

// The local push service. Starting it is a set-up with named settings: Setup, Setting..., Finish.
// The permission prompt answers as configured. Once started and permitted it takes notifications:
// one that arrives while notifications in front of the game are shown appears as a notice banner
// along the top of the screen; the last one can be opened (or its banner tapped), which reaches
// the opened handler. Every step is logged.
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

  // A notification arrives. Refused (false, logged) before the service runs or without the
  // permission; otherwise it becomes the last notification, shown as a banner when notifications
  // in front of the game are shown.
  bool Deliver(const std::string& text);
  // The player opens the last notification, with a plain open or one of its buttons; false when
  // there is none or it was opened already.
  bool Open(OpenedNotification::Action action = OpenedNotification::Action::kOpened);

  bool started() const { return started_; }
  bool showInForeground() const { return show_in_foreground_; }
  bool permissionGranted() const { return permission_granted_; }
  bool permissionAsked() const { return permission_asked_; }
  const std::string& appId() const { return app_id_; }
  // The text of the last notification delivered, if any.
  const std::optional<std::string>& lastNotification() const { return last_text_; }
  bool bannerShown() const;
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
  bool permission_asked_ = false;
  std::optional<std::string> last_text_;
  bool last_opened_ = false;
  engine::Weak<engine::GameObject> host_;
  engine::Weak<PushBanner> banner_;

  static constexpr const char* kBannerTemplate = "Prefabs/PushClient/PushBanner";
  static constexpr const char* kCanvasName = "PushCanvas";
  // Above the ad network's canvas: a system notice shows over a full-screen ad too.
  static constexpr int kCanvasSortingOrder = 30100;

  void ShowBanner(const std::string& text);
  PushBanner* Banner();
};
