#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/VirtualClock.h"
#include "engine/platform/HeadlessAudioDevice.h"
#include "engine/platform/Platform.h"

namespace engine {

class SdlGraphicsDevice;

struct HeadlessPlatformOptions {
  int width = 540;
  int height = 960;
  DateTime start = DateTime::FromFields(2027, 1, 1, 9, 0, 0);
  float step = VirtualClock::kDefaultStep;
  std::string language = "en";
  std::string region = "US";
  bool has_haptics = false;
  SafeArea safe_area;
};

// A platform without display or sound: a virtual clock, events injected by the caller (handed out
// by PollEvents in the order injected), off-screen rendering created on first use, and timed
// silent audio. What the program asked of the machine (vibrations, URLs) is recorded for tests.
class HeadlessPlatform final : public Platform {
 public:
  explicit HeadlessPlatform(HeadlessPlatformOptions options = {});
  ~HeadlessPlatform() override;

  bool isHeadless() const override { return true; }
  Clock& clock() override { return clock_; }
  void PollEvents(std::vector<InputEvent>& out) override;
  // Created at the first call, at the configured resolution.
  GraphicsDevice& graphics() override;
  AudioDevice& audio() override { return audio_; }
  int screenWidth() const override { return width_; }
  int screenHeight() const override { return height_; }
  SafeArea safeArea() const override { return safe_area_; }

  void SetTextInputActive(bool active) override { text_input_active_ = active; }
  bool hasHaptics() const override { return has_haptics_; }
  void Vibrate(int milliseconds, float strength) override;

  std::string systemLanguage() const override { return language_; }
  std::string systemRegion() const override { return region_; }
  bool OpenUrl(const std::string& url) override;

  void RequestQuit() override { quit_requested_ = true; }
  bool quitRequested() const override { return quit_requested_; }

  // Queued for the next PollEvents.
  void InjectPointer(const PointerEvent& event) { pending_.emplace_back(event); }
  void InjectText(std::string text) { pending_.emplace_back(TextInputEvent{std::move(text)}); }
  void InjectKey(Key key) { pending_.emplace_back(KeyEvent{key}); }
  void InjectAppEvent(AppEventKind kind) { pending_.emplace_back(AppEvent{kind}); }
  // Changes the output size and queues a resize event.
  void Resize(int width, int height);

  VirtualClock& virtualClock() { return clock_; }
  HeadlessAudioDevice& headlessAudio() { return audio_; }
  void SetLanguage(std::string language) { language_ = std::move(language); }
  void SetRegion(std::string region) { region_ = std::move(region); }
  void SetHasHaptics(bool has_haptics) { has_haptics_ = has_haptics; }
  void SetSafeArea(SafeArea safe_area) { safe_area_ = safe_area; }

  bool textInputActive() const { return text_input_active_; }
  // Vibrate calls, whether or not haptics are present.
  int vibrationCount() const { return vibration_count_; }
  const std::string& lastOpenedUrl() const { return last_opened_url_; }

 private:
  VirtualClock clock_;
  HeadlessAudioDevice audio_;
  std::unique_ptr<SdlGraphicsDevice> graphics_;
  std::vector<InputEvent> pending_;
  int width_;
  int height_;
  SafeArea safe_area_;
  std::string language_;
  std::string region_;
  std::string last_opened_url_;
  int vibration_count_ = 0;
  bool has_haptics_;
  bool text_input_active_ = false;
  bool quit_requested_ = false;
};

}  // namespace engine
