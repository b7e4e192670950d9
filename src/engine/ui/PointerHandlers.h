#pragma once

#include "engine/base/Math.h"

namespace engine {

class Canvas;
class EventSystem;
class GameObject;

// What a pointer handler learns about the pointer. The object pointers stay valid for the whole
// call (destruction is deferred to the end of the frame); do not keep them.
struct PointerEventData {
  EventSystem* event_system = nullptr;
  int pointer_id = 0;
  // Output pixels, origin top-left, y down.
  Vec2 screen_position;
  Vec2 press_position;
  // The same point in `canvas`'s local space (origin at the centre, y up) and in world space.
  Vec2 canvas_position;
  Vec2 world_position;
  // Canvas units moved since the pointer's previous event (y up).
  Vec2 delta;
  // The canvas the positions refer to: the pressed one while the pointer is down.
  Canvas* canvas = nullptr;
  // The top-most raycast target under the pointer.
  GameObject* hit = nullptr;
  // The pressed object (see IPointerUpHandler) and the one receiving drag events.
  GameObject* pressed = nullptr;
  GameObject* dragged = nullptr;
  bool dragging = false;
};

enum class PointerEventKind { kDown, kUp, kClick, kEnter, kExit, kBeginDrag, kDrag, kEndDrag };

// Components implement any of these to receive pointer events. The event system sends an event to
// the first object, from the hit graphic upwards, that has an active handler for that kind; every
// such handler on that object is called.

class IPointerDownHandler {
 public:
  static constexpr PointerEventKind kKind = PointerEventKind::kDown;
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& data) = 0;
};

// The pressed object is the first one upwards that handles down or up; it gets both (those it
// handles), the up wherever the pointer is released.
class IPointerUpHandler {
 public:
  static constexpr PointerEventKind kKind = PointerEventKind::kUp;
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& data) = 0;
};

// Pressed and released over the same handler without a drag in between.
class IPointerClickHandler {
 public:
  static constexpr PointerEventKind kKind = PointerEventKind::kClick;
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& data) = 0;
};

class IPointerEnterHandler {
 public:
  static constexpr PointerEventKind kKind = PointerEventKind::kEnter;
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEventData& data) = 0;
};

class IPointerExitHandler {
 public:
  static constexpr PointerEventKind kKind = PointerEventKind::kExit;
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEventData& data) = 0;
};

// The drag events go to the first object upwards from the pressed graphic that handles
// IDragHandler, once the pointer has moved beyond the drag threshold.
class IBeginDragHandler {
 public:
  static constexpr PointerEventKind kKind = PointerEventKind::kBeginDrag;
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(const PointerEventData& data) = 0;
};

class IDragHandler {
 public:
  static constexpr PointerEventKind kKind = PointerEventKind::kDrag;
  virtual ~IDragHandler() = default;
  virtual void OnDrag(const PointerEventData& data) = 0;
};

class IEndDragHandler {
 public:
  static constexpr PointerEventKind kKind = PointerEventKind::kEndDrag;
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(const PointerEventData& data) = 0;
};

// A handler component that implements several kinds but wants only some of them (so the others
// go on to objects further up) also implements this.
class IPointerEventFilter {
 public:
  virtual ~IPointerEventFilter() = default;
  virtual bool Handles(PointerEventKind kind) const = 0;
};

}  // namespace engine
