#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "sdk/AdKind.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The view of a full-screen ad that is showing: the card with "test ad", the ad kind and its
// placement, for a rewarded ad a countdown to its reward, and a close button that appears once the
// ad may be skipped. It lives on the root of the ad template and only reports what the player does;
// the ad network decides what follows.
class AdOverlay : public engine::Component {
 public:
  struct Callbacks {
    std::function<void()> onClick;          // the ad card was tapped
    std::function<void()> onCountdownDone;  // a rewarded ad played to its end
    std::function<void()> onClose;          // the close button was tapped
  };
  struct Timing {
    double rewardSeconds = 0;  // how long a rewarded ad plays (unused for an interstitial)
    double closableAfter = 0;  // when the close button appears
  };

  void Play(AdKind kind, const std::string& placement, Timing timing, Callbacks callbacks);
  // Stops reporting (the network that showed it is gone).
  void Detach() { callbacks_ = {}; }

  double elapsed() const { return elapsed_; }
  bool countdownDone() const { return countdown_done_; }
  bool closable() const { return closable_; }

 protected:
  void Update(float dt) override;

 private:
  void BindParts();
  void Advance(double seconds);
  void RefreshCountdown();
  void SetText(const char* path, const std::string& text);
  void SetActive(const char* path, bool active);

  AdKind kind_ = AdKind::kInterstitial;
  Timing timing_;
  Callbacks callbacks_;
  double elapsed_ = 0;
  bool countdown_done_ = false;
  bool closable_ = false;
  bool bound_ = false;
};
