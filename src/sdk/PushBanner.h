#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

// The view of a notification that arrives while the game is in front: a card along the top of the
// screen with the notification's text, as the desktop shows a system notice. It hides by itself
// after a few seconds; tapping it reports the tap and hides it.
class PushBanner : public engine::Component {
 public:
  static constexpr double kShownSeconds = 4.0;

  void Show(const std::string& text, std::function<void()> onTap);
  void Hide();

  bool shown() const { return shown_; }
  double elapsed() const { return elapsed_; }

 protected:
  void Update(float dt) override;

 private:
  void BindTap();

  std::function<void()> on_tap_;
  double elapsed_ = 0;
  bool shown_ = false;
  bool bound_ = false;
};
