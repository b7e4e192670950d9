/*
 * Serves typed values from a sorted map in memory and mirrors them to an SQLite table. Open
 * prepares the directory, the connection, the table and the statements, in that order, then loads
 * the rows. Setters and deletions alter the map and note only which keys changed; Save looks those
 * keys up again and writes their current state in one transaction. The notes are cleared after a
 * successful commit, so a failed Save can be repeated.
 */
#include "engine/storage/KeyValueStore.h"

#include <cmath>
#include <system_error>

#include "engine/base/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The value column has no declared type, so SQLite keeps each value with the type it was bound
// with (integer, real or text), which is how the store knows a key's type on reload.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) "
    "WITHOUT ROWID";

// Returns false so that callers can log and fail in one return statement.
bool LogOpenError(const fs::path& path, std::string_view message) {
  Log::Error("storage: cannot open {}: {}", path.string(), message);
  return false;
}

bool CreateDirectoryFor(const fs::path& path) {
  const fs::path directory = path.parent_path();
  // A bare file name such as "data.db" has no parent part, and there is nothing to create.
  if (directory.empty()) return true;
  std::error_code error;
  fs::create_directories(directory, error);
  // The error code is tested, not the call's result, which is also false when the directory
  // already exists.
  return !error || LogOpenError(path, "cannot create its directory: " + error.message());
}

// In WAL mode a commit is appended to the log and only counts once its last frame is written, so a
// writer killed at any instant leaves the previous or the new state; FULL also makes each commit
// reach the disk before Save returns.
bool ConfigureDatabase(SqliteDatabase& database, const fs::path& path) {
  std::string journal_mode;
  {
    // The inner block finalizes this statement before further SQL runs on the connection.
    SqliteStatement pragma(database, "PRAGMA journal_mode=WAL");
    if (pragma.IsValid() && pragma.Step() == SQLITE_ROW) journal_mode = pragma.ColumnText(0);
  }
  if (journal_mode.empty()) return LogOpenError(path, database.ErrorMessage());
  // SQLite reports a refused mode change by answering with the mode still in force, not with an
  // error, so the name itself has to be compared.
  if (journal_mode != "wal") return LogOpenError(path, "journal mode stays " + journal_mode);
  if (!database.Execute("PRAGMA synchronous=FULL") || !database.Execute(kCreateTable))
    return LogOpenError(path, database.ErrorMessage());
  return true;
}

std::optional<KeyValueStore::Value> ReadValue(const SqliteStatement& row, int column) {
  using Value = KeyValueStore::Value;
  switch (row.ColumnType(column)) {
    case SQLITE_INTEGER:
      return Value(row.ColumnInt(column));
    case SQLITE_FLOAT:
      return Value(row.ColumnDouble(column));
    case SQLITE_TEXT:
      return Value(row.ColumnText(column));
    // NULL and blobs end up here; the caller decides what to do with the row.
    default:
      return std::nullopt;
  }
}

void BindValue(SqliteStatement& statement, int index, const KeyValueStore::Value& value) {
  if (const auto* integer = std::get_if<int64_t>(&value)) {
    statement.BindInt(index, *integer);
  } else if (const auto* real = std::get_if<double>(&value)) {
    statement.BindDouble(index, *real);
  } else {
    // Text is the one alternative left. A type added to Value needs its own branch above, or
    // std::get throws here.
    statement.BindText(index, std::get<std::string>(value));
  }
}

}  // namespace

std::unique_ptr<KeyValueStore> KeyValueStore::Open(const fs::path& path) {
  if (!CreateDirectoryFor(path)) return nullptr;
  auto database = std::make_unique<SqliteDatabase>(path);
  if (!database->IsOpen()) {
    LogOpenError(path, database->ErrorMessage());
    return nullptr;
  }
  // The table must exist before the store is constructed, because preparing a statement that names
  // a missing table fails.
  if (!ConfigureDatabase(*database, path)) return nullptr;
  // The constructor is private, so std::make_unique cannot call it.
  std::unique_ptr<KeyValueStore> store(new KeyValueStore(path, std::move(database)));
  if (!store->StatementsAreValid() || !store->LoadEntries()) {
    LogOpenError(path, store->database_->ErrorMessage());
    return nullptr;
  }
  return store;
}

// BEGIN IMMEDIATE takes the write lock at once, so a database locked by another writer fails at
// the begin step, before any row is written.
KeyValueStore::KeyValueStore(fs::path path, std::unique_ptr<SqliteDatabase> database)
    : path_(std::move(path)),
      database_(std::move(database)),
      begin_(*database_, "BEGIN IMMEDIATE"),
      commit_(*database_, "COMMIT"),
      rollback_(*database_, "ROLLBACK"),
      upsert_(*database_, "INSERT OR REPLACE INTO entries(key, value) VALUES(?1, ?2)"),
      erase_(*database_, "DELETE FROM entries WHERE key = ?1"),
      erase_all_(*database_, "DELETE FROM entries") {}

bool KeyValueStore::StatementsAreValid() const {
  return begin_.IsValid() && commit_.IsValid() && rollback_.IsValid() && upsert_.IsValid() &&
         erase_.IsValid() && erase_all_.IsValid();
}

bool KeyValueStore::LoadEntries() {
  SqliteStatement select(*database_, "SELECT key, value FROM entries");
  if (!select.IsValid()) return false;
  int result = SQLITE_OK;
  while ((result = select.Step()) == SQLITE_ROW) {
    std::string key = select.ColumnText(0);
    // A skipped row is left out of memory but stays in the file until its key is set and saved, or
    // everything is deleted.
    if (std::optional<Value> value = ReadValue(select, 1)) {
      values_.emplace(std::move(key), std::move(*value));
    } else {
      Log::Warning("storage: {}: key '{}' holds neither a number nor text, ignored", path_.string(),
                   key);
    }
  }
  // The loop also ends on an error. Reporting that as failure keeps Open from returning a store
  // with only part of its keys.
  return result == SQLITE_DONE;
}

void KeyValueStore::SetInt(std::string_view key, int64_t value) {
  Put(key, value);
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
  // SQLite would store NaN as NULL, which no type can be read back from.
  if (std::isnan(value)) {
    Log::Warning("storage: NaN is not stored (key '{}')", key);
    return;
  }
  // Every float fits a double exactly, so GetFloat's narrowing gives back the same number.
  Put(key, static_cast<double>(value));
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
  Put(key, std::string(value));
}

// Only the key is noted, so repeated sets cost one write: after setting 1, 2 and 3, Save writes a
// single row holding 3.
void KeyValueStore::Put(std::string_view key, Value value) {
  values_.insert_or_assign(std::string(key), std::move(value));
  changed_keys_.emplace(key);
}

int64_t KeyValueStore::GetInt(std::string_view key, int64_t default_value) const {
  const int64_t* value = FindAs<int64_t>(key);
  return value ? *value : default_value;
}

// Types are not converted: a key set with SetInt to 3 makes GetFloat with default 1 return 1.
float KeyValueStore::GetFloat(std::string_view key, float default_value) const {
  const double* value = FindAs<double>(key);
  return value ? static_cast<float>(*value) : default_value;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view default_value) const {
  const std::string* value = FindAs<std::string>(key);
  return value ? *value : std::string(default_value);
}

std::optional<KeyValueStore::Value> KeyValueStore::Get(std::string_view key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool KeyValueStore::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void KeyValueStore::DeleteKey(std::string_view key) {
  const auto it = values_.find(key);
  // Deleting a missing key notes no change, so it does not cause a write by itself.
  if (it == values_.end()) return;
  values_.erase(it);
  // A noted key that is absent from values_ is what tells WriteChanges to delete the row.
  changed_keys_.emplace(key);
}

void KeyValueStore::DeleteAll() {
  values_.clear();
  // Earlier notes are covered by clearing the table; keys set from here on are noted afresh.
  changed_keys_.clear();
  delete_all_pending_ = true;
}

std::vector<std::string> KeyValueStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(values_.size());
  for (const auto& [key, value] : values_) keys.push_back(key);
  return keys;
}

bool KeyValueStore::Save() {
  if (!HasUnsavedChanges()) return true;
  if (!begin_.Run()) return AbandonSave("begin");
  if (!WriteChanges()) return AbandonSave("write");
  if (!commit_.Run()) return AbandonSave("commit");
  changed_keys_.clear();
  delete_all_pending_ = false;
  return true;
}

bool KeyValueStore::WriteChanges() {
  // Must come before the loop: after DeleteAll and then setting "c", clearing last would erase the
  // new row for "c".
  if (delete_all_pending_ && !erase_all_.Run()) return false;
  for (const std::string& key : changed_keys_) {
    const auto it = values_.find(key);
    const bool written = it == values_.end() ? EraseEntry(key) : WriteEntry(key, it->second);
    if (!written) return false;
  }
  return true;
}

// Run clears the bindings, so both parameters are bound anew for each entry.
bool KeyValueStore::WriteEntry(const std::string& key, const Value& value) {
  upsert_.BindText(1, key);
  BindValue(upsert_, 2, value);
  return upsert_.Run();
}

bool KeyValueStore::EraseEntry(const std::string& key) {
  erase_.BindText(1, key);
  return erase_.Run();
}

bool KeyValueStore::AbandonSave(std::string_view step) {
  // Copied before the rollback, which would replace the connection's last error message.
  const std::string message = database_->ErrorMessage();
  // A failed begin opens no transaction, and SQLite rolls back by itself on some errors; a
  // ROLLBACK would then fail too.
  if (database_->IsInTransaction()) rollback_.Run();
  Log::Error("storage: cannot save {} ({} failed): {}", path_.string(), step, message);
  return false;
}

}  // namespace engine
