#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

// Pointer events of an object as plain callbacks, for code that does not want its own component.
// Only the kinds with a callback are handled here; the others go on to the objects above (so a
// listener with just onClick leaves drags to a scroll view around it).
class UIEventListener : public Component,
                        public IPointerDownHandler,
                        public IPointerUpHandler,
                        public IPointerClickHandler,
                        public IPointerEnterHandler,
                        public IPointerExitHandler,
                        public IBeginDragHandler,
                        public IDragHandler,
                        public IEndDragHandler,
                        public IPointerEventFilter {
 public:
  using Callback = std::function<void(GameObject&, const PointerEventData&)>;

  // The object's listener, added when it has none.
  static UIEventListener& Get(GameObject& object);

  Callback onDown;
  Callback onUp;
  Callback onClick;
  Callback onEnter;
  Callback onExit;
  Callback onBeginDrag;
  Callback onDrag;
  Callback onEndDrag;

  bool Handles(PointerEventKind kind) const override;

  void OnPointerDown(const PointerEventData& data) override { Call(onDown, data); }
  void OnPointerUp(const PointerEventData& data) override { Call(onUp, data); }
  void OnPointerClick(const PointerEventData& data) override { Call(onClick, data); }
  void OnPointerEnter(const PointerEventData& data) override { Call(onEnter, data); }
  void OnPointerExit(const PointerEventData& data) override { Call(onExit, data); }
  void OnBeginDrag(const PointerEventData& data) override { Call(onBeginDrag, data); }
  void OnDrag(const PointerEventData& data) override { Call(onDrag, data); }
  void OnEndDrag(const PointerEventData& data) override { Call(onEndDrag, data); }

 private:
  void Call(const Callback& callback, const PointerEventData& data);
};

}  // namespace engine
