#pragma once

#include <functional>
#include <utility>

#include "engine/anim/TweenNode.h"
#include "engine/base/Math.h"

namespace engine {

namespace tween_value {
inline float Interpolate(float a, float b, float t) {
  return a + (b - a) * t;
}
inline Vec2 Interpolate(Vec2 a, Vec2 b, float t) {
  return a + (b - a) * t;
}
inline Color Interpolate(Color a, Color b, float t) {
  return Color::Lerp(a, b, t);
}
inline float Add(float a, float b) {
  return a + b;
}
inline Vec2 Add(Vec2 a, Vec2 b) {
  return a + b;
}
inline Color Add(Color a, Color b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
}  // namespace tween_value

// Tweens one value (float, Vec2 or Color) read and written through two functions: from the value
// the property has when the tween starts to `value` (or to start + `value` when relative).
template <class T>
class PropertyTween final : public TweenNode {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;
  // Picks the end actually used for a start and the requested end (e.g. the shortest turn).
  using EndResolver = std::function<T(T start, T end)>;

  PropertyTween(Getter get, Setter set, T value, float duration)
      : TweenNode(duration), get_(std::move(get)), set_(std::move(set)), value_(value) {}

  void SetEndResolver(EndResolver resolver) { resolve_end_ = std::move(resolver); }

  bool StartFrom(bool relative) override {
    end_ = get_();
    start_ = relative ? tween_value::Add(end_, value_) : value_;
    if (resolve_end_) end_ = resolve_end_(start_, end_);
    captured_ = true;
    set_(start_);
    return true;
  }

 protected:
  void CaptureStart() override {
    if (captured_) return;
    captured_ = true;
    start_ = get_();
    if (relative()) {
      end_ = tween_value::Add(start_, value_);
    } else {
      end_ = resolve_end_ ? resolve_end_(start_, value_) : value_;
    }
  }

  void Render(int loop, float eased) override {
    float t = eased;
    if (loopType() == LoopType::kIncremental) t += static_cast<float>(loop);
    // The end points are set exactly, not through arithmetic that may round.
    if (t == 0.f)
      set_(start_);
    else if (t == 1.f)
      set_(end_);
    else
      set_(tween_value::Interpolate(start_, end_, t));
  }

 private:
  Getter get_;
  Setter set_;
  EndResolver resolve_end_;
  T value_;
  T start_{};
  T end_{};
  bool captured_ = false;
};

}  // namespace engine
