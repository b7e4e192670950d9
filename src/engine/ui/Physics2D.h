#pragma once

#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class GameObject;
class Scene;

// Point queries against the scene's active, enabled BoxCollider2D components. Later objects in
// tree order (drawn on top) come first.
class Physics2D {
 public:
  // The top-most object whose collider contains the world point, optionally only objects with
  // the tag; nullptr when none does.
  static GameObject* OverlapPoint(Scene& scene, Vec2 world_point, std::string_view tag = "");
  // Every such object, top-most first (an object with several containing colliders once).
  static std::vector<GameObject*> OverlapPointAll(Scene& scene, Vec2 world_point,
                                                  std::string_view tag = "");
};

}  // namespace engine
