#pragma once

#include <map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/platform/InputEvent.h"
#include "engine/scene/Weak.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;

// One graphic under a screen point.
struct RaycastHit {
  Graphic* graphic = nullptr;
  GameObject* object = nullptr;
  Canvas* canvas = nullptr;
  // The point in the canvas's local space and in world space.
  Vec2 canvas_position;
  Vec2 world_position;
};

// Routes pointer and keyboard input to the UI.
//
// Pointer events (output pixels) are raycast against the canvases, highest sorting order first;
// within a canvas later siblings are on top of earlier ones and children on top of their parent.
// Hits are active, enabled graphics with raycastTarget whose IsRaycastHit accepts the point,
// outside any CanvasGroup that does not block raycasts and inside every Mask above them. The
// top-most hit receives enter/exit, down/up, click and begin-drag/drag/end-drag events, each sent
// to the first object upwards from the hit that handles it (see PointerHandlers.h). A press with a
// drag handler above it starts a drag once the pointer has moved beyond the drag threshold; a
// dragged press does not click.
//
// The selected object has keyboard focus: it receives typed text and keys (FocusHandlers.h).
// Pressing anything that is not the selected object's select handler deselects it.
class EventSystem {
 public:
  static constexpr float kDefaultDragThreshold = 10.f;

  EventSystem() = default;
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  // Handles this frame's events against the root canvases (lowest sorting order first), which
  // are remembered for InjectPointer and Raycast.
  void Process(const std::vector<InputEvent>& events, const std::vector<Canvas*>& canvases);
  // Handles one pointer event now against the remembered canvases.
  void InjectPointer(const PointerEvent& event);
  void SetCanvases(const std::vector<Canvas*>& canvases);

  // Every hit under the pixel, top-most first, against the remembered or the given canvases
  // (blocking does not change the hits).
  std::vector<RaycastHit> Raycast(Vec2 screen_pixel) const;
  std::vector<RaycastHit> Raycast(Vec2 screen_pixel, const std::vector<Canvas*>& canvases) const;
  // The object that a click at this pixel would go to now, or nullptr.
  GameObject* ClickTargetAt(Vec2 screen_pixel) const;
  // The primary pointer went down in this frame's events (whatever it hit).
  bool primaryPressedThisFrame() const { return primary_pressed_this_frame_; }
  // The primary pointer as its events left it, whatever it hit and even while input is blocked:
  // held down or not, and its last position in output pixels.
  bool primaryHeld() const { return primary_held_; }
  Vec2 primaryPosition() const { return primary_position_; }
  // The object whose click handlers ran last, while it exists.
  GameObject* lastClickTarget() const { return last_click_target_.Get(); }

  // In canvas units.
  float dragThreshold() const { return drag_threshold_; }
  void SetDragThreshold(float canvas_units) { drag_threshold_ = canvas_units; }

  // While blocked no pointer event reaches anything. Blocking ends the presses, drags and hovers
  // in progress (up, end-drag and exit are sent, no click).
  bool inputBlocked() const { return input_blocked_; }
  void SetInputBlocked(bool blocked);
  // A blocked canvas still covers what is below it, but nothing in it receives pointer events.
  void SetCanvasBlocked(Canvas& canvas, bool blocked);
  bool IsCanvasBlocked(const Canvas& canvas) const;

  // The selected object while it exists and is active.
  GameObject* selected() const;
  // Deselects the current object (if any) and selects `object` (nullptr: nothing).
  void SetSelected(GameObject* object);

 private:
  struct PointerState {
    bool pressed = false;
    bool dragging = false;
    Vec2 last_position;
    Vec2 press_position;
    Weak<Canvas> press_canvas;
    Weak<GameObject> hover_target;
    Weak<GameObject> press_target;
    Weak<GameObject> click_target;
    Weak<GameObject> drag_target;
  };

  void TrackPrimary(const PointerEvent& event);
  void HandlePointer(const PointerEvent& event);
  void HandleKey(const KeyEvent& event);
  void HandleText(const TextInputEvent& event);
  PointerEventData MakeEventData(const PointerEvent& event, const RaycastHit* hit,
                                 const PointerState& state);
  void UpdateHover(PointerState& state, GameObject* hit, const PointerEventData& data);
  void Press(PointerState& state, GameObject* hit, PointerEventData& data);
  void Move(PointerState& state, PointerEventData& data);
  void Release(PointerState& state, GameObject* hit, PointerEventData& data);
  void CancelPointers();
  void DeselectIfSelectionChanged(GameObject* pressed_hit);
  bool ExceedsDragThreshold(const PointerState& state, Vec2 screen_position) const;
  // The top-most hit on a canvas that is not blocked; nullptr when there is none.
  const RaycastHit* DispatchTarget(const std::vector<RaycastHit>& hits) const;
  std::vector<Canvas*> LiveCanvases() const;

  std::vector<Weak<Canvas>> canvases_;
  std::vector<Weak<Canvas>> blocked_canvases_;
  std::map<int, PointerState> pointers_;
  Weak<GameObject> selected_;
  Weak<GameObject> last_click_target_;
  float drag_threshold_ = kDefaultDragThreshold;
  bool input_blocked_ = false;
  bool primary_pressed_this_frame_ = false;
  bool primary_held_ = false;
  Vec2 primary_position_;
};

}  // namespace engine
