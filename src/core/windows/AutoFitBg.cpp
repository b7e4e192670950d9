#include "core/windows/AutoFitBg.h"

#include "core/device/GameUtil.h"
#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"

void AutoFitBg::Start() {
  float notch = GameUtil::NotchHeight();
  float screen = static_cast<float>(engine::Engine::Current().platform().screenHeight());
  if (screen <= notch) return;
  transform().SetAnchorMin({0, -notch / (screen - notch)});
  transform().SetLocalPosition({0, notch * 1920.f / screen * 0.5f});
}
