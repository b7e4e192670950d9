#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"

namespace engine {

class Scene;

// A node of the scene tree: a name, a tag, an active flag, a rect transform, owned components and
// ordered children (later siblings draw on top). Objects are created through the scene or a
// parent and destroyed with Destroy, which takes effect at the end of the frame.
class GameObject final : public Object {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  Scene& scene() const { return scene_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }

  bool activeSelf() const { return active_self_; }
  bool activeInHierarchy() const { return active_in_hierarchy_; }
  void SetActive(bool active);
  // True once Destroy was called on this object or an ancestor.
  bool isDestroyed() const { return destroying_; }

  RectTransform& transform() { return transform_; }
  const RectTransform& transform() const { return transform_; }

  GameObject* parent() const { return parent_; }
  // Moves this object under `parent` (nullptr: a scene root) as its last child. With
  // `world_position_stays` the world position, rotation and scale are kept.
  void SetParent(GameObject* parent, bool world_position_stays = false);
  GameObject* CreateChild(std::string name);

  size_t childCount() const { return children_.size(); }
  GameObject* GetChild(size_t index) const;
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  // Finds a descendant by a "child/grandchild/..." path of names; the first match wins.
  GameObject* Find(std::string_view path) const;
  // Names from the scene root down to this object, joined with '/'.
  std::string Path() const;
  bool IsDescendantOf(const GameObject* ancestor) const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    AttachComponent(std::move(owned));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) out.push_back(t);
    return out;
  }
  // Searches this object and its descendants, depth first.
  template <class T>
  T* GetComponentInChildren(bool include_inactive = false) const {
    if (!include_inactive && !active_in_hierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
      if (T* t = child->GetComponentInChildren<T>(include_inactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool include_inactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, include_inactive);
    return out;
  }
  // Searches this object and its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Deferred destruction: the object (with its subtree) or component goes at the end of the frame.
  static void Destroy(GameObject* object);
  static void Destroy(Component* component);

 private:
  friend class Scene;
  friend class Component;

  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool include_inactive) const {
    if (!include_inactive && !active_in_hierarchy_) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (const auto& child : children_) child->CollectInChildren(out, include_inactive);
  }

  void AttachComponent(std::unique_ptr<Component> component);
  void RefreshActiveInHierarchy();
  void MarkDestroying();
  // Runs OnDisable/OnDestroy for the subtree; the caller then frees it.
  void Teardown();
  std::unique_ptr<GameObject> DetachFromParent();
  void RemoveDestroyedComponents();

  Scene& scene_;
  std::string name_;
  std::string tag_;
  bool active_self_ = true;
  bool active_in_hierarchy_ = false;
  bool destroying_ = false;
  RectTransform transform_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
