/*
 * Keeps a tween's clock and turns it into rendered values and callbacks. Advance and Complete move
 * the clock through GoTo, which waits out the delay, captures the start once, maps the time to a
 * loop and an eased fraction with PositionAt, and passes both to the subclass's Render.
 * FinishIfDone then kills a completed top-level node, so OnKill follows OnComplete. Callbacks may
 * re-enter the node, so Restart, Complete, Rewind and Kill raise epoch_, which lets a GoTo further
 * up the stack notice and stop.
 */
#include "engine/anim/TweenNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

void TweenNode::SetLoops(int count, LoopType type) {
  // Any negative count means endless and is stored as -1; 0 becomes 1.
  loops_ = count < 0 ? -1 : std::max(count, 1);
  loop_type_ = type;
}

void TweenNode::SetTarget(Object* target) {
  target_ = target;
  has_target_ = target != nullptr;
}

bool TweenNode::StartFrom(bool /*relative*/) {
  return false;
}

float TweenNode::fullDuration() const {
  if (loops_ < 0) return std::numeric_limits<float>::infinity();
  return delay_ + duration_ * static_cast<float>(loops_);
}

float TweenNode::elapsed() const {
  return std::max(0.f, time_ - delay_);
}

int TweenNode::completedLoops() const {
  // With no length there is nothing to divide by, so the loops count as done once completion has
  // fired.
  if (duration_ <= 0.f) return complete_fired_ ? std::max(loops_, 1) : 0;
  int loops = static_cast<int>(std::floor(elapsed() / duration_));
  return loops_ > 0 ? std::min(loops, loops_) : loops;
}

void TweenNode::Advance(float dt) {
  if (killed_ || paused_) return;
  GoTo(time_ + dt);
  FinishIfDone();
}

void TweenNode::Restart() {
  if (killed_ || nested_) return;
  ++epoch_;
  time_ = 0.f;
  paused_ = false;
  complete_fired_ = false;
  if (started_) RenderFirstFrame();
}

void TweenNode::Complete() {
  if (killed_ || nested_) return;
  ++epoch_;
  // An endless tween gets a finite end at the close of its current loop: after 2.5 loops, loops_
  // becomes 3. Without this, GoTo would be given infinity.
  if (loops_ < 0) loops_ = completedLoops() + 1;
  GoTo(fullDuration());
  FinishIfDone();
}

void TweenNode::Kill(bool complete) {
  if (killed_) return;
  if (complete) {
    Complete();
    // OnComplete may have killed the node already.
    if (killed_) return;
  }
  // Set before any callback runs, so a Kill from inside one returns at once and OnKill runs a
  // single time.
  killed_ = true;
  ++epoch_;
  OnKilled();
  // Moved out first, so the handler stays valid while the members are cleared, which also releases
  // what they captured.
  Callback on_kill = std::move(on_kill_);
  on_kill_ = nullptr;
  on_start_ = nullptr;
  on_update_ = nullptr;
  on_complete_ = nullptr;
  if (on_kill) on_kill();
}

void TweenNode::GoTo(float time) {
  if (killed_) return;
  if (TargetLost()) {
    Kill();
    return;
  }
  const uint32_t epoch = epoch_;
  // Tells whether this step moves back from the played part into the delay, in which case the
  // first frame must be shown again.
  const bool was_running = started_ && time_ >= delay_;
  time_ = std::max(0.f, time);
  if (time_ < delay_) {
    if (was_running) {
      complete_fired_ = false;
      RenderFirstFrame();
    }
    return;
  }
  if (!started_) {
    started_ = true;
    CaptureStart();
    if (!Fire(on_start_, epoch)) return;
  }
  const Position position = PositionAt(time_);
  Render(position.loop, position.eased);
  if (Interrupted(epoch) || !Fire(on_update_, epoch)) return;
  if (!position.done) {
    // Playing back from the end re-arms OnComplete for the next time the end is reached.
    complete_fired_ = false;
    return;
  }
  if (complete_fired_) return;
  complete_fired_ = true;
  Fire(on_complete_, epoch);
}

void TweenNode::Rewind() {
  if (!started_) return;
  ++epoch_;
  time_ = 0.f;
  complete_fired_ = false;
  RenderFirstFrame();
}

TweenNode::Position TweenNode::PositionAt(float time) const {
  if (duration_ <= 0.f) return {0, EasedFraction(0, 1.f), true};
  if (loops_ > 0 && time >= fullDuration()) {
    int last = loops_ - 1;
    // The exact end belongs to the last loop at fraction 1, not to a new loop at 0. With two yoyo
    // loops, the last has index 1 and is mirrored, so the tween ends at its start value.
    return {last, EasedFraction(last, 1.f), true};
  }
  float played = time - delay_;
  int loop = static_cast<int>(std::floor(played / duration_));
  if (loops_ > 0) loop = std::min(loop, loops_ - 1);
  float fraction =
      std::clamp((played - static_cast<float>(loop) * duration_) / duration_, 0.f, 1.f);
  return {loop, EasedFraction(loop, fraction), false};
}

float TweenNode::EasedFraction(int loop, float fraction) const {
  // Mirrored before easing, so the way back retraces the same curve in reverse.
  if (loop_type_ == LoopType::kYoyo && loop % 2 == 1) fraction = 1.f - fraction;
  return EaseValue(ease_, fraction);
}

bool TweenNode::Fire(const Callback& callback, uint32_t epoch) {
  if (callback) {
    // A copy: the callback may replace itself or kill this node.
    Callback call = callback;
    call();
  }
  return !Interrupted(epoch);
}

void TweenNode::FinishIfDone() {
  // A nested node stays alive after completing, because its sequence may rewind or replay it.
  if (!killed_ && !nested_ && complete_fired_ && time_ >= fullDuration()) Kill();
}

}  // namespace engine
