#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"

namespace engine {

// Overrides the sizes a layout group reads from an object. A negative value (the default) leaves
// that size to the object's other components. With ignoreLayout the parent group skips the object.
class LayoutElement : public Component {
 public:
  static constexpr float kUnset = -1.f;

  float minSize(Axis axis) const { return min_[Index(axis)]; }
  void SetMinSize(Axis axis, float size) { min_[Index(axis)] = size; }
  float preferredSize(Axis axis) const { return preferred_[Index(axis)]; }
  void SetPreferredSize(Axis axis, float size) { preferred_[Index(axis)] = size; }
  // Share of the space left once every child has its preferred size.
  float flexibleSize(Axis axis) const { return flexible_[Index(axis)]; }
  void SetFlexibleSize(Axis axis, float size) { flexible_[Index(axis)] = size; }

  bool ignoreLayout() const { return ignore_layout_; }
  void SetIgnoreLayout(bool ignore) { ignore_layout_ = ignore; }

 private:
  static int Index(Axis axis) { return axis == Axis::kHorizontal ? 0 : 1; }

  std::array<float, 2> min_{kUnset, kUnset};
  std::array<float, 2> preferred_{kUnset, kUnset};
  std::array<float, 2> flexible_{kUnset, kUnset};
  bool ignore_layout_ = false;
};

}  // namespace engine
