/*
 * Turns changes of the enabled flag and of the object's active state into lifecycle callbacks.
 * Both routes end in Activate and Deactivate, whose flags make repeated calls harmless and pair
 * each OnDisable with an earlier OnEnable.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"

namespace engine {

RectTransform& Component::transform() const {
  return game_object_->transform();
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroying_ && game_object_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // On an inactive object only the flag changes; Activate reads it when the object becomes active.
  if (!game_object_->activeInHierarchy()) return;
  if (enabled)
    Activate();
  else
    Deactivate();
}

void Component::Activate() {
  if (destroying_) return;
  if (!awoken_) {
    // Set before the call, so an Activate from within Awake does not run it twice. Awake runs even
    // when the component is disabled.
    awoken_ = true;
    Awake();
  }
  // Checked after Awake, which may have disabled the component or deactivated its object.
  if (enabled_ && !enable_dispatched_ && game_object_->activeInHierarchy()) {
    enable_dispatched_ = true;
    OnEnable();
  }
}

void Component::Deactivate() {
  if (!enable_dispatched_) return;
  enable_dispatched_ = false;
  OnDisable();
  // A copy: a callback may add watchers.
  auto watchers = deactivation_watchers_;
  for (auto& [watcher, callback] : watchers) callback(*this);
}

void Component::WatchDeactivation(const void* watcher, std::function<void(Component&)> callback) {
  for (auto& entry : deactivation_watchers_) {
    if (entry.first == watcher) {
      entry.second = std::move(callback);
      return;
    }
  }
  deactivation_watchers_.emplace_back(watcher, std::move(callback));
}

void Component::RunStartIfNeeded() {
  if (started_ || !isActiveAndEnabled()) return;
  started_ = true;
  Start();
}

void Component::Teardown() {
  // Must come before the flag is set, so that OnDisable still sees a component that is not being
  // destroyed. A component that never awoke gets no OnDestroy.
  Deactivate();
  destroying_ = true;
  if (awoken_) OnDestroy();
}

bool Component::InvokeMethod(std::string_view name) {
  auto it = methods_.find(std::string(name));
  if (it == methods_.end()) return false;
  it->second();
  return true;
}

void Component::ExposeMethod(std::string name, std::function<void()> method) {
  methods_[std::move(name)] = std::move(method);
}

}  // namespace engine
