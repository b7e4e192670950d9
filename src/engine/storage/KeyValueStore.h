#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/storage/SqliteDatabase.h"
#include "engine/storage/SqliteStatement.h"

namespace engine {

// The local key-value store: typed values kept in one SQLite file. Everything is loaded at Open
// and every read is served from memory. Changes stay in memory until Save(), which writes all of
// them in one transaction, so a process killed at any moment leaves on disk either the content of
// the previous Save or that of the new one, never a mix.
//
// The owner decides when to save: changes not saved when the store is destroyed are lost.
// Keys are compared and sorted as byte strings. The store is used from one thread.
class KeyValueStore {
 public:
  // Integers are stored in 64 bits, floats in double precision.
  using Value = std::variant<int64_t, double, std::string>;

  // Opens the database at `path`, creating the file and its directory if missing. Returns nullptr
  // (and logs why) if the file cannot be opened or is not a store.
  static std::unique_ptr<KeyValueStore> Open(const std::filesystem::path& path);

  KeyValueStore(const KeyValueStore&) = delete;
  KeyValueStore& operator=(const KeyValueStore&) = delete;

  // Setting a key replaces whatever it held, whatever the type.
  void SetInt(std::string_view key, int64_t value);
  // NaN cannot be stored: it is logged and the key is left as it was.
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  // Typed reads answer the default when the key is missing or holds another type.
  int64_t GetInt(std::string_view key, int64_t default_value = 0) const;
  float GetFloat(std::string_view key, float default_value = 0.f) const;
  std::string GetString(std::string_view key, std::string_view default_value = "") const;
  // The value with the type it holds, or nothing when the key is missing.
  std::optional<Value> Get(std::string_view key) const;

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Every key, sorted.
  std::vector<std::string> Keys() const;

  // Writes every change since the last successful Save in one transaction. On failure it logs,
  // keeps the changes pending so a later Save can retry, and returns false.
  bool Save();
  bool HasUnsavedChanges() const { return delete_all_pending_ || !changed_keys_.empty(); }

 private:
  KeyValueStore(std::filesystem::path path, std::unique_ptr<SqliteDatabase> database);

  bool StatementsAreValid() const;
  bool LoadEntries();
  void Put(std::string_view key, Value value);
  template <class T>
  const T* FindAs(std::string_view key) const;
  bool WriteChanges();
  bool WriteEntry(const std::string& key, const Value& value);
  bool EraseEntry(const std::string& key);
  // Rolls back what a failed Save wrote, logs why it failed and returns false.
  bool AbandonSave(std::string_view step);

  std::filesystem::path path_;
  std::map<std::string, Value, std::less<>> values_;
  // Keys set or deleted since the last successful Save.
  std::set<std::string, std::less<>> changed_keys_;
  // DeleteAll was called since the last successful Save: the file's rows are cleared before the
  // changed keys are written.
  bool delete_all_pending_ = false;

  // Declared before the statements so that it is closed after they are finalized.
  std::unique_ptr<SqliteDatabase> database_;
  SqliteStatement begin_;
  SqliteStatement commit_;
  SqliteStatement rollback_;
  SqliteStatement upsert_;
  SqliteStatement erase_;
  SqliteStatement erase_all_;
};

template <class T>
const T* KeyValueStore::FindAs(std::string_view key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

}  // namespace engine
