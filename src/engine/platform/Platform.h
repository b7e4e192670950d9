#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/platform/InputEvent.h"

namespace engine {

class AudioDevice;
class Clock;
class GraphicsDevice;

// Insets of the area not covered by notches and system bars, in output pixels.
struct SafeArea {
  float left = 0, top = 0, right = 0, bottom = 0;
};

// What the program needs from the machine it runs on. Two backends exist: a window through SDL,
// and a headless one (virtual clock, injected input, off-screen rendering).
class Platform {
 public:
  virtual ~Platform() = default;

  virtual bool isHeadless() const = 0;
  virtual Clock& clock() = 0;
  // Moves pending input and application events into `out`.
  virtual void PollEvents(std::vector<InputEvent>& out) = 0;
  virtual GraphicsDevice& graphics() = 0;
  virtual AudioDevice& audio() = 0;
  // Output size in pixels.
  virtual int screenWidth() const = 0;
  virtual int screenHeight() const = 0;
  virtual SafeArea safeArea() const = 0;

  virtual void SetTextInputActive(bool active) = 0;
  virtual bool hasHaptics() const = 0;
  // A short vibration; strength in [0, 1].
  virtual void Vibrate(int milliseconds, float strength) = 0;

  // ISO 639 language (e.g. "en", "zh") and ISO 3166 region (e.g. "US") of the system.
  virtual std::string systemLanguage() const = 0;
  virtual std::string systemRegion() const = 0;
  virtual bool OpenUrl(const std::string& url) = 0;

  virtual void RequestQuit() = 0;
  virtual bool quitRequested() const = 0;
};

}  // namespace engine
