#pragma once

#include <string_view>

#include "engine/platform/InputEvent.h"

namespace engine {

class EventSystem;

// Components implement these to take keyboard focus: the event system's selected object gets the
// select and deselect notifications and, while selected, the typed text and keys. A selected
// object that becomes inactive loses the selection without a deselect notification (its
// components see OnDisable).

class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect(EventSystem& event_system) = 0;
};

class IDeselectHandler {
 public:
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect(EventSystem& event_system) = 0;
};

class ITextInputHandler {
 public:
  virtual ~ITextInputHandler() = default;
  // UTF-8 text typed while the object is selected.
  virtual void OnTextInput(std::string_view text) = 0;
  // `event_system` lets the handler give up the selection (as Return does in a text field).
  virtual void OnKey(Key key, EventSystem& event_system) = 0;
};

}  // namespace engine
