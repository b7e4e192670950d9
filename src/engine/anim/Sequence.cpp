/*
 * Passes timeline edits and tween settings on to a node it holds weakly, and returns itself so
 * calls can be chained. Once the node is gone, edits do nothing and log nothing here. The node's
 * true or false result is dropped, so a refused edit shows only in the log. The settings go
 * through Tween and are repeated to return a Sequence, after which Append can still follow.
 */
#include "engine/anim/Sequence.h"

#include "engine/anim/SequenceNode.h"

namespace engine {

// Base and member refer to the same node: the base for settings, the member for edits.
Sequence::Sequence(const std::shared_ptr<SequenceNode>& node)
    : Tween(std::weak_ptr<TweenNode>(node)), sequence_(node) {}

Sequence& Sequence::Append(const Tween& tween) {
  if (auto s = sequence_.lock()) s->Append(tween.node());
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  if (auto s = sequence_.lock()) s->Join(tween.node());
  return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
  // The node takes a negative `at` as 0.
  if (auto s = sequence_.lock()) s->Insert(at, tween.node());
  return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
  if (auto s = sequence_.lock()) s->Prepend(tween.node());
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto s = sequence_.lock()) s->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (auto s = sequence_.lock()) s->PrependInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
  if (auto s = sequence_.lock()) s->AppendCallback(std::move(callback));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, Callback callback) {
  if (auto s = sequence_.lock()) s->InsertCallback(at, std::move(callback));
  return *this;
}

Sequence& Sequence::SetEase(Ease ease) {
  // Bends the play head of the whole timeline, so entry times shift with it.
  Tween::SetEase(ease);
  return *this;
}

Sequence& Sequence::SetDelay(float seconds) {
  Tween::SetDelay(seconds);
  return *this;
}

Sequence& Sequence::SetLoops(int count, LoopType type) {
  Tween::SetLoops(count, type);
  return *this;
}

Sequence& Sequence::SetUpdate(bool unscaled_time) {
  Tween::SetUpdate(unscaled_time);
  return *this;
}

Sequence& Sequence::SetTarget(Object* target) {
  Tween::SetTarget(target);
  return *this;
}

Sequence& Sequence::OnStart(Callback callback) {
  Tween::OnStart(std::move(callback));
  return *this;
}

Sequence& Sequence::OnUpdate(Callback callback) {
  Tween::OnUpdate(std::move(callback));
  return *this;
}

Sequence& Sequence::OnComplete(Callback callback) {
  Tween::OnComplete(std::move(callback));
  return *this;
}

Sequence& Sequence::OnKill(Callback callback) {
  Tween::OnKill(std::move(callback));
  return *this;
}

}  // namespace engine
