#pragma once

#include "engine/scene/Weak.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Signal.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off switch flipped by clicks. Its optional graphic (a check mark) is enabled while on. In
// a group, turning it on turns the group's other toggles off, and a group that does not allow
// switching off keeps it on when clicked again.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  bool isOn() const { return is_on_; }
  // Runs onValueChanged when the value ends up different.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  Signal<bool>& onValueChanged() { return on_value_changed_; }

  Graphic* graphic() const { return graphic_.Get(); }
  void SetGraphic(Graphic* graphic);
  ToggleGroup* group() const { return group_.Get(); }
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(const PointerEventData& data) override;

 protected:
  void OnDestroy() override;

 private:
  void Set(bool on, bool notify);
  bool InActiveGroup() const;
  void ShowGraphic();

  bool is_on_ = false;
  Weak<Graphic> graphic_;
  Weak<ToggleGroup> group_;
  Signal<bool> on_value_changed_;
};

}  // namespace engine
