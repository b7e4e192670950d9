#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

// A selectable that runs its click listeners when clicked while interactable.
class Button : public Selectable, public IPointerClickHandler {
 public:
  Signal<>& onClick() { return on_click_; }

  void OnPointerClick(const PointerEventData& data) override;

 private:
  Signal<> on_click_;
};

}  // namespace engine
