/*
 * Builds tweens from getter and setter pairs, owns them in one list and advances them each frame.
 * The factories funnel through Add, except CreateSequence, which appends its node directly;
 * callers get weak handles, so the list is what keeps a top-level tween alive. Killing a node or
 * nesting it in a sequence just marks it, and the sweep at the end of Update is the one place
 * where the list shrinks. Every other walk over the list therefore has to skip marked nodes, and
 * loops that run callbacks go by index up to a count taken beforehand.
 */
#include "engine/anim/TweenManager.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/anim/PropertyTween.h"
#include "engine/anim/PunchTween.h"
#include "engine/anim/SequenceNode.h"
#include "engine/anim/ShakeTween.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {

// Returns an end at most half a turn from start, which may lie outside 0..360 so that plain
// interpolation takes the short way. From 350 to 10 the difference is -340, the remainder is 20,
// and the tween runs from 350 to 370.
float ShortestTurnEnd(float start, float end) {
  float turn = std::remainder(end - start, 360.f);
  return start + turn;
}

}  // namespace

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

// Advances the nodes present on entry, then removes the finished and nested ones.
void TweenManager::Update(float dt, float unscaled_dt) {
  // Tweens that callbacks create during this loop are appended past `count`: they start next time.
  const size_t count = nodes_.size();
  for (size_t i = 0; i < count; ++i) {
    // The copy keeps the node alive while its callbacks run, and it stays valid when a callback
    // adds a tween and the vector reallocates. A reference into the vector would not.
    std::shared_ptr<TweenNode> node = nodes_[i];
    // An earlier node's callback in this same pass may have killed this one or put it in a
    // sequence, which then drives it. Advancing it here too would move it twice.
    if (node->killed() || node->nested()) continue;
    if (node->TargetLost()) {
      // Killed without completing, so OnKill runs and OnComplete does not.
      node->Kill();
      continue;
    }
    node->Advance(node->unscaledTime() ? unscaled_dt : dt);
  }
  // Erasing waits until the loop is over so that indices stay valid during callbacks. A nested
  // node lives on through the shared pointer in its sequence's entry.
  std::erase_if(nodes_, [](const auto& node) { return node->killed() || node->nested(); });
}

// Takes shared ownership of the node and hands back a weak handle. A null target means that the
// tween is not tied to any object's lifetime.
Tween TweenManager::Add(const std::shared_ptr<TweenNode>& node, Object* target) {
  node->SetTarget(target);
  nodes_.push_back(node);
  return Tween(node);
}

// Callers name T explicitly because it cannot be deduced from a lambda passed as a std::function.
template <class T>
Tween TweenManager::AddProperty(std::function<T()> get, std::function<void(T)> set, T to,
                                float duration, Object* target) {
  return Add(std::make_shared<PropertyTween<T>>(std::move(get), std::move(set), to, duration),
             target);
}

// The lambdas hold a reference to rect, so the tween must not outlive it. The game object is the
// target for that reason: GoTo checks it before it captures the start or renders, and kills the
// tween once it is lost.
Tween TweenManager::Move(RectTransform& rect, Vec2 to, float duration) {
  return AddProperty<Vec2>([&rect] { return rect.position(); },
                           [&rect](Vec2 v) { rect.SetPosition(v); }, to, duration,
                           &rect.gameObject());
}

Tween TweenManager::MoveX(RectTransform& rect, float to, float duration) {
  return AddProperty<float>([&rect] { return rect.position().x; },
                            [&rect](float x) {
                              // y is read afresh on every write instead of being captured once, so
                              // a MoveY on the same rect can run alongside without either undoing
                              // the other.
                              rect.SetPosition({x, rect.position().y});
                            },
                            to, duration, &rect.gameObject());
}

Tween TweenManager::MoveY(RectTransform& rect, float to, float duration) {
  return AddProperty<float>([&rect] { return rect.position().y; },
                            [&rect](float y) {
                              // The counterpart of MoveX: the current x is kept.
                              rect.SetPosition({rect.position().x, y});
                            },
                            to, duration, &rect.gameObject());
}

Tween TweenManager::MoveLocal(RectTransform& rect, Vec2 to, float duration) {
  return AddProperty<Vec2>([&rect] { return rect.localPosition(); },
                           [&rect](Vec2 v) { rect.SetLocalPosition(v); }, to, duration,
                           &rect.gameObject());
}

Tween TweenManager::MoveLocalX(RectTransform& rect, float to, float duration) {
  return AddProperty<float>([&rect] { return rect.localPosition().x; },
                            [&rect](float x) {
                              // As in MoveX, the other coordinate is read at write time, here in
                              // the parent's space.
                              rect.SetLocalPosition({x, rect.localPosition().y});
                            },
                            to, duration, &rect.gameObject());
}

Tween TweenManager::MoveLocalY(RectTransform& rect, float to, float duration) {
  return AddProperty<float>([&rect] { return rect.localPosition().y; },
                            [&rect](float y) {
                              rect.SetLocalPosition({rect.localPosition().x, y});
                            },
                            to, duration, &rect.gameObject());
}

Tween TweenManager::MoveAnchored(RectTransform& rect, Vec2 to, float duration) {
  return AddProperty<Vec2>([&rect] { return rect.anchoredPosition(); },
                           [&rect](Vec2 v) { rect.SetAnchoredPosition(v); }, to, duration,
                           &rect.gameObject());
}

Tween TweenManager::MoveAnchoredX(RectTransform& rect, float to, float duration) {
  return AddProperty<float>([&rect] { return rect.anchoredPosition().x; },
                            [&rect](float x) {
                              // The current anchored y is kept, so separate x and y tweens with
                              // different eases can be combined.
                              rect.SetAnchoredPosition({x, rect.anchoredPosition().y});
                            },
                            to, duration, &rect.gameObject());
}

Tween TweenManager::MoveAnchoredY(RectTransform& rect, float to, float duration) {
  return AddProperty<float>([&rect] { return rect.anchoredPosition().y; },
                            [&rect](float y) {
                              rect.SetAnchoredPosition({rect.anchoredPosition().x, y});
                            },
                            to, duration, &rect.gameObject());
}

Tween TweenManager::Scale(RectTransform& rect, float to, float duration) {
  return Scale(rect, Vec2{to, to}, duration);
}

Tween TweenManager::Scale(RectTransform& rect, Vec2 to, float duration) {
  return AddProperty<Vec2>([&rect] { return rect.localScale(); },
                           [&rect](Vec2 v) { rect.SetLocalScale(v); }, to, duration,
                           &rect.gameObject());
}

// Builds the node by hand instead of through AddProperty, because the end resolver must be set on
// the concrete PropertyTween<float> before Add passes it on as a TweenNode.
Tween TweenManager::Rotate(RectTransform& rect, float degrees, float duration, RotateMode mode) {
  auto node = std::make_shared<PropertyTween<float>>([&rect] { return rect.localRotation(); },
                                                     [&rect](float d) { rect.SetLocalRotation(d); },
                                                     degrees, duration);
  // The shortest end depends on the start angle, so a function is stored instead of a fixed end.
  // From 0, a request for 270 ends at -90; with kBeyond360 it stays 270 and turns three quarters
  // of the way round.
  if (mode == RotateMode::kShortest) node->SetEndResolver(ShortestTurnEnd);
  return Add(std::move(node), &rect.gameObject());
}

Tween TweenManager::AddShake(std::function<Vec2()> get, std::function<void(Vec2)> set,
                             float duration, Vec2 strength, int vibrato, float randomness,
                             bool fade_out, bool single_axis, Object* target) {
  // Aggregate initialisation goes by position, so this order must match the field order in
  // ShakeTween::Settings. Swapping the two flags there would still compile.
  ShakeTween::Settings settings{strength, vibrato, randomness, fade_out, single_axis};
  // The tween keeps a reference to the generator that random() returns at this moment, so that
  // generator has to outlive it.
  return Add(
      std::make_shared<ShakeTween>(std::move(get), std::move(set), duration, settings, random()),
      target);
}

Tween TweenManager::ShakePosition(RectTransform& rect, float duration, Vec2 strength, int vibrato,
                                  float randomness, bool fade_out) {
  return AddShake([&rect] { return rect.anchoredPosition(); },
                  [&rect](Vec2 v) { rect.SetAnchoredPosition(v); }, duration, strength, vibrato,
                  randomness, fade_out, false, &rect.gameObject());
}

Tween TweenManager::ShakePosition(RectTransform& rect, float duration, float strength, int vibrato,
                                  float randomness, bool fade_out) {
  return ShakePosition(rect, duration, Vec2{strength, strength}, vibrato, randomness, fade_out);
}

Tween TweenManager::ShakeScale(RectTransform& rect, float duration, Vec2 strength, int vibrato,
                               float randomness, bool fade_out) {
  return AddShake([&rect] { return rect.localScale(); }, [&rect](Vec2 v) { rect.SetLocalScale(v); },
                  duration, strength, vibrato, randomness, fade_out, false, &rect.gameObject());
}

Tween TweenManager::ShakeScale(RectTransform& rect, float duration, float strength, int vibrato,
                               float randomness, bool fade_out) {
  return ShakeScale(rect, duration, Vec2{strength, strength}, vibrato, randomness, fade_out);
}

Tween TweenManager::ShakeRotation(RectTransform& rect, float duration, float degrees, int vibrato,
                                  float randomness, bool fade_out) {
  return AddShake(
      [&rect] {
        // The angle travels in x, with y unused. The single-axis flag passed below makes each
        // swing alternate in sign along x and leaves y at zero, and the setter reads back x alone.
        return Vec2{rect.localRotation(), 0.f};
      },
      [&rect](Vec2 v) { rect.SetLocalRotation(v.x); }, duration, Vec2{degrees, 0.f}, vibrato,
      randomness, fade_out, true, &rect.gameObject());
}

Tween TweenManager::PunchScale(RectTransform& rect, Vec2 punch, float duration, int vibrato,
                               float elasticity) {
  return Add(std::make_shared<PunchTween>([&rect] { return rect.localScale(); },
                                          [&rect](Vec2 v) { rect.SetLocalScale(v); }, punch,
                                          duration, vibrato, elasticity),
             &rect.gameObject());
}

// The target here is the component, not its game object. KillTweensOf and IsTweening compare
// target pointers, so they need the graphic itself to find this tween, whereas tweens on a
// transform are found by the game object.
Tween TweenManager::ColorTo(Graphic& graphic, Color to, float duration) {
  return AddProperty<Color>([&graphic] { return graphic.color(); },
                            [&graphic](Color c) { graphic.SetColor(c); }, to, duration, &graphic);
}

Tween TweenManager::Fade(Graphic& graphic, float alpha, float duration) {
  return AddProperty<float>([&graphic] { return graphic.alpha(); },
                            [&graphic](float a) { graphic.SetAlpha(a); }, alpha, duration,
                            &graphic);
}

// The canvas group is its own target, like the graphic above.
Tween TweenManager::Fade(CanvasGroup& group, float alpha, float duration) {
  return AddProperty<float>([&group] { return group.alpha(); },
                            [&group](float a) { group.SetAlpha(a); }, alpha, duration, &group);
}

Tween TweenManager::FillAmount(Image& image, float to, float duration) {
  return AddProperty<float>([&image] { return image.fillAmount(); },
                            [&image](float f) { image.SetFillAmount(f); }, to, duration, &image);
}

// Without a target, nothing ends this tween when captured objects die. Whatever the functions
// refer to must outlive it, or the caller ties it to an object with SetTarget.
Tween TweenManager::To(std::function<float()> get, std::function<void(float)> set, float to,
                       float duration) {
  return AddProperty<float>(std::move(get), std::move(set), to, duration, nullptr);
}

Tween TweenManager::To(std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
                       float duration) {
  return AddProperty<Vec2>(std::move(get), std::move(set), to, duration, nullptr);
}

Tween TweenManager::Float(float from, float to, float duration,
                          std::function<void(float)> on_value) {
  // The getter returns the constant from, so the captured start is that number and no property is
  // read.
  return AddProperty<float>([from] { return from; }, std::move(on_value), to, duration, nullptr);
}

// An empty sequence whose length is the interval, with the callback as its OnComplete. Complete on
// the returned handle therefore runs the callback early, while a plain Kill drops it.
Tween TweenManager::DelayedCall(float seconds, std::function<void()> callback) {
  Sequence sequence = CreateSequence();
  sequence.AppendInterval(seconds).OnComplete(std::move(callback));
  return sequence;
}

// The sequence is registered at once and starts on a coming Update, so it has to be filled before
// then: entries are refused after the start.
Sequence TweenManager::CreateSequence() {
  auto node = std::make_shared<SequenceNode>();
  nodes_.push_back(node);
  return Sequence(node);
}

int TweenManager::KillTweensOf(const Object* target, bool complete) {
  // Null would otherwise match tweens that were created without a target.
  if (!target) return 0;
  int killed = 0;
  // Tweens that OnKill handlers start meanwhile are left alone.
  const size_t count = nodes_.size();
  for (size_t i = 0; i < count; ++i) {
    // Kill runs user callbacks that may add tweens and reallocate the vector, hence the copy and
    // the index.
    std::shared_ptr<TweenNode> node = nodes_[i];
    // Tweens already ended by an earlier handler in this loop are skipped and not counted.
    // Children of a sequence are left to the sequence, even if their own target matches.
    if (node->killed() || node->nested() || node->target() != target) continue;
    node->Kill(complete);
    ++killed;
  }
  return killed;
}

// Works like KillTweensOf without the target test. The nodes are just marked here and leave the
// list in the next Update.
int TweenManager::KillAll(bool complete) {
  int killed = 0;
  const size_t count = nodes_.size();
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<TweenNode> node = nodes_[i];
    if (node->killed() || node->nested()) continue;
    node->Kill(complete);
    ++killed;
  }
  return killed;
}

// Paused tweens and tweens still waiting for their delay count too; children of sequences do not.
bool TweenManager::IsTweening(const Object* target) const {
  if (!target) return false;
  for (const auto& node : nodes_)
    if (!node->killed() && !node->nested() && node->target() == target) return true;
  return false;
}

// Counted by walking the list, since its size can include killed and nested nodes until the next
// sweep.
int TweenManager::activeCount() const {
  int count = 0;
  for (const auto& node : nodes_)
    if (!node->killed() && !node->nested()) ++count;
  return count;
}

// Chosen anew on each call, so shakes created before an engine exists use the manager's own source
// and later ones the engine's.
Random& TweenManager::random() {
  return Engine::HasCurrent() ? Engine::Current().random() : fallback_random_;
}

// Needs a current engine; unlike random(), it has no fallback.
TweenManager& Tweens() {
  return Engine::Current().tweens();
}

}  // namespace engine
