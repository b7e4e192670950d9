#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// The root of a UI tree. It lays out a reference-resolution canvas (1080 x 1920 by default)
// scaled so that the reference always fits inside the output: on outputs taller than the
// reference's aspect the canvas is `reference.x` units wide and taller than the reference, on
// wider ones it is `reference.y` units tall and wider; anchored elements take the spare space.
// Its object is scaled by 0.01, so world units are canvas units / 100.
class Canvas : public Component {
 public:
  static constexpr float kWorldUnitsPerCanvasUnit = 0.01f;

  Vec2 referenceResolution() const { return reference_; }
  void SetReferenceResolution(Vec2 r) { reference_ = r; }
  int sortingOrder() const { return sorting_order_; }
  void SetSortingOrder(int order) { sorting_order_ = order; }

  // Sizes the canvas for an output of this many pixels; nothing changes for an empty output.
  void FitToScreen(int pixel_width, int pixel_height);
  // Output pixels per canvas unit.
  float scaleFactor() const { return scale_factor_; }
  Vec2 screenSize() const { return screen_size_; }

  // Canvas-local space (origin at the centre, y up) to output pixels (origin top-left, y down).
  Affine2 CanvasToScreen() const;
  Vec2 ScreenToCanvas(Vec2 pixel) const { return CanvasToScreen().Inverse().Apply(pixel); }
  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ScreenToWorld(Vec2 pixel) const;

 protected:
  void Awake() override;

 private:
  Vec2 reference_{1080.f, 1920.f};
  Vec2 screen_size_{540.f, 960.f};
  float scale_factor_ = 0.5f;
  int sorting_order_ = 0;
};

}  // namespace engine
