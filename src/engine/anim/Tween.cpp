/*
 * Forwards calls to a node held by weak reference, so a handle neither keeps a tween alive nor
 * fails once it is gone. Queries lock the node themselves and fall back to false or zero; setters
 * and controls go through With, which skips the call for an expired node and returns the handle
 * for chaining.
 */
#include "engine/anim/Tween.h"

#include "engine/anim/TweenNode.h"
#include "engine/base/Log.h"

namespace engine {

// The locked pointer keeps the node alive until f returns, even if a callback run by Kill or
// Complete makes other owners drop it. The definition can stay here because With is private and
// its callers are in this file.
template <class F>
Tween& Tween::With(F&& f) {
  if (auto node = node_.lock()) f(*node);
  return *this;
}

bool Tween::IsActive() const {
  auto node = node_.lock();
  // A killed node can still be locked while the manager or a caller holds it, so the flag is
  // checked as well as the pointer.
  return node && !node->killed();
}

bool Tween::IsPlaying() const {
  auto node = node_.lock();
  return node && !node->killed() && !node->paused();
}

float Tween::elapsed() const {
  auto node = node_.lock();
  return node ? node->elapsed() : 0.f;
}

float Tween::duration() const {
  auto node = node_.lock();
  return node ? node->duration() : 0.f;
}

int Tween::completedLoops() const {
  auto node = node_.lock();
  return node ? node->completedLoops() : 0;
}

Tween& Tween::SetEase(Ease ease) {
  return With([&](TweenNode& n) { n.SetEase(ease); });
}

Tween& Tween::SetDelay(float seconds) {
  return With([&](TweenNode& n) { n.SetDelay(seconds); });
}

Tween& Tween::SetLoops(int count, LoopType type) {
  return With([&](TweenNode& n) { n.SetLoops(count, type); });
}

Tween& Tween::SetRelative(bool relative) {
  return With([&](TweenNode& n) { n.SetRelative(relative); });
}

Tween& Tween::SetUpdate(bool unscaled_time) {
  return With([&](TweenNode& n) { n.SetUnscaledTime(unscaled_time); });
}

Tween& Tween::SetTarget(Object* target) {
  return With([&](TweenNode& n) { n.SetTarget(target); });
}

Tween& Tween::From(bool relative) {
  return With([&](TweenNode& n) {
    // The started check comes first, so StartFrom never touches a running tween. Nodes that keep
    // the base StartFrom, such as shakes and sequences, return false and end in the warning. An
    // expired handle logs nothing.
    if (n.started() || !n.StartFrom(relative))
      Log::Warning("Tween: From() needs a property tween that has not started");
  });
}

Tween& Tween::OnStart(Callback callback) {
  return With([&](TweenNode& n) { n.SetOnStart(std::move(callback)); });
}

Tween& Tween::OnUpdate(Callback callback) {
  return With([&](TweenNode& n) { n.SetOnUpdate(std::move(callback)); });
}

Tween& Tween::OnComplete(Callback callback) {
  return With([&](TweenNode& n) { n.SetOnComplete(std::move(callback)); });
}

Tween& Tween::OnKill(Callback callback) {
  return With([&](TweenNode& n) { n.SetOnKill(std::move(callback)); });
}

void Tween::Pause() {
  With([](TweenNode& n) { n.Pause(); });
}

void Tween::Play() {
  With([](TweenNode& n) { n.Play(); });
}

void Tween::Restart() {
  With([](TweenNode& n) { n.Restart(); });
}

void Tween::Complete() {
  With([](TweenNode& n) { n.Complete(); });
}

// With complete set, the node jumps to its end and runs OnComplete before OnKill.
void Tween::Kill(bool complete) {
  With([&](TweenNode& n) { n.Kill(complete); });
}

}  // namespace engine
