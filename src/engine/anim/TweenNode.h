#pragma once

#include <cstdint>
#include <functional>

#include "engine/anim/Ease.h"
#include "engine/anim/LoopType.h"
#include "engine/scene/Object.h"
#include "engine/scene/Weak.h"

namespace engine {

// One running animation of the tween system: a property tween, a shake or a sequence. It keeps
// the timing they share (delay, duration, loops, ease, callbacks, the optional target whose
// destruction kills it); subclasses say what a point of the timeline looks like.
//
// A node's time includes its delay. A node at the top level is advanced by the TweenManager; a
// node inside a sequence is moved to times by that sequence.
class TweenNode {
 public:
  using Callback = std::function<void()>;

  virtual ~TweenNode() = default;
  TweenNode(const TweenNode&) = delete;
  TweenNode& operator=(const TweenNode&) = delete;

  void SetEase(Ease ease) { ease_ = ease; }
  void SetDelay(float seconds) { delay_ = seconds < 0.f ? 0.f : seconds; }
  // `count` -1 repeats forever; 0 is taken as 1.
  void SetLoops(int count, LoopType type);
  void SetRelative(bool relative) { relative_ = relative; }
  void SetUnscaledTime(bool unscaled) { unscaled_time_ = unscaled; }
  void SetTarget(Object* target);
  void SetOnStart(Callback f) { on_start_ = std::move(f); }
  void SetOnUpdate(Callback f) { on_update_ = std::move(f); }
  void SetOnComplete(Callback f) { on_complete_ = std::move(f); }
  void SetOnKill(Callback f) { on_kill_ = std::move(f); }
  // Animates from the tween's value to the property's current value, which is read now; the
  // property jumps to the from value at once. False when the kind of tween has no from form.
  virtual bool StartFrom(bool relative);

  // Top-level playback.
  void Advance(float dt);
  void Pause() { paused_ = true; }
  void Play() { paused_ = false; }
  void Restart();
  // Jumps to the end (of the current loop for endless loops) and finishes.
  void Complete();
  // Ends the tween; OnKill runs (after OnComplete when `complete`).
  void Kill(bool complete = false);

  // Moves to `time` (seconds since the start, delay included): starts the node when its delay has
  // passed, applies the value, runs callbacks.
  void GoTo(float time);
  // Back to the first frame without callbacks, as when a parent sequence restarts.
  void Rewind();

  bool killed() const { return killed_; }
  bool paused() const { return paused_; }
  bool started() const { return started_; }
  bool nested() const { return nested_; }
  void MarkNested() { nested_ = true; }
  bool completeFired() const { return complete_fired_; }
  bool unscaledTime() const { return unscaled_time_; }
  bool relative() const { return relative_; }
  LoopType loopType() const { return loop_type_; }
  int loops() const { return loops_; }
  // One loop, without the delay.
  float duration() const { return duration_; }
  // Delay plus every loop; infinity for endless loops.
  float fullDuration() const;
  // Seconds played after the delay, over all loops.
  float elapsed() const;
  int completedLoops() const;
  // The target, or nullptr when there is none or it is gone.
  Object* target() const { return target_.Get(); }
  bool TargetLost() const { return has_target_ && !target_; }

 protected:
  explicit TweenNode(float duration) : duration_(duration < 0.f ? 0.f : duration) {}

  // Reads what the animation starts from, once, when the node first starts.
  virtual void CaptureStart() {}
  // Shows the point `eased` (the eased fraction of one loop) of loop number `loop`.
  virtual void Render(int loop, float eased) = 0;
  // Shows the first frame; nodes with children rewind those.
  virtual void RenderFirstFrame() { Render(0, 0.f); }
  // Killing a sequence kills what it contains.
  virtual void OnKilled() {}

  void SetDuration(float duration) { duration_ = duration; }
  uint32_t epoch() const { return epoch_; }
  // True when a callback killed, restarted or completed the node since `epoch` was read.
  bool Interrupted(uint32_t epoch) const { return killed_ || epoch_ != epoch; }

 private:
  struct Position {
    int loop;
    float eased;
    bool done;
  };
  Position PositionAt(float played) const;
  float EasedFraction(int loop, float fraction) const;
  bool Fire(const Callback& callback, uint32_t epoch);
  void FinishIfDone();

  float duration_;
  float delay_ = 0.f;
  int loops_ = 1;
  LoopType loop_type_ = LoopType::kRestart;
  Ease ease_ = Ease::kOutQuad;
  bool relative_ = false;
  bool unscaled_time_ = false;
  Weak<Object> target_;
  bool has_target_ = false;
  Callback on_start_;
  Callback on_update_;
  Callback on_complete_;
  Callback on_kill_;

  float time_ = 0.f;
  bool started_ = false;
  bool complete_fired_ = false;
  bool paused_ = false;
  bool killed_ = false;
  bool nested_ = false;
  uint32_t epoch_ = 0;
};

}  // namespace engine
