/*
 * Combines an object's components into one set of layout sizes for an axis. Groups, texts and
 * images are merged by maximum, then LayoutElement values replace the result. Nothing is stored,
 * so each call computes the sizes again.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// Each field is compared on its own, so the result can mix sources: {10, 50, 0} and {0, 80, 1}
// give {10, 80, 1}.
void Merge(LayoutSizes& into, const LayoutSizes& from) {
  into.min = std::max(into.min, from.min);
  into.preferred = std::max(into.preferred, from.preferred);
  into.flexible = std::max(into.flexible, from.flexible);
}

// A negative value leaves the size alone, while zero is a real override that can shrink it.
void ApplyOverrides(LayoutSizes& sizes, const LayoutElement& element, Axis axis) {
  if (element.minSize(axis) >= 0.f) sizes.min = element.minSize(axis);
  if (element.preferredSize(axis) >= 0.f) sizes.preferred = element.preferredSize(axis);
  if (element.flexibleSize(axis) >= 0.f) sizes.flexible = element.flexibleSize(axis);
}

}  // namespace

LayoutSizes LayoutUtility::GetSizes(const RectTransform& rect, Axis axis) {
  const GameObject& object = rect.gameObject();
  LayoutSizes sizes;
  for (LayoutGroup* group : object.GetComponents<LayoutGroup>())
    if (group->isActiveAndEnabled()) Merge(sizes, group->CalculateSizes(axis));
  for (Text* text : object.GetComponents<Text>())
    if (text->isActiveAndEnabled())
      Merge(
          sizes,
          {0.f, axis == Axis::kHorizontal ? text->preferredWidth() : text->preferredHeight(), 0.f});
  for (Image* image : object.GetComponents<Image>())
    if (image->isActiveAndEnabled() && image->sprite())
      Merge(sizes, {0.f, Along(image->sprite()->size(), axis), 0.f});
  // Has to follow the merges, or a maximum could undo an override. Among several elements, the
  // last non-negative value wins for each field.
  for (LayoutElement* element : object.GetComponents<LayoutElement>())
    if (element->isActiveAndEnabled()) ApplyOverrides(sizes, *element, axis);
  // An overridden min of 100 with a preferred of 40 gives a preferred of 100.
  sizes.preferred = std::max(sizes.preferred, sizes.min);
  return sizes;
}

bool LayoutUtility::IgnoresLayout(const GameObject& object) {
  for (LayoutElement* element : object.GetComponents<LayoutElement>())
    if (element->isActiveAndEnabled() && element->ignoreLayout()) return true;
  return false;
}

}  // namespace engine
