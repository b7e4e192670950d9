#include "engine/ui/UIEventListener.h"

#include "engine/scene/GameObject.h"

namespace engine {

UIEventListener& UIEventListener::Get(GameObject& object) {
  if (auto* listener = object.GetComponent<UIEventListener>()) return *listener;
  return *object.AddComponent<UIEventListener>();
}

bool UIEventListener::Handles(PointerEventKind kind) const {
  switch (kind) {
    case PointerEventKind::kDown:
      return static_cast<bool>(onDown);
    case PointerEventKind::kUp:
      return static_cast<bool>(onUp);
    case PointerEventKind::kClick:
      return static_cast<bool>(onClick);
    case PointerEventKind::kEnter:
      return static_cast<bool>(onEnter);
    case PointerEventKind::kExit:
      return static_cast<bool>(onExit);
    case PointerEventKind::kBeginDrag:
      return static_cast<bool>(onBeginDrag);
    // Drags are delivered to the IDragHandler object, so any drag callback claims them all.
    case PointerEventKind::kDrag:
      return onBeginDrag || onDrag || onEndDrag;
    case PointerEventKind::kEndDrag:
      return static_cast<bool>(onEndDrag);
  }
  return false;
}

void UIEventListener::Call(const Callback& callback, const PointerEventData& data) {
  // The callback may replace itself; run a copy.
  Callback run = callback;
  if (run) run(gameObject(), data);
}

}  // namespace engine
