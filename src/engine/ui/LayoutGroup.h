#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

class GameObject;

struct LayoutPadding {
  float left = 0.f;
  float right = 0.f;
  float top = 0.f;
  float bottom = 0.f;
};

enum class ChildAlignment {
  kUpperLeft,
  kUpperCenter,
  kUpperRight,
  kMiddleLeft,
  kMiddleCenter,
  kMiddleRight,
  kLowerLeft,
  kLowerCenter,
  kLowerRight,
};

// Arranges the active children (those not ignoring layout) in a row or a column inside the
// object's rect minus the padding, `spacing` apart, in sibling order (or reversed).
//
// Along each axis a child either keeps its own size (the default) or, with childControl, gets a
// size between its min and preferred size plus a share of the remaining space by its flexible
// size; childForceExpand makes every child's flexible size at least 1, so the children's cells
// fill the row. Whatever space is left over places the children by childAlignment.
//
// The children's anchors are set to the parent's top-left corner on the axes that are laid out.
// Layout runs in LateUpdate (see LayoutRebuilder).
class LayoutGroup : public Component {
 public:
  const LayoutPadding& padding() const { return padding_; }
  void SetPadding(const LayoutPadding& padding) { padding_ = padding; }
  float spacing() const { return spacing_; }
  void SetSpacing(float spacing) { spacing_ = spacing; }
  ChildAlignment childAlignment() const { return child_alignment_; }
  void SetChildAlignment(ChildAlignment alignment) { child_alignment_ = alignment; }
  bool childControlSize(Axis axis) const { return child_control_[LayoutUtility::Index(axis)]; }
  void SetChildControlSize(Axis axis, bool control) {
    child_control_[LayoutUtility::Index(axis)] = control;
  }
  bool childForceExpand(Axis axis) const { return child_expand_[LayoutUtility::Index(axis)]; }
  void SetChildForceExpand(Axis axis, bool expand) {
    child_expand_[LayoutUtility::Index(axis)] = expand;
  }
  bool reverseArrangement() const { return reverse_arrangement_; }
  void SetReverseArrangement(bool reverse) { reverse_arrangement_ = reverse; }

  // The axis the children follow one another on.
  virtual Axis mainAxis() const = 0;

  // The group's own sizes: its children's plus padding and spacing.
  LayoutSizes CalculateSizes(Axis axis) const;
  // Places and sizes the children along one axis.
  void SetLayout(Axis axis);
  // Lays out this group's subtree now.
  void ForceRebuild();

 protected:
  void LateUpdate(float dt) override;

 private:
  std::vector<GameObject*> LayoutChildren() const;
  LayoutSizes ChildSizes(const GameObject& child, Axis axis) const;
  float PaddingSum(Axis axis) const;
  float PaddingStart(Axis axis) const;
  float AlignmentOnAxis(Axis axis) const;
  // Offset from the start edge where content of this size (padding excluded) begins.
  float StartOffset(Axis axis, float content_size) const;
  void SetMainAxis(Axis axis);
  void SetCrossAxis(Axis axis);
  // Places a child `position` from the start edge (left, or top) with the given size.
  void PlaceChild(GameObject& child, Axis axis, float position, float size) const;

  LayoutPadding padding_;
  float spacing_ = 0.f;
  ChildAlignment child_alignment_ = ChildAlignment::kUpperLeft;
  std::array<bool, 2> child_control_{false, false};
  std::array<bool, 2> child_expand_{false, false};
  bool reverse_arrangement_ = false;
};

}  // namespace engine
