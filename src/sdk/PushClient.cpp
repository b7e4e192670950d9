#include "sdk/PushClient.h"

#include "engine/base/Log.h"

PushClient::PushClient(SdkSettings::Push settings) : settings_(settings) {}

PushClient::~PushClient() = default;

void PushClient::Setup(const std::string& appId, OpenedHandler opened) {
  if (started_ || setting_up_) {
    engine::Log::Warning("push: already set up; the set-up for app id \"{}\" is ignored", appId);
    return;
  }
  setting_up_ = true;
  app_id_ = appId;
  opened_ = std::move(opened);
  engine::Log::Info("push: set-up begun for app id \"{}\"", appId);
}

void PushClient::Setting(const std::string& name, bool value) {
  if (!setting_up_) {
    engine::Log::Warning("push: setting \"{}\" made outside a set-up is ignored", name);
    return;
  }
  if (name != kAutoPrompt && name != kInAppLaunchUrl) {
    engine::Log::Warning("push: no setting \"{}\"", name);
    return;
  }
  settings_made_[name] = value;
  engine::Log::Info("push: setting {} = {}", name, value);
}

void PushClient::Finish() {
  if (!setting_up_) {
    engine::Log::Warning("push: finishing a set-up that was not begun");
    return;
  }
  setting_up_ = false;
  started_ = true;
  engine::Log::Info("push: started for app id \"{}\"", app_id_);
}

void PushClient::SetShowInForeground(bool show) {
  show_in_foreground_ = show;
  engine::Log::Info("push: notifications in front of the game {}",
                    show ? "shown as system notifications" : "not shown");
}

void PushClient::RequestPermission(const std::function<void(bool granted)>& answered) {
  permission_granted_ = settings_.permission;
  engine::Log::Info("push: permission {}", permission_granted_ ? "granted" : "refused");
  if (answered) answered(permission_granted_);
}

bool PushClient::setting(const std::string& name, bool fallback) const {
  auto found = settings_made_.find(name);
  return found == settings_made_.end() ? fallback : found->second;
}
