#pragma once

#include <functional>

#include "engine/anim/TweenNode.h"
#include "engine/base/Math.h"

namespace engine {

// Pushes a Vec2 property towards start + `punch` and lets it spring back, swinging `vibrato`
// half-waves that die out by the end; `elasticity` (0..1) scales the swings past the start.
class PunchTween final : public TweenNode {
 public:
  PunchTween(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 punch, float duration,
             int vibrato, float elasticity);

 protected:
  void CaptureStart() override { origin_ = get_(); }
  void Render(int loop, float eased) override;

 private:
  std::function<Vec2()> get_;
  std::function<void(Vec2)> set_;
  Vec2 punch_;
  int vibrato_;
  float elasticity_;
  Vec2 origin_;
};

}  // namespace engine
