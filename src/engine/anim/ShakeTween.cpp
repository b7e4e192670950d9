/*
 * Plays a precomputed random path of offsets around a value read once at the start. CaptureStart
 * stores that value and builds the path through Swing; Render then turns progress into a position
 * between two neighbouring waypoints. Since randomness is used just while building, replaying or
 * looping repeats the same path.
 */
#include "engine/anim/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"

namespace engine {

ShakeTween::ShakeTween(std::function<Vec2()> get, std::function<void(Vec2)> set, float duration,
                       Settings settings, Random& random)
    : TweenNode(duration),
      get_(std::move(get)),
      set_(std::move(set)),
      settings_(settings),
      random_(random) {
  SetEase(Ease::kLinear);
  settings_.randomness = std::clamp(settings_.randomness, 0.f, 180.f);
}

void ShakeTween::CaptureStart() {
  origin_ = get_();
  // At least two segments, so one swing exists between the zero ends. With vibrato 10 over 0.5 s,
  // count is 5: four swings fading 1, 0.75, 0.5, 0.25, then zero.
  int count = std::max(2, static_cast<int>(std::lround(settings_.vibrato * duration())));
  waypoints_.assign(1, Vec2{});
  float angle = random_.Range(0.f, 360.f);
  for (int i = 1; i < count; ++i) waypoints_.push_back(Swing(i, count, angle));
  waypoints_.push_back(Vec2{});
}

Vec2 ShakeTween::Swing(int index, int count, float& angle) {
  float fade = settings_.fade_out ? 1.f - static_cast<float>(index - 1) / (count - 1) : 1.f;
  if (settings_.single_axis) {
    float sign = index % 2 == 1 ? 1.f : -1.f;
    float spread = 1.f - random_.Value() * settings_.randomness / 180.f;
    return {sign * settings_.strength.x * fade * spread, 0.f};
  }
  // The angle carries over between calls: each later swing reverses the last direction, give or
  // take the randomness.
  if (index > 1) angle += 180.f + random_.Range(-settings_.randomness, settings_.randomness);
  float radians = angle * kDegToRad;
  return {std::cos(radians) * settings_.strength.x * fade,
          std::sin(radians) * settings_.strength.y * fade};
}

void ShakeTween::Render(int /*loop*/, float eased) {
  if (waypoints_.size() < 2) return;
  int segments = static_cast<int>(waypoints_.size()) - 1;
  float along = Clamp01(eased) * static_cast<float>(segments);
  // At progress 1, along equals segments, so the cap keeps segment + 1 inside the list and the
  // lerp lands on the last waypoint.
  int segment = std::min(static_cast<int>(along), segments - 1);
  Vec2 offset =
      Vec2::Lerp(waypoints_[segment], waypoints_[segment + 1], along - static_cast<float>(segment));
  set_(origin_ + offset);
}

}  // namespace engine
