#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// Settings shared by an object and everything below it: an alpha multiplied into their drawing,
// whether they take input (interactable) and whether they can be hit by raycasts at all. With
// ignoreParentGroups the groups above this one stop applying here.
class CanvasGroup : public Component {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  bool blocksRaycasts() const { return blocks_raycasts_; }
  void SetBlocksRaycasts(bool blocks) { blocks_raycasts_ = blocks; }
  bool ignoreParentGroups() const { return ignore_parent_groups_; }
  void SetIgnoreParentGroups(bool ignore) { ignore_parent_groups_ = ignore; }

 private:
  float alpha_ = 1.f;
  bool interactable_ = true;
  bool blocks_raycasts_ = true;
  bool ignore_parent_groups_ = false;
};

}  // namespace engine
