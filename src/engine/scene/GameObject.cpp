/*
 * Keeps the scene tree: each object is owned by its sibling list, and its effective active state
 * is cached and pushed down from parent to child. Changes to the tree or to the component list are
 * reported to the scene through MarkHierarchyChanged. Destroying an object is split in two:
 * Destroy marks and queues it, and Teardown later runs the callbacks before it is freed.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() {
  // Children go before components, while the name and transform still exist. By default the
  // members would go in reverse order of declaration, components first.
  children_.clear();
  components_.clear();
}

void GameObject::SetActive(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
  // Reads the parent's cached value, so a parent has to be updated before its children, as the
  // loop at the end does.
  bool now = active_self_ && (parent_ ? parent_->active_in_hierarchy_ : true);
  if (now == active_in_hierarchy_) return;
  active_in_hierarchy_ = now;
  scene_.MarkHierarchyChanged();
  // Handlers may add or remove components and children: walk by index and re-check bounds.
  for (size_t i = 0; i < components_.size(); ++i) {
    if (now)
      components_[i]->Activate();
    else
      components_[i]->Deactivate();
    // A handler switched the object back, and that nested call has already brought components and
    // children up to date.
    if (active_in_hierarchy_ != now) return;
  }
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActiveInHierarchy();
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  component->game_object_ = this;
  Component* raw = component.get();
  // Stored before it is activated, so that Awake can already find the component on its object.
  components_.push_back(std::move(component));
  scene_.MarkHierarchyChanged();
  if (active_in_hierarchy_) raw->Activate();
}

void GameObject::SetParent(GameObject* parent, bool world_position_stays) {
  // Moving an object under itself or a descendant would make a loop in which the objects own each
  // other.
  if (parent == parent_ || parent == this || (parent && parent->IsDescendantOf(this))) return;
  // Taken while the old parent still applies, since the matrix depends on it.
  Affine2 world = transform_.localToWorldMatrix();
  std::unique_ptr<GameObject> self = DetachFromParent();
  parent_ = parent;
  scene_.SiblingsOf(parent).push_back(std::move(self));
  scene_.MarkHierarchyChanged();
  if (world_position_stays) {
    // Expresses the old world matrix in the new parent's space: with an unrotated, unscaled parent
    // at x = 100, an object at 130 gets local x = 30.
    Affine2 local = (parent ? parent->transform_.worldToLocalMatrix() : Affine2{}) * world;
    transform_.SetLocalRotation(local.RotationDegrees());
    transform_.SetLocalScale(local.AxisScale());
    transform_.SetLocalPosition({local.tx, local.ty});
  }
  RefreshActiveInHierarchy();
}

// Hands ownership to the caller, so dropping the result destroys the object. parent_ keeps its old
// value until the caller changes it.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
  auto& siblings = scene_.SiblingsOf(parent_);
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const auto& p) { return p.get() == this; });
  std::unique_ptr<GameObject> self = std::move(*it);
  siblings.erase(it);
  scene_.MarkHierarchyChanged();
  return self;
}

GameObject* GameObject::CreateChild(std::string name) {
  return scene_.CreateObject(std::move(name), this);
}

GameObject* GameObject::GetChild(size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

int GameObject::GetSiblingIndex() const {
  const auto& siblings = scene_.SiblingsOf(parent_);
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& siblings = scene_.SiblingsOf(parent_);
  int current = GetSiblingIndex();
  // The target is the position after removal: in A B C D, moving A to 2 gives B C A D.
  int target = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (current == target) return;
  auto self = std::move(siblings[current]);
  siblings.erase(siblings.begin() + current);
  siblings.insert(siblings.begin() + target, std::move(self));
  scene_.MarkHierarchyChanged();
}

void GameObject::SetAsLastSibling() {
  SetSiblingIndex(static_cast<int>(scene_.SiblingsOf(parent_).size()) - 1);
}

GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* node = this;
  while (!path.empty() && node) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty parts are skipped, so "/a//b" means "a/b", and an empty path returns this object.
    if (part.empty()) continue;
    // There is no backtracking: if the first child named "a" has no "b", "a/b" fails even when a
    // second "a" has one.
    const GameObject* next = nullptr;
    for (const auto& child : node->children_)
      if (child->name_ == part) {
        next = child.get();
        break;
      }
    node = next;
  }
  return const_cast<GameObject*>(node);
}

std::string GameObject::Path() const {
  return parent_ ? parent_->Path() + "/" + name_ : name_;
}

bool GameObject::IsDescendantOf(const GameObject* ancestor) const {
  for (const GameObject* o = parent_; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

void GameObject::Destroy(GameObject* object) {
  if (!object || object->destroying_) return;
  // Marks the whole subtree at once, so a later Destroy on a descendant does nothing: it goes with
  // this object.
  object->MarkDestroying();
  object->scene_.pending_objects_.emplace_back(object);
}

void GameObject::Destroy(Component* component) {
  if (!component || component->destroying_) return;
  // Unlike an object, a component gets its OnDisable and OnDestroy right here; only the freeing
  // waits.
  component->gameObject().scene_.pending_components_.emplace_back(component);
  component->Teardown();
}

void GameObject::MarkDestroying() {
  destroying_ = true;
  for (auto& child : children_) child->MarkDestroying();
}

void GameObject::Teardown() {
  destroying_ = true;
  if (active_in_hierarchy_) {
    // Deactivating first sends OnDisable through the active subtree before any OnDestroy below
    // runs.
    active_self_ = false;
    RefreshActiveInHierarchy();
  }
  for (size_t i = 0; i < components_.size(); ++i)
    if (!components_[i]->destroying_) components_[i]->Teardown();
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->Teardown();
}

void GameObject::RemoveDestroyedComponents() {
  if (std::erase_if(components_, [](const auto& c) { return c->destroying_; }) > 0)
    scene_.MarkHierarchyChanged();
}

}  // namespace engine
