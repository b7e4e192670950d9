#pragma once

#include "engine/scene/Component.h"

// The spark burst of a landing icon or a tap: its child "Image" shows "fly_bomb1" at once, then
// "fly_bomb2" to "fly_bomb9" one every 0.03 s, and the burst is destroyed after the ninth.
class FlyIconBomb : public engine::Component {
 public:
  static constexpr int kFrameCount = 9;
  static constexpr float kFrameSeconds = 0.03f;

 protected:
  void Start() override;

 private:
  void ShowFrame(int frame);

  int mFrame = 1;
};
