#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class GameObject;
class RectTransform;

// Behaviour attached to a game object. The scene calls the lifecycle in this order: Awake (once,
// when the object is first active), OnEnable (each time it becomes active and enabled), Start
// (once, before the first Update), Update and LateUpdate every frame, OnDisable, and OnDestroy.
class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& gameObject() const { return *game_object_; }
  RectTransform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Calls a method exposed under `name` (as animation events do); false when there is none.
  bool InvokeMethod(std::string_view name);

  // Calls `callback` each time this component stops being active and enabled (disabled, its
  // object deactivated, or torn down), after OnDisable. A watcher has one callback; watching again
  // replaces it. Services use it to end work they run for the component at once.
  void WatchDeactivation(const void* watcher, std::function<void(Component&)> callback);

 protected:
  Component() = default;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update(float /*dt*/) {}
  virtual void LateUpdate(float /*dt*/) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Application notifications, sent to every active and enabled component.
  virtual void OnApplicationFocus(bool /*has_focus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  // Makes a member callable by name from data (animation clips).
  void ExposeMethod(std::string name, std::function<void()> method);

 private:
  friend class GameObject;
  friend class Scene;

  void Activate();
  void Deactivate();
  void RunStartIfNeeded();
  void Teardown();

  GameObject* game_object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enable_dispatched_ = false;
  bool started_ = false;
  bool destroying_ = false;
  std::unordered_map<std::string, std::function<void()>> methods_;
  std::vector<std::pair<const void*, std::function<void(Component&)>>> deactivation_watchers_;
};

}  // namespace engine
