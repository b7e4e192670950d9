#pragma once

#include "engine/base/Math.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace engine {

// Clips the object's children to its rect: to the output-pixel box around the rect's corners, so
// a rotated mask clips to its bounding box. The object's own graphics draw unclipped by it, and
// only when showMaskGraphic is set.
class Mask : public Component {
 public:
  bool showMaskGraphic() const { return show_mask_graphic_; }
  void SetShowMaskGraphic(bool show) { show_mask_graphic_ = show; }

  // The clip rectangle for children, given the object's local-to-output-pixels matrix.
  PixelRect ClipRect(const Affine2& local_to_screen) const;

 private:
  bool show_mask_graphic_ = true;
};

}  // namespace engine
