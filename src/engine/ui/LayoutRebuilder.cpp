/*
 * Walks an object subtree once per axis and has the enabled fitters and groups on each object set
 * their sizes. Nested controllers may each ask for a rebuild in the same frame, so RebuildIfRoot
 * lets just one of them start the walk, and that walk covers the others.
 */
#include "engine/ui/LayoutRebuilder.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

namespace {

bool IsController(const Component& c) {
  return c.isActiveAndEnabled() &&
         (dynamic_cast<const LayoutGroup*>(&c) || dynamic_cast<const ContentSizeFitter*>(&c));
}

bool HasController(const GameObject& object) {
  for (const auto& c : object.components())
    if (IsController(*c)) return true;
  return false;
}

// The first controller on the object, or nullptr.
const Component* FirstController(const GameObject& object) {
  for (const auto& c : object.components())
    if (IsController(*c)) return c.get();
  return nullptr;
}

// An object is finished before its children, so a nested group divides a rect that its parent has
// already sized. An inactive object ends the walk for its whole subtree.
void ApplyControllers(GameObject& object, Axis axis) {
  if (!object.activeInHierarchy()) return;
  for (ContentSizeFitter* fitter : object.GetComponents<ContentSizeFitter>())
    if (fitter->isActiveAndEnabled()) fitter->SetLayout(axis);
  for (LayoutGroup* group : object.GetComponents<LayoutGroup>())
    if (group->isActiveAndEnabled()) group->SetLayout(axis);
  for (size_t i = 0; i < object.childCount(); ++i) ApplyControllers(*object.GetChild(i), axis);
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  ApplyControllers(root.gameObject(), Axis::kHorizontal);
  ApplyControllers(root.gameObject(), Axis::kVertical);
}

void LayoutRebuilder::RebuildIfRoot(Component& controller) {
  GameObject& object = controller.gameObject();
  // FirstController skips disabled controllers, so a disabled caller never matches.
  if (FirstController(object) != &controller) return;
  for (const GameObject* o = object.parent(); o; o = o->parent())
    if (HasController(*o)) return;
  ForceRebuildLayoutImmediate(object.transform());
}

}  // namespace engine
