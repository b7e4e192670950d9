/*
 * Turns a pointer click into a listener call, provided the button is active, enabled and
 * interactable.
 */
#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(const PointerEventData&) {
  if (isActiveAndEnabled() && IsInteractable()) on_click_.Invoke();
}

}  // namespace engine
