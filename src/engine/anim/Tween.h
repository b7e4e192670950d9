#pragma once

#include <functional>
#include <memory>

#include "engine/anim/Ease.h"
#include "engine/anim/LoopType.h"

namespace engine {

class Object;
class TweenNode;

// A handle to a tween (or a sequence) that the TweenManager runs. Settings chain:
//   tweens.Scale(rect, 1.2f, 0.3f).SetEase(Ease::kOutBack).SetDelay(0.1f).OnComplete(...);
// The handle never dangles: once the tween has finished or was killed it reads as inactive and
// every call does nothing. Settings apply before the tween starts; a tween inside a sequence is
// played by the sequence, so its own Pause/Play/Restart/Complete do nothing.
class Tween {
 public:
  using Callback = std::function<void()>;

  Tween() = default;
  explicit Tween(std::weak_ptr<TweenNode> node) : node_(std::move(node)) {}

  // Not finished and not killed.
  bool IsActive() const;
  // Active and not paused (waiting for its delay counts as playing).
  bool IsPlaying() const;
  // Seconds played after the delay, over every loop; 0 for a dead tween.
  float elapsed() const;
  // One loop, without the delay.
  float duration() const;
  int completedLoops() const;

  // The default ease is kOutQuad (sequences, shakes and delayed calls: kLinear).
  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  // `count` -1 repeats forever.
  Tween& SetLoops(int count, LoopType type = LoopType::kRestart);
  // The tween's value is added to the start value instead of being the end value.
  Tween& SetRelative(bool relative = true);
  // Runs on unscaled time (keeps playing while the game's time scale is 0).
  Tween& SetUpdate(bool unscaled_time);
  // The tween dies (OnKill without OnComplete) once `target` is destroyed.
  Tween& SetTarget(Object* target);
  // Plays from the given value to the current one, which is read now; the property jumps to the
  // from value at once. With `relative` the from value is current + value.
  Tween& From(bool relative = false);
  Tween& OnStart(Callback callback);
  Tween& OnUpdate(Callback callback);
  Tween& OnComplete(Callback callback);
  // Runs once when the tween ends for any reason: completed, killed, or its target gone.
  Tween& OnKill(Callback callback);

  void Pause();
  void Play();
  // Back to the first frame (the delay included) and plays again, from the start values
  // captured when the tween first started.
  void Restart();
  // Jumps to the end (the end of the current loop for endless loops), runs OnComplete.
  void Complete();
  void Kill(bool complete = false);

  std::shared_ptr<TweenNode> node() const { return node_.lock(); }

 private:
  template <class F>
  Tween& With(F&& f);

  std::weak_ptr<TweenNode> node_;
};

}  // namespace engine
