/*
 * Swings a Vec2 about its value at the start, as a sine that shrinks linearly to nothing.
 */
#include "engine/anim/PunchTween.h"

#include <algorithm>
#include <cmath>

namespace engine {

PunchTween::PunchTween(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 punch,
                       float duration, int vibrato, float elasticity)
    : TweenNode(duration),
      get_(std::move(get)),
      set_(std::move(set)),
      punch_(punch),
      vibrato_(std::max(1, vibrato)),
      elasticity_(Clamp01(elasticity)) {
  SetEase(Ease::kLinear);
}

void PunchTween::Render(int /*loop*/, float eased) {
  float t = Clamp01(eased);
  if (t >= 1.f) {
    set_(origin_);
    return;
  }
  // With vibrato 2, t = 0.25 gives 1 * 0.75 of the punch, and t = 0.75 gives -elasticity * 0.25.
  float wave = std::sin(t * kPi * static_cast<float>(vibrato_));
  if (wave < 0.f) wave *= elasticity_;
  set_(origin_ + punch_ * (wave * (1.f - t)));
}

}  // namespace engine
