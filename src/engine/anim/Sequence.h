#pragma once

#include <memory>

#include "engine/anim/Tween.h"

namespace engine {

class SequenceNode;

// A handle to a sequence: tweens and callbacks on one timeline, played as one tween.
//   Sequence seq = tweens.CreateSequence();
//   seq.Append(tweens.Scale(rect, 1.2f, 0.1f))
//      .Join(tweens.Fade(image, 1.f, 0.1f))
//      .AppendInterval(0.5f)
//      .AppendCallback([] { ... })
//      .SetLoops(2, LoopType::kYoyo);
// Tweens added to a sequence leave the manager and are played by the sequence. Entries can be
// added only before the sequence starts (its first update); later additions are ignored with a
// warning. Like Tween, the handle reads as inactive once the sequence is gone.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(const std::shared_ptr<SequenceNode>& node);

  // At the end of the timeline.
  Sequence& Append(const Tween& tween);
  // At the start time of the tween added last.
  Sequence& Join(const Tween& tween);
  // At `at` seconds from the start of the timeline.
  Sequence& Insert(float at, const Tween& tween);
  // At the start; everything else moves later by the tween's length.
  Sequence& Prepend(const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(Callback callback);
  Sequence& InsertCallback(float at, Callback callback);

  // Tween settings, returning the sequence for chaining.
  Sequence& SetEase(Ease ease);
  Sequence& SetDelay(float seconds);
  Sequence& SetLoops(int count, LoopType type = LoopType::kRestart);
  Sequence& SetUpdate(bool unscaled_time);
  Sequence& SetTarget(Object* target);
  Sequence& OnStart(Callback callback);
  Sequence& OnUpdate(Callback callback);
  Sequence& OnComplete(Callback callback);
  Sequence& OnKill(Callback callback);

 private:
  std::weak_ptr<SequenceNode> sequence_;
};

}  // namespace engine
