#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class DrawList;

// Where a graphic draws: its local space mapped to output pixels, and the alpha of the canvas
// groups above it.
struct DrawContext {
  Affine2 local_to_screen;
  float alpha = 1.f;
};

// A visible UI element. The canvas renderer asks every active graphic to add its triangles to the
// frame's draw list; the event system asks raycast targets whether a point hits them.
class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }
  bool raycastTarget() const { return raycast_target_; }
  void SetRaycastTarget(bool v) { raycast_target_ = v; }

  virtual void Populate(DrawList& out, const DrawContext& ctx) = 0;
  // `local_point` is in the object's local space; the default is its rect.
  virtual bool IsRaycastHit(Vec2 local_point) const;

 private:
  Color color_ = Color::White();
  bool raycast_target_ = true;
};

}  // namespace engine
