/*
 * Passes pointer events from the object's UI listener to the handler set at the moment of the
 * event, and skips those with none set.
 */
#include "core/effects/InputController.h"

#include "engine/ui/Image.h"
#include "engine/ui/UIEventListener.h"

void InputController::Start() {
  SelfImage = gameObject().GetComponent<engine::Image>();
  engine::UIEventListener& listener = engine::UIEventListener::Get(gameObject());
  listener.onDown = [this](engine::GameObject&, const engine::PointerEventData& data) {
    Call(onPress, data);
  };
  listener.onDrag = [this](engine::GameObject&, const engine::PointerEventData& data) {
    Call(onDrag, data);
  };
  listener.onUp = [this](engine::GameObject&, const engine::PointerEventData& data) {
    Call(onRelease, data);
  };
}

void InputController::SetInput(bool on) {
  // The image is looked up here as well, since SetInput may be called before Start has filled
  // SelfImage.
  if (!SelfImage) SelfImage = gameObject().GetComponent<engine::Image>();
  if (SelfImage) SelfImage->SetRaycastTarget(on);
  isInput = on;
}

void InputController::Call(const PointerHandler& handler, const engine::PointerEventData& data) {
  if (handler) handler(data);
}
