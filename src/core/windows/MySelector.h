#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/FocusHandlers.h"

namespace engine {
class ComponentRegistry;
}

// On a text input field: selecting the field raises the on-screen keyboard, whose focus change is
// the game's own doing, so the return from it shows no interstitial.
class MySelector : public engine::Component, public engine::ISelectHandler {
 public:
  void OnSelect(engine::EventSystem& eventSystem) override;

  // Templates name it "MySelector" (no fields).
  static void RegisterTemplateReader(engine::ComponentRegistry& registry);
};
