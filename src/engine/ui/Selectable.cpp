/*
 * Tints a target graphic from an interactable flag, the CanvasGroups on the object and its
 * ancestors, and two pointer flags. Pointer, enable, disable and per-frame calls all funnel into
 * RefreshState, which tints the graphic only when the computed state has changed. A new graphic or
 * new colours skip that test and tint at once.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool interactable) {
  interactable_ = interactable;
  RefreshState();
}

bool Selectable::IsInteractable() const {
  if (!interactable_) return false;
  // The climb starts at the object itself. A group that ignores its parents ends it only after the
  // object's other components are checked, so a blocking group beside it still counts.
  for (const GameObject* o = &gameObject(); o; o = o->parent()) {
    bool ignore_parents = false;
    for (const auto& c : o->components()) {
      auto* group = dynamic_cast<const CanvasGroup*>(c.get());
      if (!group || !group->enabled()) continue;
      if (!group->interactable()) return false;
      ignore_parents = ignore_parents || group->ignoreParentGroups();
    }
    if (ignore_parents) return true;
  }
  return true;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  target_graphic_ = graphic;
  if (graphic) base_color_ = graphic->color();
  ApplyTint();
}

void Selectable::SetColors(const SelectableColors& colors) {
  colors_ = colors;
  ApplyTint();
}

void Selectable::OnPointerDown(const PointerEventData&) {
  pointer_down_ = true;
  RefreshState();
}

void Selectable::OnPointerUp(const PointerEventData&) {
  pointer_down_ = false;
  RefreshState();
}

void Selectable::OnPointerEnter(const PointerEventData&) {
  pointer_inside_ = true;
  RefreshState();
}

void Selectable::OnPointerExit(const PointerEventData&) {
  pointer_inside_ = false;
  RefreshState();
}

void Selectable::OnEnable() {
  RefreshState();
}

void Selectable::OnDisable() {
  pointer_down_ = false;
  pointer_inside_ = false;
  RefreshState();
}

void Selectable::Update(float) {
  RefreshState();
}

Selectable::State Selectable::ComputeState() const {
  if (!IsInteractable()) return State::kDisabled;
  // Sliding off while held shows normal, and sliding back shows pressed again.
  if (pointer_down_ && pointer_inside_) return State::kPressed;
  return State::kNormal;
}

void Selectable::RefreshState() {
  State next = ComputeState();
  if (next == state_) return;
  state_ = next;
  ApplyTint();
}

void Selectable::ApplyTint() {
  Graphic* graphic = target_graphic_.Get();
  if (!graphic) return;
  Color tint = state_ == State::kPressed    ? colors_.pressed
               : state_ == State::kDisabled ? colors_.disabled
                                            : colors_.normal;
  // Starts from the stored base colour, not the graphic's current one, so tints do not pile up
  // over repeated presses.
  graphic->SetColor(Color::Multiply(base_color_, tint));
}

}  // namespace engine
