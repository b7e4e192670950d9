/*
 * Helpers for window buttons: one attaches a click action and its sound as two listeners, the
 * other hides a button and leaves a delayed tween call to show it again.
 */
#include "core/windows/UiHelpers.h"

#include "core/controller/MainController.h"
#include "core/controller/MonetisationLink.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenManager.h"
#include "engine/scene/Weak.h"
#include "engine/ui/Button.h"

void AddClick(engine::Button& button, std::function<void()> action) {
  MonetisationLink::Get().UserActed();
  button.onClick().AddListener(std::move(action));
  button.onClick().AddListener([] { MainController::PlayClickSound(); });
}

void HideForSeconds(engine::Button& button, float seconds) {
  engine::GameObject& object = button.gameObject();
  object.SetActive(false);
  // The object may be destroyed before the delay ends, so the callback holds it weakly.
  engine::Weak<engine::GameObject> weak(&object);
  engine::Tweens()
      .DelayedCall(seconds,
                   [weak] {
                     if (weak) weak->SetActive(true);
                   })
      .SetUpdate(true);
}
