#pragma once

#include "engine/scene/RectTransform.h"

namespace engine {

class GameObject;

// The three sizes a layout distributes space by along one axis.
struct LayoutSizes {
  float min = 0.f;
  float preferred = 0.f;
  float flexible = 0.f;
};

// Reads the layout sizes of an object from its components: a layout group's children, a text's
// preferred size, an image's sprite size, and LayoutElement overrides on top. Preferred is never
// below min.
class LayoutUtility {
 public:
  static LayoutSizes GetSizes(const RectTransform& rect, Axis axis);
  static float GetMinSize(const RectTransform& rect, Axis axis) { return GetSizes(rect, axis).min; }
  static float GetPreferredSize(const RectTransform& rect, Axis axis) {
    return GetSizes(rect, axis).preferred;
  }
  static float GetFlexibleSize(const RectTransform& rect, Axis axis) {
    return GetSizes(rect, axis).flexible;
  }
  // Whether a parent layout group leaves the object out.
  static bool IgnoresLayout(const GameObject& object);
  // 0 for the horizontal axis, 1 for the vertical one.
  static int Index(Axis axis) { return axis == Axis::kHorizontal ? 0 : 1; }
  static float Along(Vec2 v, Axis axis) { return axis == Axis::kHorizontal ? v.x : v.y; }
};

}  // namespace engine
