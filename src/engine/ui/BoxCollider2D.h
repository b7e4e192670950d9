#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// A box in the object's local space (centred on `offset`, origin at the pivot) for point queries
// through Physics2D. It turns, scales and moves with the object.
class BoxCollider2D : public Component {
 public:
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size) { size_ = size; }
  Vec2 offset() const { return offset_; }
  void SetOffset(Vec2 offset) { offset_ = offset; }

  bool ContainsLocal(Vec2 local_point) const;
  bool ContainsWorld(Vec2 world_point) const;

 private:
  Vec2 size_{100.f, 100.f};
  Vec2 offset_{};
};

}  // namespace engine
