#pragma once

#include <concepts>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "core/runtime/EnumNames.h"
#include "engine/storage/KeyValueStore.h"

// A record stored as one JSON text: it writes itself and reads itself back (nothing when the JSON
// cannot be used).
template <class T>
concept JsonRecord = requires(const T& record, const nlohmann::ordered_json& json) {
  { record.ToJson() } -> std::convertible_to<nlohmann::ordered_json>;
  { T::FromJson(json) } -> std::same_as<std::optional<T>>;
};

// The game's typed layer over the local key-value store. Flags are the ints 1 and 0 and read as
// true only for 1; whole records are JSON texts under one key each. The store is attached at
// start-up; without one (nothing attached yet) reads give the defaults and writes are dropped.
class PrefsUtil {
 public:
  static void AttachStore(std::unique_ptr<engine::KeyValueStore> store);
  static engine::KeyValueStore* Store();

  static void SetInt(const std::string& key, int value);
  // The default also (logged) for a stored int outside the int range.
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float defaultValue = 0.f);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static void SetBool(const std::string& key, bool value);
  static bool GetBool(const std::string& key, bool defaultValue = false);
  // A JSON text; nothing when the key is absent, or (logged, with where and what) when the text
  // cannot be read, nested too deep included.
  static void SetJson(const std::string& key, const nlohmann::ordered_json& value);
  static std::optional<nlohmann::ordered_json> GetJson(const std::string& key);
  // Stored as the value's name; a value without a name is logged and not stored.
  template <NamedEnum E>
  static void SetEnum(const std::string& key, E value) {
    std::string_view name = EnumName(value);
    if (name.empty()) {
      LogProblem(key, "an enumeration value without a name is not stored");
      return;
    }
    SetString(key, std::string(name));
  }
  // The value named by the stored text; the default when the key is absent, or (logged) when the
  // text names no value.
  template <NamedEnum E>
  static E GetEnum(const std::string& key, E defaultValue) {
    if (!HasKey(key)) return defaultValue;
    std::string text = GetString(key);
    if (auto value = ParseEnumName<E>(text)) return *value;
    LogProblem(key, "\"" + text + "\" names no value; the default is used");
    return defaultValue;
  }
  template <JsonRecord T>
  static void SetObject(const std::string& key, const T& value) {
    SetJson(key, value.ToJson());
  }
  // The stored record; nothing when the key is absent, or (logged) when its text does not parse
  // or the record cannot be read from it.
  template <JsonRecord T>
  static std::optional<T> GetObject(const std::string& key) {
    if (!HasKey(key)) return std::nullopt;
    auto json = GetJson(key);
    if (!json) return std::nullopt;
    return T::FromJson(*json);
  }

  static void Save();
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static bool HasKey(const std::string& key);

 private:
  static void LogProblem(const std::string& key, std::string_view problem);
};
