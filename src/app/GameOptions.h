#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/platform/InputRecording.h"
#include "sdk/SdkSettings.h"

// How a game process is started: a window or headless, where its data lives, and what the device
// reports about itself.
struct GameOptions {
  bool headless = false;
  std::filesystem::path data_dir;  // empty: the user's data directory
  std::optional<uint64_t> seed;
  std::optional<engine::DateTime> now;  // headless only: the local date-time at start
  std::string language;                 // e.g. "en", "pt-BR", "hi-IN", "fil"; empty: the system's
  std::string country;                  // e.g. "US"; empty: the system's (or the language's region)
  int width = 540;
  int height = 960;
  int android_version = 33;
  bool notch = false;
  std::map<std::string, std::string> settings;  // name -> value overrides of GameSettings
  SdkSettings sdk;  // how the local service clients behave (--sdk-settings)
  // Searched before the built-in asset roots (tests add their own templates this way).
  std::vector<std::filesystem::path> extra_asset_roots;
  // When set, every frame's time and input are written here (--record).
  std::filesystem::path record_file;
  // When set, the game is headless and plays this recording back (--replay).
  std::shared_ptr<const engine::InputRecording> replay;

  // Bounds of each side of the window or off-screen canvas, in pixels: a screenshot of the
  // largest is 256 MB.
  static constexpr int kMinSide = 16;
  static constexpr int kMaxSide = 8192;

  static std::filesystem::path DefaultDataDir();
  static bool IsValidResolution(int width, int height);
  // Reads "WxH" (or "WXH") with each side from kMinSide to kMaxSide; otherwise false with
  // `error` saying what is wrong.
  static bool ParseResolution(std::string_view text, int& width, int& height, std::string& error);
  // Reads the --sdk-settings file into `sdk`; otherwise false with `error` saying what is wrong.
  bool ReadSdkSettings(const std::filesystem::path& file, std::string& error);
};
