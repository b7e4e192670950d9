/*
 * Gives typed access to the one key-value store held in Slot. Each call fetches the store again
 * through Store; until AttachStore has supplied one, writes do nothing and reads return the
 * caller's default or nothing. Bools are kept as ints and JSON as text, so they pass through the
 * int and string methods. No setter calls Save; that is left to the caller.
 */
#include "core/save/PrefsUtil.h"

#include <fmt/format.h>

#include <limits>
#include <utility>

#include "core/controller/GameStatic.h"
#include "core/runtime/LogUtil.h"
#include "engine/base/JsonReader.h"

namespace {

GameStatic<std::unique_ptr<engine::KeyValueStore>>& Slot() {
  // A local static is created on first use, so it does not depend on the order in which globals of
  // different source files are initialised.
  static GameStatic<std::unique_ptr<engine::KeyValueStore>> store;
  return store;
}

}  // namespace

void PrefsUtil::AttachStore(std::unique_ptr<engine::KeyValueStore> store) {
  // The slot takes ownership, so a pointer obtained from Store should not be kept across this
  // call.
  Slot() = std::move(store);
}

engine::KeyValueStore* PrefsUtil::Store() {
  // The result is non-owning, and null while no store is attached.
  return std::as_const(Slot()).value().get();
}

void PrefsUtil::SetInt(const std::string& key, int value) {
  if (auto* s = Store()) s->SetInt(key, value);
}

// The store keeps 64-bit ints (the driver or an older build may have written one beyond the
// int range): such a value is not cut down to a different int.
int PrefsUtil::GetInt(const std::string& key, int defaultValue) {
  auto* s = Store();
  if (!s) return defaultValue;
  int64_t value = s->GetInt(key, defaultValue);
  // A stored 3000000000 gives the default here, where a plain cast would give -1294967296.
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    LogProblem(key, "the stored int is out of range; the default is used");
    return defaultValue;
  }
  return static_cast<int>(value);
}

void PrefsUtil::SetFloat(const std::string& key, float value) {
  if (auto* s = Store()) s->SetFloat(key, value);
}

float PrefsUtil::GetFloat(const std::string& key, float defaultValue) {
  auto* s = Store();
  return s ? s->GetFloat(key, defaultValue) : defaultValue;
}

void PrefsUtil::SetString(const std::string& key, const std::string& value) {
  if (auto* s = Store()) s->SetString(key, value);
}

std::string PrefsUtil::GetString(const std::string& key, const std::string& defaultValue) {
  auto* s = Store();
  return s ? s->GetString(key, defaultValue) : defaultValue;
}

void PrefsUtil::SetBool(const std::string& key, bool value) {
  SetInt(key, value ? 1 : 0);
}

bool PrefsUtil::GetBool(const std::string& key, bool defaultValue) {
  // Only 1 counts as true: a stored 2 reads as false even when the default is true.
  return GetInt(key, defaultValue ? 1 : 0) == 1;
}

// Invalid UTF-8 in a text member (a table cell, say) is written as U+FFFD instead of failing.
void PrefsUtil::SetJson(const std::string& key, const nlohmann::ordered_json& value) {
  // An indent of -1 writes everything on one line, and `false` leaves non-ASCII characters
  // unescaped.
  SetString(key, value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

std::optional<nlohmann::ordered_json> PrefsUtil::GetJson(const std::string& key) {
  // A missing key is an ordinary case and returns before parsing, so only text that is present but
  // unreadable is logged. Callers get nothing in both cases.
  if (!HasKey(key)) return std::nullopt;
  std::string error;
  auto parsed = engine::JsonReader::Parse<nlohmann::ordered_json>(GetString(key), error);
  if (!parsed) LogProblem(key, "the stored text is not readable JSON: " + error);
  return parsed;
}

void PrefsUtil::Save() {
  if (auto* s = Store()) s->Save();
}

void PrefsUtil::DeleteKey(const std::string& key) {
  if (auto* s = Store()) s->DeleteKey(key);
}

void PrefsUtil::DeleteAll() {
  if (auto* s = Store()) s->DeleteAll();
}

bool PrefsUtil::HasKey(const std::string& key) {
  auto* s = Store();
  // Without a store no key exists, which also makes GetJson return nothing.
  return s && s->HasKey(key);
}

void PrefsUtil::LogProblem(const std::string& key, std::string_view problem) {
  LogUtil::Error(fmt::format("PrefsUtil: key \"{}\": {}", key, problem));
}
