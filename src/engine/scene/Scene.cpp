/*
 * Keeps the object tree and drives its components by flattening the active part into a list,
 * parents before children and siblings in order. Update gathers that list, runs outstanding
 * starts, then updates; LateUpdate reuses the list unless the hierarchy was marked changed
 * meanwhile. The list holds raw pointers, so FlushDestroyed, which empties the queues of destroyed
 * objects and components, must run between passes and not inside one.
 */
#include "engine/scene/Scene.h"

namespace engine {

// Clearing in the destructor body means teardown handlers run while the scene's members still
// exist.
Scene::~Scene() {
  Clear();
}

GameObject* Scene::CreateObject(std::string name, GameObject* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* raw = object.get();
  raw->parent_ = parent;
  SiblingsOf(parent).push_back(std::move(object));
  MarkHierarchyChanged();
  raw->RefreshActiveInHierarchy();
  return raw;
}

std::vector<std::unique_ptr<GameObject>>& Scene::SiblingsOf(GameObject* parent) {
  return parent ? parent->children_ : roots_;
}

// Root names may repeat, so a failed search below one root goes on to the next of that name. For
// "a/b/c" the root name is "a" and "b/c" is searched below it.
GameObject* Scene::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view root_name = path.substr(0, slash);
  for (const auto& root : roots_) {
    if (root->name() != root_name) continue;
    if (slash == std::string_view::npos) return root.get();
    if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

void Scene::CollectActiveComponents(std::vector<Component*>& out) const {
  out.clear();
  std::vector<const GameObject*>& stack = walk_stack_;
  stack.clear();
  // Pushed in reverse because the stack pops the last entry first; this restores sibling order.
  for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    const GameObject* o = stack.back();
    stack.pop_back();
    // The children are not pushed either, so an inactive object hides its whole subtree.
    if (!o->activeInHierarchy()) continue;
    for (const auto& c : o->components()) out.push_back(c.get());
    for (auto it = o->children().rbegin(); it != o->children().rend(); ++it)
      stack.push_back(it->get());
  }
}

// Most frames only move things, so the last walk's list is used again until the tree changes.
void Scene::GatherFrameComponents() {
  if (!hierarchy_changed_) return;
  CollectActiveComponents(frame_components_);
  hierarchy_changed_ = false;
}

// Destruction is deferred to the end of the frame, so the pointers gathered at the start of a
// pass stay valid for the whole pass; each is re-checked before it runs.
void Scene::Update(float dt) {
  StartPending();  // also gathers this frame's components
  // A component added during this pass is not in the list. LateUpdate may gather it in the same
  // frame, but started_ holds it back until it has started.
  for (Component* c : frame_components_)
    if (c->started_ && c->isActiveAndEnabled()) c->Update(dt);
}

void Scene::StartPending() {
  GatherFrameComponents();
  for (Component* c : frame_components_) c->RunStartIfNeeded();
}

void Scene::LateUpdate(float dt) {
  GatherFrameComponents();
  for (Component* c : frame_components_)
    if (c->started_ && c->isActiveAndEnabled()) c->LateUpdate(dt);
}

template <class F>
void Scene::ForEachActiveComponent(F&& f) {
  // A local list, so a broadcast sent from inside a frame pass does not rewrite the list that pass
  // is iterating.
  std::vector<Component*> components;
  CollectActiveComponents(components);
  for (Component* c : components)
    if (c->isActiveAndEnabled()) f(*c);
}

void Scene::BroadcastFocus(bool has_focus) {
  ForEachActiveComponent([&](Component& c) { c.OnApplicationFocus(has_focus); });
}

void Scene::BroadcastPause(bool paused) {
  ForEachActiveComponent([&](Component& c) { c.OnApplicationPause(paused); });
}

void Scene::BroadcastQuit() {
  ForEachActiveComponent([](Component& c) { c.OnApplicationQuit(); });
}

void Scene::FlushDestroyed() {
  // Teardown handlers may destroy more; loop until nothing is pending.
  while (!pending_objects_.empty() || !pending_components_.empty()) {
    // Moved out first, because handlers may queue more while this batch is iterated; the outer
    // loop takes those up.
    auto components = std::move(pending_components_);
    pending_components_.clear();
    for (auto& weak : components)
      if (Component* c = weak.Get()) c->gameObject().RemoveDestroyedComponents();
    auto objects = std::move(pending_objects_);
    pending_objects_.clear();
    for (auto& weak : objects)
      if (GameObject* o = weak.Get()) o->Teardown();
    // Detaching waits until the whole batch is torn down. Get is asked again, so an object freed
    // in the meantime is passed over.
    for (auto& weak : objects)
      if (GameObject* o = weak.Get()) o->DetachFromParent();
  }
}

void Scene::Clear() {
  for (auto& root : roots_) GameObject::Destroy(root.get());
  FlushDestroyed();
}

}  // namespace engine
