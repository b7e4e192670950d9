#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Weak.h"

namespace engine {

// Owns the root objects and runs the per-frame component work and deferred destruction.
class Scene {
 public:
  Scene() = default;
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // Creates an object as the last child of `parent`, or as a root.
  GameObject* CreateObject(std::string name, GameObject* parent = nullptr);
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  // Finds an object by a path starting at a root's name.
  GameObject* Find(std::string_view path) const;

  // Start for components that have not started, then Update for every active component.
  void Update(float dt);
  // Start for the active components that have not started, without a frame (a game starts up
  // before its first frame this way).
  void StartPending();
  void LateUpdate(float dt);
  // Application notifications for every active and enabled component.
  void BroadcastFocus(bool has_focus);
  void BroadcastPause(bool paused);
  void BroadcastQuit();
  // Frees what was destroyed during the frame.
  void FlushDestroyed();
  // Destroys every object now, running their OnDisable and OnDestroy.
  void Clear();

 private:
  friend class GameObject;

  std::vector<std::unique_ptr<GameObject>>& SiblingsOf(GameObject* parent);
  void CollectActiveComponents(std::vector<Component*>& out) const;
  // What the walk finds changed: objects made, moved, reordered, activated, deactivated or freed,
  // components added or freed.
  void MarkHierarchyChanged() { hierarchy_changed_ = true; }
  void GatherFrameComponents();
  template <class F>
  void ForEachActiveComponent(F&& f);

  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Weak<GameObject>> pending_objects_;
  std::vector<Weak<Component>> pending_components_;
  std::vector<Component*> frame_components_;
  bool hierarchy_changed_ = true;
  mutable std::vector<const GameObject*> walk_stack_;
};

}  // namespace engine
