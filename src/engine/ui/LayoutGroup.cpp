/*
 * Measures and places the children of a layout group, one axis at a time. CalculateSizes totals
 * the children's sizes along the main axis and takes the largest across it; SetLayout then gives
 * each child a cell and hands its position to PlaceChild. Both rely on LayoutChildren and
 * ChildSizes, so measuring and placing agree on which children count and how big they are.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

namespace {

Vec2 WithAxis(Vec2 v, Axis axis, float value) {
  if (axis == Axis::kHorizontal)
    v.x = value;
  else
    v.y = value;
  return v;
}

}  // namespace

std::vector<GameObject*> LayoutGroup::LayoutChildren() const {
  std::vector<GameObject*> children;
  for (const auto& child : gameObject().children())
    if (child->activeInHierarchy() && !LayoutUtility::IgnoresLayout(*child))
      children.push_back(child.get());
  if (reverse_arrangement_) std::reverse(children.begin(), children.end());
  return children;
}

// An uncontrolled child reports its current size as both minimum and preferred, so it is never
// squeezed. Forced expansion raises the flexible share to at least 1.
LayoutSizes LayoutGroup::ChildSizes(const GameObject& child, Axis axis) const {
  LayoutSizes sizes;
  if (childControlSize(axis)) {
    sizes = LayoutUtility::GetSizes(child.transform(), axis);
  } else {
    sizes.min = sizes.preferred = LayoutUtility::Along(child.transform().size(), axis);
  }
  if (childForceExpand(axis)) sizes.flexible = std::max(sizes.flexible, 1.f);
  return sizes;
}

float LayoutGroup::PaddingSum(Axis axis) const {
  return axis == Axis::kHorizontal ? padding_.left + padding_.right
                                   : padding_.top + padding_.bottom;
}

float LayoutGroup::PaddingStart(Axis axis) const {
  return axis == Axis::kHorizontal ? padding_.left : padding_.top;
}

// Relies on ChildAlignment running row by row, three to a row, from upper left. Value 5 gives 5 %
// 3 = 2, so 1 (right), and 5 / 3 = 1, so 0.5 (middle).
float LayoutGroup::AlignmentOnAxis(Axis axis) const {
  int value = static_cast<int>(child_alignment_);
  int step = axis == Axis::kHorizontal ? value % 3 : value / 3;
  return step * 0.5f;
}

// Without children the result is the padding alone. Spacing is added between children, not before
// the first.
LayoutSizes LayoutGroup::CalculateSizes(Axis axis) const {
  float padding = PaddingSum(axis);
  LayoutSizes total{padding, padding, 0.f};
  std::vector<GameObject*> children = LayoutChildren();
  bool along_main = axis == mainAxis();
  for (size_t i = 0; i < children.size(); ++i) {
    LayoutSizes child = ChildSizes(*children[i], axis);
    if (along_main) {
      float gap = i == 0 ? 0.f : spacing_;
      total.min += child.min + gap;
      total.preferred += child.preferred + gap;
      total.flexible += child.flexible;
    } else {
      total.min = std::max(total.min, child.min + padding);
      total.preferred = std::max(total.preferred, child.preferred + padding);
      total.flexible = std::max(total.flexible, child.flexible);
    }
  }
  // A child's minimum may exceed its preferred size, and SetMainAxis needs preferred >= min to
  // interpolate.
  total.preferred = std::max(total.preferred, total.min);
  return total;
}

float LayoutGroup::StartOffset(Axis axis, float content_size) const {
  float available = LayoutUtility::Along(transform().size(), axis);
  float surplus = available - (content_size + PaddingSum(axis));
  return PaddingStart(axis) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetLayout(Axis axis) {
  if (axis == mainAxis())
    SetMainAxis(axis);
  else
    SetCrossAxis(axis);
}

void LayoutGroup::SetMainAxis(Axis axis) {
  float size = LayoutUtility::Along(transform().size(), axis);
  LayoutSizes total = CalculateSizes(axis);
  float position = PaddingStart(axis);
  float flexible_unit = 0.f;
  // Example: size 300, padding 10 per side, spacing 5 and two children preferring 100 give 225 and
  // a surplus of 75. Flexible shares 1 and 2 yield cells of 125 and 150, at 10 and 140. With no
  // flexible share, centring starts the row at 10 + 37.5.
  float surplus = size - total.preferred;
  if (surplus > 0.f) {
    if (total.flexible == 0.f)
      position = StartOffset(axis, total.preferred - PaddingSum(axis));
    else
      flexible_unit = surplus / total.flexible;
  }
  float min_to_preferred = 0.f;
  // Too little room shrinks all cells by the same fraction: min 120, preferred 220 and size 170
  // give 0.5. The test avoids dividing by zero.
  if (total.min != total.preferred)
    min_to_preferred = Clamp01((size - total.min) / (total.preferred - total.min));
  float alignment = AlignmentOnAxis(axis);
  for (GameObject* child : LayoutChildren()) {
    LayoutSizes sizes = ChildSizes(*child, axis);
    float cell =
        Lerp(sizes.min, sizes.preferred, min_to_preferred) + sizes.flexible * flexible_unit;
    if (childControlSize(axis)) {
      PlaceChild(*child, axis, position, cell);
    } else {
      // The child keeps its size and is aligned within its cell: 50 in a cell of 80, centred,
      // moves by 15.
      float own = LayoutUtility::Along(child->transform().size(), axis);
      PlaceChild(*child, axis, position + (cell - own) * alignment, own);
    }
    position += cell + spacing_;
  }
}

void LayoutGroup::SetCrossAxis(Axis axis) {
  float size = LayoutUtility::Along(transform().size(), axis);
  float inner = size - PaddingSum(axis);
  float alignment = AlignmentOnAxis(axis);
  for (GameObject* child : LayoutChildren()) {
    LayoutSizes sizes = ChildSizes(*child, axis);
    // A flexible child may fill the inner width, others stop at their preferred size; the minimum
    // wins even if it overflows the padding.
    float upper = sizes.flexible > 0.f ? size : sizes.preferred;
    float cell = std::max(sizes.min, std::min(inner, upper));
    float start = StartOffset(axis, cell);
    if (childControlSize(axis)) {
      PlaceChild(*child, axis, start, cell);
    } else {
      float own = LayoutUtility::Along(child->transform().size(), axis);
      PlaceChild(*child, axis, start + (cell - own) * alignment, own);
    }
  }
}

void LayoutGroup::PlaceChild(GameObject& child, Axis axis, float position, float size) const {
  RectTransform& t = child.transform();
  // Both anchors go to the left or top edge, so that sizeDelta is the size itself. WithAxis leaves
  // the other axis alone.
  float anchor = axis == Axis::kHorizontal ? 0.f : 1.f;
  t.SetAnchors(WithAxis(t.anchorMin(), axis, anchor), WithAxis(t.anchorMax(), axis, anchor));
  t.SetSizeDelta(WithAxis(t.sizeDelta(), axis, size));
  float pivot = LayoutUtility::Along(t.pivot(), axis);
  // Positions count down from the top while y grows upwards, hence the minus signs. Position 10,
  // size 40 and pivot 0.5 give 30 horizontally and -30 vertically.
  float anchored =
      axis == Axis::kHorizontal ? position + size * pivot : -position - size * (1.f - pivot);
  t.SetAnchoredPosition(WithAxis(t.anchoredPosition(), axis, anchored));
}

void LayoutGroup::ForceRebuild() {
  LayoutRebuilder::ForceRebuildLayoutImmediate(transform());
}

void LayoutGroup::LateUpdate(float) {
  LayoutRebuilder::RebuildIfRoot(*this);
}

}  // namespace engine
