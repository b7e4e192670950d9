/*
 * Reads the language assets in two steps. Load reads the list of languages and notes each one's
 * text file, and LoadTexts later reads a single file into the matching language. Both go through
 * ReadList, which logs the reason for a failure and returns nothing, so callers just stop with
 * what they have. The two steps are linked by index: language[i] and sources_[i] describe the same
 * language.
 */
#include "core/text/LanguageData.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "core/runtime/LogUtil.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/base/JsonReader.h"

namespace {

using nlohmann::json;

void LogError(std::string_view path, std::string_view problem) {
  LogUtil::Error(std::string(path) + ": " + std::string(problem));
}

// The JSON text of a resource whose top level must be an object holding an array under
// `list_key`; nothing (after logging why) otherwise.
std::optional<json> ReadList(std::string_view path, const char* list_key) {
  if (!engine::Engine::HasCurrent()) {
    LogError(path, "no engine to load the language asset from");
    return std::nullopt;
  }
  std::optional<std::string> text = engine::Engine::Current().resources().LoadText(path);
  if (!text) {
    LogError(path, "language asset not found");
    return std::nullopt;
  }
  std::string error;
  auto parsed = engine::JsonReader::Parse<json>(*text, error);
  if (!parsed) {
    LogError(path, "not valid JSON: " + error);
    return std::nullopt;
  }
  json& document = *parsed;
  // The order matters: the subscript throws on a value that is neither object nor null, and on an
  // object without the key it would insert a null member.
  if (!document.is_object() || !document.contains(list_key) || !document[list_key].is_array()) {
    LogError(path, std::string("no \"") + list_key + "\" list");
    return std::nullopt;
  }
  // Moves the array out of the local document, which is about to be destroyed, instead of copying
  // every entry.
  return std::move(document[list_key]);
}

bool IsString(const json& entry, const char* key) {
  // The lookup comes first because subscripting a const object with a missing key is undefined
  // behaviour in nlohmann::json.
  return entry.contains(key) && entry[key].is_string();
}

bool IsInteger(const json& entry, const char* key) {
  // True for 3 but not for 3.0 or "3".
  return entry.contains(key) && entry[key].is_number_integer();
}

void LogBadEntry(std::string_view path, size_t index, std::string_view needs) {
  LogError(path, "entry " + std::to_string(index) + " skipped: it needs " + std::string(needs));
}

}  // namespace

LanguageData LanguageData::Load(std::string_view path) {
  LanguageData data;
  std::optional<json> list = ReadList(path, "language");
  if (!list) return data;
  for (size_t i = 0; i < list->size(); ++i) {
    const json& entry = (*list)[i];
    if (!entry.is_object() || !IsString(entry, "languageTypeName") ||
        !IsInteger(entry, "languageTypeEnum") || !IsString(entry, "file")) {
      LogBadEntry(path, i, "\"languageTypeName\", \"languageTypeEnum\" and \"file\"");
      continue;
    }
    LanguageType type;
    type.languageTypeName = entry["languageTypeName"].get<std::string>();
    type.languageTypeEnum = static_cast<LanguageTypeEnum>(entry["languageTypeEnum"].get<int>());
    data.language.push_back(std::move(type));
    // Pushed together with the language above, so a skipped entry leaves no gap in either vector:
    // if entry 1 of three is malformed, entry 2 becomes index 1 in both. Code that reorders or
    // removes languages would break this pairing.
    data.sources_.push_back({entry["file"].get<std::string>()});
  }
  return data;
}

void LanguageData::LoadTexts(size_t index) {
  if (index >= sources_.size() || sources_[index].loaded) return;
  TextsSource& source = sources_[index];
  // Set before reading, so a file that fails is not read and logged again on each later request.
  source.loaded = true;
  std::optional<json> list = ReadList(source.file, "allValue");
  if (!list) return;
  std::vector<LanguageValue>& values = language[index].allValue;
  values.reserve(list->size());
  for (size_t i = 0; i < list->size(); ++i) {
    const json& entry = (*list)[i];
    if (!entry.is_object() || !IsString(entry, "languageEnumName") ||
        !IsInteger(entry, "languageEnum") || !IsString(entry, "value")) {
      LogBadEntry(source.file, i, "\"languageEnumName\", \"languageEnum\" and \"value\"");
      continue;
    }
    values.push_back({entry["languageEnumName"].get<std::string>(),
                      static_cast<LanguageEnum>(entry["languageEnum"].get<int>()),
                      entry["value"].get<std::string>()});
  }
}
