#pragma once

#include <string_view>

#include "engine/base/Math.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A plain-colour rectangle over the object's rect with a rectangular hole cut out of it: the dim
// overlay that leaves one target on the screen uncovered. The hole is set by name, through the
// parameters a cut-out shader takes: "_Center" (a vector: the hole's centre in the object's local
// space), "_Width" and "_Height" (half the hole's extent along each axis). A point in the hole
// does not hit the image, so whatever lies under or over the hole takes it.
class RectHoleImage : public Graphic {
 public:
  // Unknown names are logged and change nothing.
  void SetVector(std::string_view name, Vec2 value);
  void SetFloat(std::string_view name, float value);

  // The hole in local space (empty until a width and height are set).
  Rect hole() const;

  void Populate(DrawList& out, const DrawContext& ctx) override;
  bool IsRaycastHit(Vec2 local_point) const override;

 private:
  Vec2 center_{};
  float half_width_ = 0.f;
  float half_height_ = 0.f;
};

}  // namespace engine
