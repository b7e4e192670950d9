/*
 * Moves a clip's time forward on each update, poses the bound objects and runs the events passed
 * on the way. Play resolves the clip's tracks into bindings_ once; Advance then drives ApplyPose
 * and FireEvents and goes on to the clip's `next`. Handlers run in the middle of a step and may
 * switch clips or destroy the animator, so Play raises epoch_ and a step that finds it changed
 * returns without touching more state. current_ and bindings_ point into clips_, so entries must
 * not change under them.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <limits>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// Before a clip's first frame, so events at time 0 still run.
constexpr float kBeforeClipStart = -std::numeric_limits<float>::infinity();
// Clips without length could hand a step on forever.
constexpr int kMaxClipsPerStep = 16;
}  // namespace

void Animator::AddClip(AnimationClip clip) {
  // FireEvents stops at the first event past its range, which needs this order; the stable sort
  // keeps events with equal times as given.
  std::stable_sort(clip.events.begin(), clip.events.end(),
                   [](const auto& a, const auto& b) { return a.time < b.time; });
  auto it = clips_.find(clip.name);
  // The assignment below reuses the map entry and would leave bindings_ pointing at tracks that
  // are gone. Playback is dropped first, and the new epoch ends an event loop still running over
  // the old clip.
  if (it != clips_.end() && current_ == &it->second) {
    ++epoch_;
    current_ = nullptr;
    playing_ = false;
    bindings_.clear();
  }
  // Copied, not moved out of the clip, since IsPlaying and currentClip read the stored clip's own
  // name.
  std::string name = clip.name;
  clips_.insert_or_assign(std::move(name), std::move(clip));
}

const AnimationClip* Animator::FindClip(std::string_view name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : &it->second;
}

void Animator::MapTrigger(std::string trigger, std::string clip) {
  triggers_.insert_or_assign(std::move(trigger), std::move(clip));
}

bool Animator::SetTrigger(std::string_view trigger) {
  auto it = triggers_.find(trigger);
  if (it == triggers_.end()) {
    Log::Warning("Animator on {}: no trigger \"{}\"", gameObject().Path(), trigger);
    return false;
  }
  return Play(it->second);
}

bool Animator::Play(std::string_view clip, float time) {
  auto it = clips_.find(clip);
  if (it == clips_.end()) {
    Log::Warning("Animator on {}: no clip \"{}\"", gameObject().Path(), clip);
    return false;
  }
  current_ = &it->second;
  time_ = std::clamp(time, 0.f, current_->length);
  // From 0, events at time 0 are still due. From 0.5, an event at 0.5 counts as already run and
  // one at 0.6 is due.
  events_until_ = time_ > 0.f ? time_ : kBeforeClipStart;
  playing_ = true;
  // Raised even when the same clip restarts, so a handler that replays its own clip also ends the
  // old event loop.
  ++epoch_;
  Bind();
  ApplyPose();
  return true;
}

bool Animator::IsPlaying(std::string_view clip) const {
  return playing_ && current_ && current_->name == clip;
}

std::string_view Animator::currentClip() const {
  return current_ ? std::string_view(current_->name) : std::string_view();
}

void Animator::PlayDefaultIfIdle() {
  // current_ stays set after Stop or a finished clip, so enabling the object again does not
  // restart the default.
  if (!current_ && !default_clip_.empty()) Play(default_clip_);
}

void Animator::Bind() {
  bindings_.clear();
  for (const AnimationTrack& track : current_->tracks) {
    GameObject* target = track.path().empty() ? &gameObject() : gameObject().Find(track.path());
    if (!target) {
      Log::Warning("Animator on {}: clip \"{}\": no object at \"{}\"", gameObject().Path(),
                   current_->name, track.path());
      continue;
    }
    if (!track.CanApplyTo(*target)) {
      Log::Warning("Animator on {}: clip \"{}\": \"{}\" lacks the component its track needs",
                   gameObject().Path(), current_->name, target->Path());
      continue;
    }
    // Targets are looked up once per Play; a child added later stays unanimated until the next
    // Play.
    bindings_.push_back({&track, target});
  }
}

void Animator::ApplyPose() {
  for (const Binding& binding : bindings_)
    if (GameObject* target = binding.target.Get()) binding.track->Apply(*target, time_);
}

void Animator::Advance(float dt) {
  for (int clips = 0; clips < kMaxClipsPerStep && playing_; ++clips) {
    const uint64_t epoch = epoch_;
    const AnimationClip& clip = *current_;
    float time = time_ + dt;
    if (clip.loop && clip.length > 0.f) {
      // A looping clip without length takes the path below, as the loop there would subtract zero
      // forever.
      AdvanceLooping(time, epoch);
      return;
    }
    if (time < clip.length) {
      time_ = time;
      ApplyPose();
      FireEvents(events_until_, time_, epoch);
      return;
    }
    time_ = clip.length;
    ApplyPose();
    if (!FireEvents(events_until_, clip.length, epoch)) return;
    playing_ = false;
    if (clip.next.empty() || !Play(clip.next)) return;
    // `clip` still refers to the finished clip although Play has changed current_. At 0.9 s of a 1
    // s clip, a step of 0.3 leaves 0.2 for the next one.
    dt = time - clip.length;
  }
}

void Animator::AdvanceLooping(float time, uint64_t epoch) {
  const float length = current_->length;
  // With length 1, going from 0.8 to 2.3 runs the events in (0.8, 1], then a whole pass, then
  // those up to 0.3. The pose is applied once, at 0.3.
  while (time >= length) {
    if (!FireEvents(events_until_, length, epoch)) return;
    time -= length;
    events_until_ = kBeforeClipStart;
  }
  time_ = time;
  ApplyPose();
  FireEvents(events_until_, time_, epoch);
}

bool Animator::FireEvents(float from, float to, uint64_t epoch) {
  // Stored before any handler runs; set afterwards, it would overwrite the value a handler's Play
  // has chosen.
  events_until_ = to;
  Weak<Animator> self(this);
  for (const AnimationClip::Event& event : current_->events) {
    if (event.time <= from) continue;
    if (event.time > to) break;
    InvokeEvent(event.method);
    // `self` is tested first because reading epoch_ needs a living animator.
    if (!self || epoch_ != epoch) return false;
  }
  return true;
}

void Animator::InvokeEvent(const std::string& method) {
  // Handlers may add or remove components: call through weak references gathered first.
  std::vector<Weak<Component>> components;
  for (const auto& component : gameObject().components()) components.emplace_back(component.get());
  bool handled = false;
  for (const Weak<Component>& component : components)
    if (Component* c = component.Get()) handled |= c->InvokeMethod(method);
  if (!handled)
    Log::Warning("Animator on {}: no component exposes the event method \"{}\"",
                 gameObject().Path(), method);
}

}  // namespace engine
