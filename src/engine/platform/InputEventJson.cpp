/*
 * Converts input events to JSON objects and back. The name tables serve both directions, so a name
 * that is written is also one that can be read. The member present selects the kind of event when
 * reading, and input that does not fit yields nothing plus a message in `error`, which is left
 * untouched on success.
 */
#include "engine/platform/InputEventJson.h"

#include <array>
#include <string_view>
#include <utility>

#include "engine/base/JsonReader.h"

namespace engine {

namespace {

using nlohmann::json;

constexpr std::array<std::pair<PointerAction, std::string_view>, 3> kPointerActions{{
    {PointerAction::kDown, "down"},
    {PointerAction::kMove, "move"},
    {PointerAction::kUp, "up"},
}};

// Each Key needs a row here, and the array size must grow with the rows. Renaming an entry makes
// recordings that use the old name unreadable.
constexpr std::array<std::pair<Key, std::string_view>, 9> kKeys{{
    {Key::kBackspace, "backspace"},
    {Key::kDelete, "delete"},
    {Key::kReturn, "return"},
    {Key::kEscape, "escape"},
    {Key::kLeft, "left"},
    {Key::kRight, "right"},
    {Key::kHome, "home"},
    {Key::kEnd, "end"},
    {Key::kTab, "tab"},
}};

constexpr std::array<std::pair<AppEventKind, std::string_view>, 6> kAppEvents{{
    {AppEventKind::kFocusGained, "focusGained"},
    {AppEventKind::kFocusLost, "focusLost"},
    {AppEventKind::kPaused, "paused"},
    {AppEventKind::kResumed, "resumed"},
    {AppEventKind::kResized, "resized"},
    {AppEventKind::kQuit, "quit"},
}};

// Searches the table in order; a value without a row would get the first row's name.
template <class Enum, size_t N>
std::string_view NameOf(const std::array<std::pair<Enum, std::string_view>, N>& table, Enum value) {
  for (const auto& [entry, name] : table)
    if (entry == value) return name;
  return table[0].second;
}

// The reverse search is exact and case-sensitive: "down" matches, "Down" does not. The type is
// checked first because get_ref throws on a value that is not a string.
template <class Enum, size_t N>
std::optional<Enum> ValueOf(const std::array<std::pair<Enum, std::string_view>, N>& table,
                            const json& name) {
  if (!name.is_string()) return std::nullopt;
  const auto& text = name.get_ref<const std::string&>();
  for (const auto& [entry, entry_name] : table)
    if (entry_name == text) return entry;
  return std::nullopt;
}

// The caller must have checked that "pointer" exists, since operator[] on a const object does not
// add a missing member.
std::optional<InputEvent> PointerFromJson(const json& value, std::string& error) {
  auto action = ValueOf(kPointerActions, value["pointer"]);
  if (!action) {
    error = "\"pointer\" is not down, move or up";
    return std::nullopt;
  }
  // The presence tests come first for the same reason: short-circuiting keeps "x" and "y" from
  // being looked up when absent.
  if (!value.contains("x") || !value.contains("y") || !JsonReader::IsFloatNumber(value["x"]) ||
      !JsonReader::IsFloatNumber(value["y"])) {
    error = "a pointer event needs numbers \"x\" and \"y\"";
    return std::nullopt;
  }
  // A missing id means pointer 0. The conditional yields a temporary, either a copy of the member
  // or the 0, and the const reference keeps it alive.
  const json& id = value.contains("id") ? value["id"] : json(0);
  // Compared as 64-bit before the narrowing to int below, so a huge number is refused instead of
  // wrapping into range. 1000 passes, 1001 does not, and neither does 1.0, which is not an integer
  // in JSON terms here.
  if (!id.is_number_integer() || id.get<int64_t>() < 0 || id.get<int64_t>() > 1000) {
    error = "\"id\" is not a pointer number from 0 to 1000";
    return std::nullopt;
  }
  return PointerEvent{*action, Vec2(value["x"].get<float>(), value["y"].get<float>()),
                      id.get<int>()};
}

}  // namespace

// The nested braces build an object, because each inner list is a pair that starts with a string.
json InputEventJson::ToJson(const InputEvent& event) {
  if (const auto* pointer = std::get_if<PointerEvent>(&event))
    return {{"pointer", NameOf(kPointerActions, pointer->action)},
            {"x", pointer->position.x},
            {"y", pointer->position.y},
            {"id", pointer->pointer_id}};
  if (const auto* key = std::get_if<KeyEvent>(&event)) return {{"key", NameOf(kKeys, key->key)}};
  if (const auto* text = std::get_if<TextInputEvent>(&event)) return {{"text", text->text}};
  // The three other alternatives have been ruled out by now, so std::get finds an AppEvent.
  return {{"app", NameOf(kAppEvents, std::get<AppEvent>(event).kind)}};
}

std::optional<InputEvent> InputEventJson::FromJson(const json& value, std::string& error) {
  if (!value.is_object() || value.size() == 0) {
    error = "an event is not a JSON object";
    return std::nullopt;
  }
  // Pointer events are handled before the size check because they carry several members; the other
  // kinds have exactly one.
  if (value.contains("pointer")) return PointerFromJson(value, error);
  if (value.size() != 1) {
    error = "an event has members it does not know";
    return std::nullopt;
  }
  if (value.contains("key")) {
    if (auto key = ValueOf(kKeys, value["key"])) return KeyEvent{*key};
    error = "unknown key " + JsonReader::Excerpt(value["key"]);
    return std::nullopt;
  }
  if (value.contains("text")) {
    if (value["text"].is_string()) return TextInputEvent{value["text"].get<std::string>()};
    error = "\"text\" is not a string";
    return std::nullopt;
  }
  if (value.contains("app")) {
    if (auto kind = ValueOf(kAppEvents, value["app"])) return AppEvent{*kind};
    error = "unknown application event " + JsonReader::Excerpt(value["app"]);
    return std::nullopt;
  }
  error = "an event is none of pointer, key, text or app";
  return std::nullopt;
}

}  // namespace engine
