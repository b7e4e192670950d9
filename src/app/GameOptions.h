#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/DateTime.h"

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
  // Searched before the built-in asset roots (tests add their own templates this way).
  std::vector<std::filesystem::path> extra_asset_roots;

  static std::filesystem::path DefaultDataDir();
};
