#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Graphic;

// Tints of the target graphic per state, multiplied into the graphic's own colour.
struct SelectableColors {
  Color normal = Color::White();
  Color pressed{0.78f, 0.78f, 0.78f, 1.f};
  Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

// Base of the interactive widgets: an interactable flag (also switched off by any CanvasGroup
// above that is not interactable) and an optional target graphic tinted for the normal, pressed
// and disabled states.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  enum class State { kNormal, kPressed, kDisabled };

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // The flag and every CanvasGroup above.
  bool IsInteractable() const;

  Graphic* targetGraphic() const { return target_graphic_.Get(); }
  // The graphic's current colour becomes the colour the tints multiply.
  void SetTargetGraphic(Graphic* graphic);
  const SelectableColors& colors() const { return colors_; }
  void SetColors(const SelectableColors& colors);

  State currentState() const { return state_; }

  void OnPointerDown(const PointerEventData& data) override;
  void OnPointerUp(const PointerEventData& data) override;
  void OnPointerEnter(const PointerEventData& data) override;
  void OnPointerExit(const PointerEventData& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Picks up CanvasGroup changes.
  void Update(float dt) override;

 private:
  State ComputeState() const;
  void RefreshState();
  void ApplyTint();

  bool interactable_ = true;
  bool pointer_down_ = false;
  bool pointer_inside_ = false;
  State state_ = State::kNormal;
  Weak<Graphic> target_graphic_;
  Color base_color_ = Color::White();
  SelectableColors colors_;
};

}  // namespace engine
