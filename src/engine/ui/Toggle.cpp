/*
 * Changes an on/off value, lets the toggle's group settle it, then updates the graphic and runs
 * the signal. Both setters and clicks end up in Set. The group has a say only while it and the
 * toggle are active and enabled.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
  Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
  if (on == is_on_) return;
  bool previous = is_on_;
  // Written before the group is asked, so AnyTogglesOn sees the new value. Turning off the last
  // toggle that is on, in a group that forbids it, puts it back on and sends no signal.
  is_on_ = on;
  if (InActiveGroup()) {
    ToggleGroup& group = *group_;
    if (is_on_ || (!group.allowSwitchOff() && !group.AnyTogglesOn())) {
      is_on_ = true;
      group.NotifyToggleOn(*this, notify);
    }
  }
  ShowGraphic();
  if (notify && is_on_ != previous) on_value_changed_.Invoke(is_on_);
}

bool Toggle::InActiveGroup() const {
  return group_ && group_->isActiveAndEnabled() && isActiveAndEnabled();
}

void Toggle::SetGraphic(Graphic* graphic) {
  graphic_ = graphic;
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (Graphic* g = graphic_.Get()) g->SetEnabled(is_on_);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (group_.Get() == group) return;
  if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(*this);
  group_ = group;
  if (!group) return;
  group->RegisterToggle(*this);
  if (is_on_ && InActiveGroup()) group->NotifyToggleOn(*this, true);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!is_on_);
}

void Toggle::OnDestroy() {
  if (ToggleGroup* group = group_.Get()) group->UnregisterToggle(*this);
}

}  // namespace engine
