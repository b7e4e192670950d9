/*
 * Runs the view of one full-screen ad in real time. Play resets the state, binds the click
 * handlers and takes a first step; from then on Update feeds Advance, which ends the countdown,
 * reveals the close button and refreshes the number shown. Parts are found by path, and one that
 * the template lacks is skipped silently.
 */
#include "sdk/AdOverlay.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEventListener.h"

namespace {

constexpr const char* kCardPath = "Card";
constexpr const char* kKindPath = "Card/Kind";
constexpr const char* kPlacementPath = "Card/Placement";
constexpr const char* kCountdownPath = "Countdown";
constexpr const char* kCountdownTextPath = "Countdown/Text";
constexpr const char* kRewardEarnedPath = "RewardEarned";
constexpr const char* kClosePath = "CloseBtn";

}  // namespace

void AdOverlay::Play(AdKind kind, const std::string& placement, Timing timing,
                     Callbacks callbacks) {
  kind_ = kind;
  timing_ = timing;
  callbacks_ = std::move(callbacks);
  elapsed_ = 0;
  countdown_done_ = false;
  closable_ = false;
  BindParts();
  SetText(kKindPath, AdKindName(kind));
  SetText(kPlacementPath, placement);
  SetActive(kPlacementPath, !placement.empty());
  SetActive(kCountdownPath, kind == AdKind::kRewarded);
  SetActive(kRewardEarnedPath, false);
  SetActive(kClosePath, false);
  // A step of zero seconds fills in the countdown text at once, and also reveals the close button
  // if closableAfter is 0.
  Advance(0);
}

void AdOverlay::BindParts() {
  // Bound once per view, since a second AddListener would report each tap on the close button
  // twice. The handlers look up `callbacks_` at the tap, so a later Play or Detach takes effect
  // without binding again.
  if (bound_) return;
  bound_ = true;
  engine::GameObject& root = gameObject();
  if (engine::GameObject* card = root.Find(kCardPath))
    engine::UIEventListener::Get(*card).onClick = [this](engine::GameObject&,
                                                         const engine::PointerEventData&) {
      if (callbacks_.onClick) callbacks_.onClick();
    };
  if (engine::GameObject* close = root.Find(kClosePath))
    if (auto* button = close->GetComponent<engine::Button>())
      button->onClick().AddListener([this] {
        if (callbacks_.onClose) callbacks_.onClose();
      });
}

// An ad plays in real time, whatever the game's own time scale.
void AdOverlay::Update(float) {
  Advance(engine::Engine::Current().clock().unscaledDeltaTime());
}

void AdOverlay::Advance(double seconds) {
  elapsed_ += seconds;
  if (kind_ == AdKind::kRewarded && !countdown_done_ && elapsed_ >= timing_.rewardSeconds) {
    countdown_done_ = true;
    SetActive(kCountdownPath, false);
    SetActive(kRewardEarnedPath, true);
    if (callbacks_.onCountdownDone) callbacks_.onCountdownDone();
  }
  // Independent of the reward: with a reward at 30 seconds and closing allowed after 5, the button
  // appears while the countdown reads 25.
  if (!closable_ && elapsed_ >= timing_.closableAfter) {
    closable_ = true;
    SetActive(kClosePath, true);
  }
  RefreshCountdown();
}

void AdOverlay::RefreshCountdown() {
  if (kind_ != AdKind::kRewarded || countdown_done_) return;
  // Rounds up, so 4.2 seconds left reads 5. The tiny subtraction keeps a rounding residue just
  // above 4 from reading 5, and the minimum of 1 keeps 0 from showing before the reward.
  double left = std::ceil(timing_.rewardSeconds - elapsed_ - 1e-6);
  SetText(kCountdownTextPath, std::to_string(static_cast<int>(std::max(left, 1.0))));
}

void AdOverlay::SetText(const char* path, const std::string& text) {
  if (engine::GameObject* node = gameObject().Find(path))
    if (auto* label = node->GetComponent<engine::Text>())
      if (label->text() != text) label->SetText(text);
}

void AdOverlay::SetActive(const char* path, bool active) {
  if (engine::GameObject* node = gameObject().Find(path)) node->SetActive(active);
}
