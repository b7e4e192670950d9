#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Ease.h"
#include "engine/anim/LoopType.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class Object;
class RectTransform;
class TweenNode;

// How a rotation tween reaches its angle: the shortest way round (at most half a turn), or by
// plain interpolation of the degrees, so 0 -> -1800 spins five turns.
enum class RotateMode { kShortest, kBeyond360 };

// Runs every live tween and sequence. The engine owns one (Engine::Current().tweens(), or the
// Tweens() shortcut below) and updates it once per frame after the scene's Update; tests may
// make their own and call Update directly.
//
// Every factory registers a tween that starts on the next Update, reading its start value then
// (after its delay). Tweens on a transform or a component have that object (the transform's game
// object, or the component) as their target and die silently with it: OnKill runs, OnComplete
// does not. Tweens created by callbacks during Update first advance on the next Update.
//
//   tweens.MoveAnchored(rect, {0, 200}, 0.4f).SetEase(Ease::kOutBack);
//   tweens.DelayedCall(1.f, [this] { ShowReward(); }).SetTarget(&gameObject());
//   tweens.KillTweensOf(&panel);
class TweenManager {
 public:
  TweenManager();
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  void Update(float dt, float unscaled_dt);

  // World position (RectTransform::SetPosition), in world units.
  Tween Move(RectTransform& rect, Vec2 to, float duration);
  Tween MoveX(RectTransform& rect, float to, float duration);
  Tween MoveY(RectTransform& rect, float to, float duration);
  // Position in the parent's space (RectTransform::SetLocalPosition).
  Tween MoveLocal(RectTransform& rect, Vec2 to, float duration);
  Tween MoveLocalX(RectTransform& rect, float to, float duration);
  Tween MoveLocalY(RectTransform& rect, float to, float duration);
  Tween MoveAnchored(RectTransform& rect, Vec2 to, float duration);
  Tween MoveAnchoredX(RectTransform& rect, float to, float duration);
  Tween MoveAnchoredY(RectTransform& rect, float to, float duration);
  // Local scale.
  Tween Scale(RectTransform& rect, float to, float duration);
  Tween Scale(RectTransform& rect, Vec2 to, float duration);
  // Local rotation in degrees, counter-clockwise.
  Tween Rotate(RectTransform& rect, float degrees, float duration,
               RotateMode mode = RotateMode::kShortest);

  // Shakes around the value at the start and returns to it: `vibrato` swings per second,
  // `randomness` degrees of freedom in each swing's direction (0..180), swings shrinking to
  // nothing with `fade_out`. Position shakes move the anchored position.
  Tween ShakePosition(RectTransform& rect, float duration, Vec2 strength, int vibrato = 10,
                      float randomness = 90.f, bool fade_out = true);
  Tween ShakePosition(RectTransform& rect, float duration, float strength, int vibrato = 10,
                      float randomness = 90.f, bool fade_out = true);
  Tween ShakeScale(RectTransform& rect, float duration, Vec2 strength, int vibrato = 10,
                   float randomness = 90.f, bool fade_out = true);
  Tween ShakeScale(RectTransform& rect, float duration, float strength, int vibrato = 10,
                   float randomness = 90.f, bool fade_out = true);
  Tween ShakeRotation(RectTransform& rect, float duration, float degrees, int vibrato = 10,
                      float randomness = 90.f, bool fade_out = true);
  // Scale springs towards scale + `punch` and back, in `vibrato` half-swings.
  Tween PunchScale(RectTransform& rect, Vec2 punch, float duration, int vibrato = 10,
                   float elasticity = 1.f);

  // Colour (alpha included) and alpha of a graphic; alpha of a canvas group; fill of an image.
  Tween ColorTo(Graphic& graphic, Color to, float duration);
  Tween Fade(Graphic& graphic, float alpha, float duration);
  Tween Fade(CanvasGroup& group, float alpha, float duration);
  Tween FillAmount(Image& image, float to, float duration);

  // Any value, through a getter and a setter (no target unless SetTarget is called).
  Tween To(std::function<float()> get, std::function<void(float)> set, float to, float duration);
  Tween To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to, float duration);
  // Counts from `from` to `to`, handing each value to `on_value` (counters, progress).
  Tween Float(float from, float to, float duration, std::function<void(float)> on_value);

  // Calls `callback` after `seconds` (as OnComplete of an empty timed tween).
  Tween DelayedCall(float seconds, std::function<void()> callback);
  Sequence CreateSequence();

  // Kills the top-level tweens whose target is `target`; with `complete` they jump to their end
  // first. Returns how many were killed.
  int KillTweensOf(const Object* target, bool complete = false);
  int KillAll(bool complete = false);
  bool IsTweening(const Object* target) const;
  // Live top-level tweens and sequences.
  int activeCount() const;

  // Engine::Current().random() when an engine exists, else this manager's own seeded source.
  Random& random();

 private:
  Tween Add(const std::shared_ptr<TweenNode>& node, Object* target);
  template <class T>
  Tween AddProperty(std::function<T()> get, std::function<void(T)> set, T to, float duration,
                    Object* target);
  Tween AddShake(std::function<Vec2()> get, std::function<void(Vec2)> set, float duration,
                 Vec2 strength, int vibrato, float randomness, bool fade_out, bool single_axis,
                 Object* target);

  std::vector<std::shared_ptr<TweenNode>> nodes_;
  Random fallback_random_;
};

// The engine's tween manager: Engine::Current().tweens().
TweenManager& Tweens();

}  // namespace engine
