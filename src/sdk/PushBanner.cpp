/*
 * Shows one notice at a time: Show fills in the text and starts the timer, and either Update or a
 * tap ends in Hide.
 */
#include "sdk/PushBanner.h"

#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEventListener.h"

namespace {

constexpr const char* kPushTextPath = "Text";

}  // namespace

void PushBanner::Show(const std::string& text, std::function<void()> onTap) {
  BindTap();
  on_tap_ = std::move(onTap);
  if (engine::GameObject* node = gameObject().Find(kPushTextPath))
    if (auto* label = node->GetComponent<engine::Text>()) label->SetText(text);
  // Showing again while a notice is up replaces its text and callback and restarts the full time.
  elapsed_ = 0;
  shown_ = true;
  gameObject().SetActive(true);
}

void PushBanner::Hide() {
  shown_ = false;
  on_tap_ = {};
  gameObject().SetActive(false);
}

void PushBanner::BindTap() {
  // The click handler is installed once and reads on_tap_ at the tap, so later Shows only swap the
  // callback.
  if (bound_) return;
  bound_ = true;
  engine::UIEventListener::Get(gameObject()).onClick = [this](engine::GameObject&,
                                                              const engine::PointerEventData&) {
    // Copied first, because Hide clears on_tap_.
    std::function<void()> tapped = on_tap_;
    Hide();
    if (tapped) tapped();
  };
}

// A system notice stays up in real time, whatever the game's own time scale.
void PushBanner::Update(float) {
  if (!shown_) return;
  elapsed_ += engine::Engine::Current().clock().unscaledDeltaTime();
  if (elapsed_ >= kShownSeconds) Hide();
}
