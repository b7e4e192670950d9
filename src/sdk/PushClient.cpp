/*
 * Keeps the push service's state and its banner. Setup, Setting and Finish must come in that
 * order, and Deliver also needs a granted permission. Deliver remembers just the latest
 * notification and may show it; Open, called directly or by a banner tap, passes that one to the
 * opened handler at most once. The banner and its canvas are made on first need and held weakly,
 * since the scene owns them.
 */
#include "sdk/PushClient.h"

#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "sdk/PushBanner.h"

PushClient::PushClient(SdkSettings::Push settings) : settings_(settings) {}

// The banner goes at once: a tap on it may not reach this client any more.
PushClient::~PushClient() {
  // Hiding clears the banner's tap callback, which holds a plain pointer to this client.
  if (PushBanner* banner = banner_.Get()) banner->Hide();
  if (engine::GameObject* host = host_.Get()) {
    host->SetActive(false);
    engine::GameObject::Destroy(host);
  }
}

void PushClient::Setup(const std::string& appId, OpenedHandler opened) {
  // Nothing resets started_, so a client can be set up only once.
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
  // Setting the same name again during the set-up replaces the earlier value.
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
  permission_asked_ = true;
  // The configured answer is read on every request, and the callback runs before this method
  // returns.
  permission_granted_ = settings_.permission;
  engine::Log::Info("push: permission {}", permission_granted_ ? "granted" : "refused");
  if (answered) answered(permission_granted_);
}

bool PushClient::setting(const std::string& name, bool fallback) const {
  auto found = settings_made_.find(name);
  // The fallback covers a setting that was never made; one made as false returns false even when
  // the fallback is true.
  return found == settings_made_.end() ? fallback : found->second;
}

bool PushClient::Deliver(const std::string& text) {
  if (!started_) {
    engine::Log::Warning("push: not started; the notification \"{}\" is dropped", text);
    return false;
  }
  if (!permission_granted_) {
    engine::Log::Warning("push: no permission; the notification \"{}\" is not shown", text);
    return false;
  }
  // A new notification replaces the previous one, which can then no longer be opened even if the
  // player never did so.
  last_text_ = text;
  last_opened_ = false;
  engine::Log::Info("push: notification \"{}\" delivered", text);
  // The banner is optional: without it the notification still counts as delivered and can be
  // opened through Open.
  if (show_in_foreground_) ShowBanner(text);
  return true;
}

bool PushClient::Open(OpenedNotification::Action action) {
  if (!last_text_ || last_opened_) {
    engine::Log::Warning("push: no notification to open");
    return false;
  }
  // Marked before the handler runs, so an Open from inside the handler is refused, while a Deliver
  // from there starts afresh with a notification that can be opened.
  last_opened_ = true;
  if (PushBanner* banner = banner_.Get()) banner->Hide();
  engine::Log::Info("push: notification \"{}\" opened", *last_text_);
  // The handler gets its own copy of the text, which stays the same if it delivers another
  // notification.
  if (opened_) opened_(OpenedNotification{action, *last_text_});
  return true;
}

bool PushClient::bannerShown() const {
  PushBanner* banner = banner_.Get();
  return banner && banner->shown();
}

void PushClient::ShowBanner(const std::string& text) {
  PushBanner* banner = Banner();
  if (!banner) return;
  // A tap ends here with the default action, a plain open. The banner has already hidden itself by
  // then, and the second Hide in Open changes nothing.
  banner->Show(text, [this] { Open(); });
}

PushBanner* PushClient::Banner() {
  // The weak references turn null when the scene destroys the objects, so the banner and canvas
  // are rebuilt on the next notification.
  if (PushBanner* banner = banner_.Get()) return banner;
  if (!engine::Engine::HasCurrent()) return nullptr;
  engine::GameObject* host = host_.Get();
  // The canvas is checked separately from the banner: if the template could not be loaded last
  // time, the canvas made then is used again.
  if (!host) {
    host = engine::Engine::Current().scene().CreateObject(kCanvasName);
    host->AddComponent<engine::Canvas>()->SetSortingOrder(kCanvasSortingOrder);
    host_ = host;
  }
  std::string error;
  engine::GameObject* view =
      engine::Engine::Current().resources().Instantiate(kBannerTemplate, host, &error);
  if (!view) {
    engine::Log::Error("push: {}", error);
    return nullptr;
  }
  // The template supplies only the look; the behaviour is attached here. PushBanner finds its
  // label by the path "Text" below this object.
  auto* banner = view->AddComponent<PushBanner>();
  banner_ = banner;
  return banner;
}
