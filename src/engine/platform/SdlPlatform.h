#pragma once

#include <SDL_haptic.h>
#include <SDL_video.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/RealClock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SdlEventTranslator.h"

namespace engine {

class SdlGraphicsDevice;

struct SdlPlatformOptions {
  std::string title = "Engine";
  // Screen coordinates; on a high-DPI display the output has more pixels.
  int window_width = 540;
  int window_height = 960;
  // Empty: the system's preferred language and region.
  std::string language;
  std::string region;
  // Desktops have no notch; set insets to try layouts made for phones.
  SafeArea safe_area;
};

// A resizable, high-DPI aware SDL window with its renderer, mouse, touch and keyboard input,
// SDL_mixer audio (silent when no audio device opens), rumble where a haptic device exists, the
// system locale and the wall clock. Frames are capped at 60 per second so that a renderer without
// vsync does not spin a core.
class SdlPlatform final : public Platform {
 public:
  // nullptr (after a logged error) when SDL video, the window or its renderer cannot start.
  static std::unique_ptr<SdlPlatform> Create(const SdlPlatformOptions& options);
  ~SdlPlatform() override;
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  bool isHeadless() const override { return false; }
  Clock& clock() override { return clock_; }
  void PollEvents(std::vector<InputEvent>& out) override;
  GraphicsDevice& graphics() override;
  AudioDevice& audio() override { return *audio_; }
  int screenWidth() const override { return pixel_width_; }
  int screenHeight() const override { return pixel_height_; }
  SafeArea safeArea() const override { return safe_area_; }

  void SetTextInputActive(bool active) override;
  bool hasHaptics() const override { return haptic_ != nullptr; }
  void Vibrate(int milliseconds, float strength) override;

  std::string systemLanguage() const override { return language_; }
  std::string systemRegion() const override { return region_; }
  bool OpenUrl(const std::string& url) override;

  void RequestQuit() override { quit_requested_ = true; }
  bool quitRequested() const override { return quit_requested_; }

  SDL_Window* window() const { return window_; }

 private:
  SdlPlatform(SDL_Window* window, std::unique_ptr<SdlGraphicsDevice> graphics,
              const SdlPlatformOptions& options);
  void RefreshSizes();
  void ReadSystemLocale();
  void OpenHaptic();
  void WaitForFrameSlot();

  SDL_Window* window_;
  std::unique_ptr<SdlGraphicsDevice> graphics_;
  std::unique_ptr<AudioDevice> audio_;
  SDL_Haptic* haptic_ = nullptr;
  RealClock clock_;
  SdlEventTranslator translator_;
  int pixel_width_ = 0;
  int pixel_height_ = 0;
  SafeArea safe_area_;
  std::string language_ = "en";
  std::string region_ = "US";
  uint64_t last_frame_ticks_ = 0;
  bool quit_requested_ = false;
};

}  // namespace engine
