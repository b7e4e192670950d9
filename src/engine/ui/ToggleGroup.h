#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

namespace engine {

class Toggle;

// Makes its toggles exclusive: at most one is on. Without allowSwitchOff one always stays on
// (the first registered is turned on at Start when none is).
class ToggleGroup : public Component {
 public:
  bool allowSwitchOff() const { return allow_switch_off_; }
  void SetAllowSwitchOff(bool allow) { allow_switch_off_ = allow; }

  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff();

  // Called by Toggle.
  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);
  // Turns every other toggle off.
  void NotifyToggleOn(Toggle& toggle, bool notify);

 protected:
  void Start() override;

 private:
  std::vector<Toggle*> LiveToggles() const;

  bool allow_switch_off_ = false;
  std::vector<Weak<Toggle>> toggles_;
};

}  // namespace engine
