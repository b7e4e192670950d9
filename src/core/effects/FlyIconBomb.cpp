/*
 * Steps a child image through numbered pictures on a repeating timer, then destroys its own
 * object.
 */
#include "core/effects/FlyIconBomb.h"

#include <string>

#include "core/controller/GameConst.h"
#include "core/runtime/ResLoader.h"
#include "core/runtime/TimerManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

void FlyIconBomb::Start() {
  ShowFrame(mFrame);
  // The ninth tick comes one frame time after the ninth picture, and ends the burst.
  TimerManager::Instance().AddTimer(
      this, kFrameSeconds, kFrameCount,
      [this] {
        // Ticks 1 to 8 show pictures 2 to 9; the ninth raises mFrame to 10 and ends the burst.
        if (++mFrame > kFrameCount)
          engine::GameObject::Destroy(&gameObject());
        else
          ShowFrame(mFrame);
      },
      kFrameSeconds);
}

void FlyIconBomb::ShowFrame(int frame) {
  engine::GameObject* child = gameObject().Find("Image");
  auto* image = child ? child->GetComponent<engine::Image>() : nullptr;
  // Without the child or its image nothing is drawn, but the timer still runs and removes the
  // object.
  if (!image) return;
  image->SetSprite(
      ResLoader::Instance().GetSprite(GameConst::AtlasCommon, "fly_bomb" + std::to_string(frame)));
}
