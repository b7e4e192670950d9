/*
 * Tests points against a box, edges included, taking world points into local space first.
 */
#include "engine/ui/BoxCollider2D.h"

#include <cmath>

#include "engine/scene/GameObject.h"

namespace engine {

bool BoxCollider2D::ContainsLocal(Vec2 local_point) const {
  Vec2 d = local_point - offset_;
  return std::abs(d.x) <= std::abs(size_.x) * 0.5f && std::abs(d.y) <= std::abs(size_.y) * 0.5f;
}

bool BoxCollider2D::ContainsWorld(Vec2 world_point) const {
  Affine2 to_world = transform().localToWorldMatrix();
  // A zero scale on either axis flattens the box and leaves no inverse to apply.
  if (to_world.Determinant() == 0.f) return false;
  return ContainsLocal(to_world.Inverse().Apply(world_point));
}

}  // namespace engine
