/*
 * Brings up an SDL window with its renderer, audio and rumble, and feeds SDL's event queue to the
 * engine as input. Create acquires the video subsystem, the window and the renderer in that order
 * and undoes them itself on failure; after that the destructor releases everything. PollEvents
 * belongs once in each frame: it first waits out the frame cap, then drains the queue, keeping the
 * pixel sizes and the translator in step with the window.
 */
#include "engine/platform/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/platform/HeadlessAudioDevice.h"
#include "engine/platform/LinkText.h"
#include "engine/platform/SdlAudioDevice.h"
#include "engine/platform/SdlGraphicsDevice.h"

namespace engine {

namespace {

constexpr uint32_t kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
// Whole milliseconds: 1000 / 60 gives 16, slightly under a 60 Hz display's 16.7, so a vsynced
// renderer is seldom held up further.
constexpr uint64_t kMinFrameMilliseconds = 1000 / 60;

std::unique_ptr<AudioDevice> OpenAudio() {
  if (auto device = SdlAudioDevice::Open()) return device;
  Log::Warning("audio: no sound; clips are timed but silent");
  return std::make_unique<HeadlessAudioDevice>();
}

// "en" and "fil" pass; null, "C" and "POSIX" do not.
bool IsLanguageCode(const char* text) {
  if (!text) return false;
  std::string_view code(text);
  return (code.size() == 2 || code.size() == 3) &&
         std::all_of(code.begin(), code.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const SdlPlatformOptions& options) {
  if (SDL_InitSubSystem(kSubsystems) != 0) {
    Log::Error("platform: cannot start SDL video: {}", SDL_GetError());
    return nullptr;
  }
  SDL_Window* window = SDL_CreateWindow(
      options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.window_width,
      options.window_height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    Log::Error("platform: cannot create the window: {}", SDL_GetError());
    SDL_QuitSubSystem(kSubsystems);
    return nullptr;
  }
  auto graphics = SdlGraphicsDevice::CreateForWindow(window);
  if (!graphics) {
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(kSubsystems);
    return nullptr;
  }
  return std::unique_ptr<SdlPlatform>(new SdlPlatform(window, std::move(graphics), options));
}

SdlPlatform::SdlPlatform(SDL_Window* window, std::unique_ptr<SdlGraphicsDevice> graphics,
                         const SdlPlatformOptions& options)
    : window_(window),
      graphics_(std::move(graphics)),
      audio_(OpenAudio()),
      safe_area_(options.safe_area) {
  // SDL starts text input on desktops by default; it runs only while a field asks for it.
  SDL_StopTextInput();
  // Without this first call the sizes would stay 0 until the window is resized.
  RefreshSizes();
  ReadSystemLocale();
  // After the system locale, so that an option wins. Each overrides alone: language "de" on a US
  // system gives "de" with "US".
  if (!options.language.empty()) language_ = options.language;
  if (!options.region.empty()) region_ = options.region;
  OpenHaptic();
}

SdlPlatform::~SdlPlatform() {
  if (haptic_) {
    SDL_HapticClose(haptic_);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }
  // Members are destroyed only after this body, which would be too late: the renderer must go
  // before its window, and the window before the video subsystem.
  audio_.reset();
  graphics_.reset();
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(kSubsystems);
}

void SdlPlatform::PollEvents(std::vector<InputEvent>& out) {
  WaitForFrameSlot();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    // Only sets the flag; events queued behind it are still translated.
    if (event.type == SDL_QUIT || event.type == SDL_APP_TERMINATING) {
      quit_requested_ = true;
      continue;
    }
    // Done before translating, so that input queued behind a resize meets the new sizes.
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
      RefreshSizes();
    translator_.Translate(event, out);
  }
}

GraphicsDevice& SdlPlatform::graphics() {
  return *graphics_;
}

void SdlPlatform::SetTextInputActive(bool active) {
  if (active)
    SDL_StartTextInput();
  else
    SDL_StopTextInput();
}

void SdlPlatform::Vibrate(int milliseconds, float strength) {
  // A negative duration would turn into a huge unsigned one (-1 is SDL_HAPTIC_INFINITY).
  if (haptic_ && milliseconds > 0)
    SDL_HapticRumblePlay(haptic_, Clamp01(strength), static_cast<Uint32>(milliseconds));
}

bool SdlPlatform::OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  // The address itself may carry the player's ids (a feedback mail's body, a page's query).
  Log::Warning("platform: cannot open a link of the scheme \"{}\": {}", LinkText::Scheme(url),
               SDL_GetError());
  return false;
}

void SdlPlatform::RefreshSizes() {
  int window_width = 0, window_height = 0;
  SDL_GetWindowSize(window_, &window_width, &window_height);
  SDL_GetWindowSizeInPixels(window_, &pixel_width_, &pixel_height_);
  translator_.SetSizes(window_width, window_height, pixel_width_, pixel_height_);
}

// Keeps the defaults when the system names no language, or only "C" or "POSIX".
void SdlPlatform::ReadSystemLocale() {
  SDL_Locale* locales = SDL_GetPreferredLocales();
  if (!locales) return;
  if (IsLanguageCode(locales[0].language)) {
    language_ = locales[0].language;
    // A locale without a country clears the region, so "fr" is not paired with the default "US".
    region_ = locales[0].country ? locales[0].country : "";
  }
  SDL_free(locales);
}

// Keeps the first device that can rumble. The haptic subsystem stays started only together with
// such a device, which is why the destructor tests haptic_ before quitting it.
void SdlPlatform::OpenHaptic() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
  for (int i = 0; i < SDL_NumHaptics() && !haptic_; ++i) {
    SDL_Haptic* haptic = SDL_HapticOpen(i);
    if (haptic && SDL_HapticRumbleSupported(haptic) == SDL_TRUE &&
        SDL_HapticRumbleInit(haptic) == 0) {
      haptic_ = haptic;
    } else if (haptic) {
      SDL_HapticClose(haptic);
    }
  }
  if (!haptic_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlPlatform::WaitForFrameSlot() {
  // With 5 ms gone since the last call this sleeps 11; the first call never waits.
  uint64_t elapsed = SDL_GetTicks64() - last_frame_ticks_;
  if (last_frame_ticks_ != 0 && elapsed < kMinFrameMilliseconds)
    SDL_Delay(static_cast<Uint32>(kMinFrameMilliseconds - elapsed));
  // Taken after the sleep, so a slow frame is not made up for by shorter ones later.
  last_frame_ticks_ = SDL_GetTicks64();
}

}  // namespace engine
