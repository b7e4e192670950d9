#pragma once

namespace engine {

class Component;
class RectTransform;

// Runs the layout controllers (ContentSizeFitter, then LayoutGroup, on each object from the top
// down) of a subtree: first every horizontal size and position, then the vertical ones, since
// heights (of wrapped text) may depend on widths.
class LayoutRebuilder {
 public:
  static void ForceRebuildLayoutImmediate(RectTransform& root);
  // What a controller does in LateUpdate: rebuilds its subtree unless a controller above it, or
  // an earlier one on the same object, does.
  static void RebuildIfRoot(Component& controller);
};

}  // namespace engine
