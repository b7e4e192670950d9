/*
 * Keeps weak references to its toggles and turns off the others when one goes on. Toggle calls in
 * through registration and NotifyToggleOn, which in turn calls the other toggles' setters. Start
 * brings the toggles it finds into line with the group's rules.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

std::vector<Toggle*> ToggleGroup::LiveToggles() const {
  std::vector<Toggle*> live;
  for (const Weak<Toggle>& t : toggles_)
    if (t) live.push_back(t.Get());
  return live;
}

bool ToggleGroup::AnyTogglesOn() const {
  return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on = LiveToggles();
  std::erase_if(on, [](Toggle* t) { return !t->isOn(); });
  return on;
}

void ToggleGroup::SetAllTogglesOff() {
  // Switching off is allowed for the length of the loop; otherwise the last toggle on could turn
  // itself back on.
  bool allow = allow_switch_off_;
  allow_switch_off_ = true;
  for (Toggle* t : LiveToggles()) t->SetIsOn(false);
  allow_switch_off_ = allow;
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  if (std::none_of(toggles_.begin(), toggles_.end(),
                   [&](const Weak<Toggle>& t) { return t == &toggle; }))
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  std::erase_if(toggles_, [&](const Weak<Toggle>& t) { return !t || t == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  // Loops over a copy, since callbacks may add to or remove from toggles_.
  for (Toggle* other : LiveToggles()) {
    if (other == &toggle || !other->isOn()) continue;
    if (notify)
      other->SetIsOn(false);
    else
      other->SetIsOnWithoutNotify(false);
  }
}

void ToggleGroup::Start() {
  std::vector<Toggle*> on = ActiveToggles();
  // With several on, the first registered one stays on.
  if (on.size() > 1) NotifyToggleOn(*on.front(), true);
  std::vector<Toggle*> all = LiveToggles();
  if (!allow_switch_off_ && on.empty() && !all.empty()) all.front()->SetIsOn(true);
}

}  // namespace engine
