/*
 * Resizes an object to its own min or preferred layout size, one axis per SetLayout call, while
 * LateUpdate hands the component to LayoutRebuilder.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void ContentSizeFitter::SetLayout(Axis axis) {
  FitMode mode = axis == Axis::kHorizontal ? horizontal_fit_ : vertical_fit_;
  // An unconstrained axis keeps the size it has.
  if (mode == FitMode::kUnconstrained) return;
  LayoutSizes sizes = LayoutUtility::GetSizes(transform(), axis);
  transform().SetSizeWithCurrentAnchors(axis,
                                        mode == FitMode::kMinSize ? sizes.min : sizes.preferred);
}

void ContentSizeFitter::LateUpdate(float) {
  LayoutRebuilder::RebuildIfRoot(*this);
}

}  // namespace engine
