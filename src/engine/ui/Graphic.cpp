/*
 * By default, a graphic is hit anywhere inside its object's rect.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"

namespace engine {

bool Graphic::IsRaycastHit(Vec2 local_point) const {
  return gameObject().transform().rect().Contains(local_point);
}

}  // namespace engine
