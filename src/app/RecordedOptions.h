#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/GameOptions.h"

// The options of a recorded session as the recording's header keeps them: everything that makes
// a game start the same way (seed, start time, screen, device, settings and the local service
// clients' behaviour), and whether the store was new when the recording began.
class RecordedOptions {
 public:
  // `options` has its seed and start time chosen.
  static nlohmann::json ToJson(const GameOptions& options, bool fresh_store);
  // Headless options that start the recorded game again, without a data directory; nothing when
  // the header's options cannot be, with `error` saying why.
  static std::optional<GameOptions> FromJson(const nlohmann::json& value, std::string& error);
  // Whether the recording began on a new store (a header without the mark did not).
  static bool StartedOnFreshStore(const nlohmann::json& value);
};
