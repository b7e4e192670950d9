#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"

namespace engine {

// Sizes its own object to the object's min or preferred layout size (from a layout group, a
// text, an image or a LayoutElement on it), per axis. Runs with the layout in LateUpdate.
class ContentSizeFitter : public Component {
 public:
  enum class FitMode { kUnconstrained, kMinSize, kPreferredSize };

  FitMode horizontalFit() const { return horizontal_fit_; }
  void SetHorizontalFit(FitMode mode) { horizontal_fit_ = mode; }
  FitMode verticalFit() const { return vertical_fit_; }
  void SetVerticalFit(FitMode mode) { vertical_fit_ = mode; }

  void SetLayout(Axis axis);

 protected:
  void LateUpdate(float dt) override;

 private:
  FitMode horizontal_fit_ = FitMode::kUnconstrained;
  FitMode vertical_fit_ = FitMode::kUnconstrained;
};

}  // namespace engine
