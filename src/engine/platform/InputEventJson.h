#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/platform/InputEvent.h"

namespace engine {

// Input events as JSON objects, for recordings: {"pointer":"down","x":1,"y":2,"id":0},
// {"key":"return"}, {"text":"a"}, {"app":"focusLost"}.
class InputEventJson {
 public:
  static nlohmann::json ToJson(const InputEvent& event);
  // Nothing when the object is no event, with `error` saying why.
  static std::optional<InputEvent> FromJson(const nlohmann::json& value, std::string& error);
};

}  // namespace engine
