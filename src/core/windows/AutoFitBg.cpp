/*
 * Enlarges a background upwards by the notch height, inside a parent that was shortened by it.
 */
#include "core/windows/AutoFitBg.h"

#include "core/device/GameUtil.h"
#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

void AutoFitBg::Start() {
  float notch = GameUtil::NotchHeight();
  float screen = static_cast<float>(engine::Engine::Current().platform().screenHeight());
  const engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>();
  if (screen <= notch || !canvas) return;
  // The canvas spans the screen's height: 1920 units on 9:16 screens, more on taller ones.
  float canvas_height = canvas->transform().rect().height;
  // With a 100 px notch on a 2400 px screen the anchor is -100/2300, which stretches a 2300-high
  // parent area back to 2400.
  transform().SetAnchorMin({0, -notch / (screen - notch)});
  transform().SetLocalPosition({0, notch * canvas_height / screen * 0.5f});
}
