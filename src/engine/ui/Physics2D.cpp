/*
 * Finds the objects under a world point by walking the active scene tree from the last root to the
 * first. A callback sees each visited object and decides whether the walk goes on. The single
 * query stops at its first match, while the other collects matches to the end.
 */
#include "engine/ui/Physics2D.h"

#include "engine/scene/Scene.h"
#include "engine/ui/BoxCollider2D.h"

namespace engine {

namespace {

// An empty tag accepts every object, and one containing collider is enough.
bool HasContainingCollider(const GameObject& object, Vec2 world_point, std::string_view tag) {
  if (!tag.empty() && !object.CompareTag(tag)) return false;
  for (BoxCollider2D* collider : object.GetComponents<BoxCollider2D>())
    if (collider->isActiveAndEnabled() && collider->ContainsWorld(world_point)) return true;
  return false;
}

// Visits the subtree in reverse tree order (last drawn first); stops when `visit` returns false.
template <class Visit>
bool VisitTopMostFirst(GameObject& object, Visit& visit) {
  // True means carry on, so an inactive object hides its own subtree without ending the search
  // among its siblings.
  if (!object.activeInHierarchy()) return true;
  const auto& children = object.children();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if (!VisitTopMostFirst(**it, visit)) return false;
  // The object comes after its children because they are drawn over it.
  return visit(object);
}

template <class Visit>
void VisitSceneTopMostFirst(const Scene& scene, Visit visit) {
  const auto& roots = scene.roots();
  for (auto it = roots.rbegin(); it != roots.rend(); ++it)
    if (!VisitTopMostFirst(**it, visit)) return;
}

}  // namespace

GameObject* Physics2D::OverlapPoint(Scene& scene, Vec2 world_point, std::string_view tag) {
  GameObject* found = nullptr;
  VisitSceneTopMostFirst(scene, [&](GameObject& object) {
    if (!HasContainingCollider(object, world_point, tag)) return true;
    found = &object;
    // False passes up through every level of the recursion and ends the walk over the roots too.
    return false;
  });
  return found;
}

std::vector<GameObject*> Physics2D::OverlapPointAll(Scene& scene, Vec2 world_point,
                                                    std::string_view tag) {
  std::vector<GameObject*> found;
  VisitSceneTopMostFirst(scene, [&](GameObject& object) {
    if (HasContainingCollider(object, world_point, tag)) found.push_back(&object);
    return true;
  });
  return found;
}

}  // namespace engine
