#pragma once

#include <SDL_events.h>

#include <map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/platform/InputEvent.h"

namespace engine {

// Turns SDL events into the engine's events. Pointer positions come out in drawable pixels (a
// high-DPI window has more pixels than screen coordinates); the mouse is pointer 0 and each finger
// gets the lowest free id from 1 while it touches. Mouse events SDL makes up from touches, and
// touches it makes up from the mouse, are dropped so nothing arrives twice. Pause and resume are
// reported only when the state changes, whether it came from minimising or from the system.
class SdlEventTranslator {
 public:
  static constexpr int kMousePointerId = 0;

  // The window's size in screen coordinates and in pixels.
  void SetSizes(int window_width, int window_height, int pixel_width, int pixel_height);
  void Translate(const SDL_Event& event, std::vector<InputEvent>& out);

 private:
  void TranslateMouseButton(const SDL_MouseButtonEvent& e, std::vector<InputEvent>& out) const;
  void TranslateFinger(const SDL_TouchFingerEvent& e, std::vector<InputEvent>& out);
  void TranslateKey(const SDL_KeyboardEvent& e, std::vector<InputEvent>& out) const;
  void TranslateWindowEvent(const SDL_WindowEvent& e, std::vector<InputEvent>& out);
  void SetPaused(bool paused, std::vector<InputEvent>& out);
  Vec2 WindowToPixels(int x, int y) const;
  int LowestFreeFingerId() const;

  Vec2 pixels_per_point_{1.f, 1.f};
  Vec2 pixel_size_{540.f, 960.f};
  std::map<SDL_FingerID, int> fingers_;
  bool paused_ = false;
};

}  // namespace engine
