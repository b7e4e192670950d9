#pragma once

#include <string>
#include <variant>

#include "engine/base/Math.h"

namespace engine {

enum class PointerAction { kDown, kMove, kUp };

// A mouse or touch event at output pixels (origin top-left, y down).
struct PointerEvent {
  PointerAction action = PointerAction::kDown;
  Vec2 position;
  int pointer_id = 0;
};

enum class Key { kBackspace, kDelete, kReturn, kEscape, kLeft, kRight, kHome, kEnd, kTab };

struct KeyEvent {
  Key key = Key::kReturn;
};

// Text typed while text input is active (UTF-8).
struct TextInputEvent {
  std::string text;
};

enum class AppEventKind { kFocusGained, kFocusLost, kPaused, kResumed, kResized, kQuit };

struct AppEvent {
  AppEventKind kind = AppEventKind::kFocusGained;
};

using InputEvent = std::variant<PointerEvent, KeyEvent, TextInputEvent, AppEvent>;

}  // namespace engine
