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
  if (!game_object_->activeInHierarchy()) return;
  if (enabled)
    Activate();
  else
    Deactivate();
}

void Component::Activate() {
  if (destroying_) return;
  if (!awoken_) {
    awoken_ = true;
    Awake();
  }
  if (enabled_ && !enable_dispatched_ && game_object_->activeInHierarchy()) {
    enable_dispatched_ = true;
    OnEnable();
  }
}

void Component::Deactivate() {
  if (!enable_dispatched_) return;
  enable_dispatched_ = false;
  OnDisable();
}

void Component::RunStartIfNeeded() {
  if (started_ || !isActiveAndEnabled()) return;
  started_ = true;
  Start();
}

void Component::Teardown() {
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
