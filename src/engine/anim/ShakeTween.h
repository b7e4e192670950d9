#pragma once

#include <functional>
#include <vector>

#include "engine/anim/TweenNode.h"
#include "engine/base/Math.h"

namespace engine {

class Random;

// Moves a Vec2 property around the value it has at the start, through random waypoints that
// shrink towards the end (with fade-out) and back to the start value.
class ShakeTween final : public TweenNode {
 public:
  struct Settings {
    Vec2 strength{1.f, 1.f};
    // Waypoints per second.
    int vibrato = 10;
    // Degrees (0..180) by which each swing may turn away from the opposite of the last one.
    float randomness = 90.f;
    bool fade_out = true;
    // Shake x only (a rotation): swings alternate in sign.
    bool single_axis = false;
  };

  // `random` must outlive the tween.
  ShakeTween(std::function<Vec2()> get, std::function<void(Vec2)> set, float duration,
             Settings settings, Random& random);

 protected:
  void CaptureStart() override;
  void Render(int loop, float eased) override;

 private:
  Vec2 Swing(int index, int count, float& angle);

  std::function<Vec2()> get_;
  std::function<void(Vec2)> set_;
  Settings settings_;
  Random& random_;
  Vec2 origin_;
  // Offsets from the origin; the first and the last are zero.
  std::vector<Vec2> waypoints_;
};

}  // namespace engine
