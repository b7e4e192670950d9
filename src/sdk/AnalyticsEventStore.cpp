/*
 * Stores tracked events and a few key/value tables in one SQLite database. Writes that touch
 * several rows go through InTransaction, so they land together or not at all; a single mark is one
 * statement and needs no such wrapper. An event enters as 'pending' through the column default,
 * PendingUploads hands it out, and MarkUploaded moves it to 'uploaded'; the row itself stays. Both
 * factories return null unless the database opened, so the other methods work on an open
 * connection.
 */
#include "sdk/AnalyticsEventStore.h"

#include <system_error>

#include "engine/base/JsonReader.h"
#include "engine/base/Log.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// Runs on each Open, so each statement must tolerate a table that already exists. AUTOINCREMENT
// keeps an id from being used again even after its row is deleted. The index leads with
// upload_state and then id, which lets the pending query find its rows already in id order.
constexpr const char* kCreateTables =
    "CREATE TABLE IF NOT EXISTS events("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " name TEXT NOT NULL,"
    " properties TEXT NOT NULL,"
    " super_properties TEXT NOT NULL,"
    " time TEXT NOT NULL,"
    " upload_state TEXT NOT NULL DEFAULT 'pending');"
    "CREATE INDEX IF NOT EXISTS events_by_upload_state ON events(upload_state, id);"
    "CREATE TABLE IF NOT EXISTS install_events(name TEXT PRIMARY KEY NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS user_properties("
    " key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS client_marks("
    " key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL) WITHOUT ROWID;";

// ReadEvent fetches these columns by position, so a change of order here must be made there too.
// The trailing space separates the table name from the WHERE clause that callers append.
constexpr const char* kEventColumns =
    "SELECT id, name, properties, super_properties, time, upload_state FROM events ";

// Texts the log itself wrote; a row edited by hand into something else reads as an empty object.
Json ParseStoredObject(const std::string& text) {
  std::string error;
  std::optional<Json> value = engine::JsonReader::Parse<Json>(text, error);
  return value && value->is_object() ? *value : Json::object();
}

// Invalid UTF-8 in a string is written as the replacement character; with the default handler dump
// would throw instead. The indent of -1 gives compact text on one line.
std::string Dump(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The error code decides, not the return value: create_directories also returns false when the
// directory already exists, which is fine here.
bool CreateDirectory(const fs::path& directory) {
  std::error_code error;
  fs::create_directories(directory, error);
  if (!error) return true;
  engine::Log::Error("analytics: cannot create {}: {}", directory.string(), error.message());
  return false;
}

}  // namespace

AnalyticsEventStore::AnalyticsEventStore(std::unique_ptr<engine::SqliteDatabase> database)
    : database_(std::move(database)) {}

AnalyticsEventStore::~AnalyticsEventStore() = default;

std::unique_ptr<AnalyticsEventStore> AnalyticsEventStore::Open(const fs::path& dataDir) {
  if (!dataDir.empty() && !CreateDirectory(dataDir)) return nullptr;
  fs::path file = dataDir.empty() ? fs::path(":memory:") : dataDir / kFileName;
  auto database = std::make_unique<engine::SqliteDatabase>(file);
  // The constructor is private, so make_unique cannot reach it. From here on the store owns the
  // database, and returning null below closes it again.
  std::unique_ptr<AnalyticsEventStore> store(new AnalyticsEventStore(std::move(database)));
  // NORMAL in WAL mode: a commit survives the process being killed, only not a power cut.
  if (!store->database_->IsOpen() || !store->database_->Execute("PRAGMA journal_mode=WAL") ||
      !store->database_->Execute("PRAGMA synchronous=NORMAL") || !store->CreateTables()) {
    engine::Log::Error("analytics: cannot open the event log {}: {}", file.string(),
                       store->database_->ErrorMessage());
    return nullptr;
  }
  return store;
}

std::unique_ptr<AnalyticsEventStore> AnalyticsEventStore::OpenExisting(const fs::path& file,
                                                                       std::string& error) {
  std::error_code status_error;
  // SQLite's default way of opening creates a missing file, so a wrong path has to be caught
  // before the database is opened.
  if (!fs::is_regular_file(file, status_error)) {
    error = "no event log at " + file.string();
    return nullptr;
  }
  auto database = std::make_unique<engine::SqliteDatabase>(file);
  if (!database->IsOpen()) {
    error = "cannot open " + file.string() + ": " + database->ErrorMessage();
    return nullptr;
  }
  // SQLite reads a file's contents only when a statement needs them, so a successful open does not
  // yet prove that this is a log. count(*) gives one row even for an empty table, so a log without
  // events passes. Only the events table is probed, and no tables are created here.
  engine::SqliteStatement probe(*database, "SELECT count(*) FROM events");
  if (!probe.IsValid() || probe.Step() != SQLITE_ROW) {
    error = file.string() + " is no event log: " + database->ErrorMessage();
    return nullptr;
  }
  return std::unique_ptr<AnalyticsEventStore>(new AnalyticsEventStore(std::move(database)));
}

bool AnalyticsEventStore::CreateTables() {
  return database_->Execute(kCreateTables);
}

// BEGIN IMMEDIATE takes the write lock up front, so another writer makes this fail before any work
// is done. The work reports failure by returning false and must not begin a transaction of its
// own, as SQLite does not nest them.
bool AnalyticsEventStore::InTransaction(const std::function<bool()>& work, std::string& error) {
  if (!database_->Execute("BEGIN IMMEDIATE")) {
    error = database_->ErrorMessage();
    return false;
  }
  if (work() && database_->Execute("COMMIT")) return true;
  // The message is copied before ROLLBACK, which is a statement of its own and could replace it.
  error = database_->ErrorMessage();
  database_->Execute("ROLLBACK");
  return false;
}

bool AnalyticsEventStore::Append(std::vector<AnalyticsEvent>& events,
                                 const std::vector<std::string>& installNames, std::string& error) {
  // Ids are gathered aside and handed to the events only after the commit. After a rollback the
  // caller's events therefore keep their old ids and can be appended again.
  std::vector<int64_t> ids;
  bool written = InTransaction(
      [&] {
        engine::SqliteStatement insert(*database_,
                                       "INSERT INTO events(name, properties, super_properties, "
                                       "time) VALUES(?1, ?2, ?3, ?4)");
        // OR IGNORE makes a name that is already recorded count as success, so it cannot undo the
        // events written with it.
        engine::SqliteStatement mark(*database_,
                                     "INSERT OR IGNORE INTO install_events(name) VALUES(?1)");
        if (!insert.IsValid() || !mark.IsValid()) return false;
        for (const AnalyticsEvent& event : events) {
          insert.BindText(1, event.name);
          insert.BindText(2, Dump(event.properties));
          insert.BindText(3, Dump(event.superProperties));
          insert.BindText(4, event.time);
          if (!insert.Run()) return false;
          // Must be read right after each insert, since the connection remembers only the latest
          // row id.
          ids.push_back(sqlite3_last_insert_rowid(database_->handle()));
        }
        for (const std::string& name : installNames) {
          mark.BindText(1, name);
          if (!mark.Run()) return false;
        }
        return true;
      },
      error);
  if (!written) return false;
  for (size_t i = 0; i < events.size(); ++i) events[i].id = ids[i];
  return true;
}

// Stops at the first step that gives no row, so a failed read looks the same as the end of the
// list.
std::set<std::string> AnalyticsEventStore::InstallEventNames() {
  std::set<std::string> names;
  engine::SqliteStatement select(*database_, "SELECT name FROM install_events");
  while (select.IsValid() && select.Step() == SQLITE_ROW) names.insert(select.ColumnText(0));
  return names;
}

AnalyticsEvent AnalyticsEventStore::ReadEvent(const engine::SqliteStatement& row) const {
  AnalyticsEvent event;
  event.id = row.ColumnInt(0);
  event.name = row.ColumnText(1);
  event.properties = ParseStoredObject(row.ColumnText(2));
  event.superProperties = ParseStoredObject(row.ColumnText(3));
  event.time = row.ColumnText(4);
  // Any state other than this exact text reads as not uploaded.
  event.uploaded = row.ColumnText(5) == "uploaded";
  return event;
}

// Reading does not reserve the rows: until MarkUploaded succeeds, a second call returns the same
// events.
std::vector<AnalyticsEvent> AnalyticsEventStore::PendingUploads(size_t limit) {
  std::vector<AnalyticsEvent> events;
  engine::SqliteStatement select(
      *database_,
      std::string(kEventColumns) + "WHERE upload_state = 'pending' ORDER BY id LIMIT ?1");
  if (!select.IsValid()) return events;
  select.BindInt(1, static_cast<int64_t>(limit));
  while (select.Step() == SQLITE_ROW) events.push_back(ReadEvent(select));
  return events;
}

// Gives 0 on a failed query as well as on an empty queue.
int64_t AnalyticsEventStore::PendingUploadCount() {
  engine::SqliteStatement count(*database_,
                                "SELECT count(*) FROM events WHERE upload_state = 'pending'");
  return count.IsValid() && count.Step() == SQLITE_ROW ? count.ColumnInt(0) : 0;
}

// The ids change state together. An id without a row updates nothing and is not an error.
bool AnalyticsEventStore::MarkUploaded(const std::vector<int64_t>& ids, std::string& error) {
  return InTransaction(
      [&] {
        engine::SqliteStatement update(*database_,
                                       "UPDATE events SET upload_state = 'uploaded' WHERE id = ?1");
        if (!update.IsValid()) return false;
        for (int64_t id : ids) {
          update.BindInt(1, id);
          if (!update.Run()) return false;
        }
        return true;
      },
      error);
}

// Times are compared as text, which matches their order in time because the format runs from year
// to second with fixed widths. A shortened bound is therefore a prefix: "2024-05-01" as `since`
// admits that whole day, but as `until` it shuts out "2024-05-01T08:00:00", because the longer
// text sorts after it.
bool AnalyticsEventStore::Read(const Filter& filter,
                               const std::function<void(const AnalyticsEvent&)>& visit,
                               std::string& error) {
  engine::SqliteStatement select(*database_, std::string(kEventColumns) +
                                                 "WHERE (?1 = '' OR time >= ?1) AND "
                                                 "(?2 = '' OR time <= ?2) ORDER BY id");
  if (!select.IsValid()) {
    error = database_->ErrorMessage();
    return false;
  }
  select.BindText(1, filter.since);
  select.BindText(2, filter.until);
  // Names are matched after the row has been read, not in the SQL. The set removes duplicates from
  // the filter and makes each lookup cheap.
  const std::set<std::string> names(filter.names.begin(), filter.names.end());
  int result = SQLITE_OK;
  while ((result = select.Step()) == SQLITE_ROW) {
    AnalyticsEvent event = ReadEvent(select);
    if (names.empty() || names.count(event.name)) visit(event);
  }
  // The loop ends on the end of the rows or on an error, and only SQLITE_DONE means the log was
  // read to its end. On an error, `visit` has already received the events before it.
  if (result == SQLITE_DONE) return true;
  error = database_->ErrorMessage();
  return false;
}

// Each top-level key is a row of its own holding its value as JSON text, which is what makes this
// a merge. With level 3 and vip true stored, passing level 4 replaces that one row and leaves vip
// alone. A nested object is replaced whole, not merged.
bool AnalyticsEventStore::SetUserProperties(const Json& properties, std::string& error) {
  return InTransaction(
      [&] {
        engine::SqliteStatement upsert(
            *database_, "INSERT OR REPLACE INTO user_properties(key, value) VALUES(?1, ?2)");
        if (!upsert.IsValid()) return false;
        for (const auto& [key, value] : properties.items()) {
          upsert.BindText(1, key);
          upsert.BindText(2, Dump(value));
          if (!upsert.Run()) return false;
        }
        return true;
      },
      error);
}

// Rebuilds the object from its rows, with keys in sorted order. A value that does not parse is
// left out, and the others are still returned.
Json AnalyticsEventStore::UserProperties() {
  Json properties = Json::object();
  engine::SqliteStatement select(*database_, "SELECT key, value FROM user_properties ORDER BY key");
  while (select.IsValid() && select.Step() == SQLITE_ROW) {
    std::string error;
    std::optional<Json> value = engine::JsonReader::Parse<Json>(select.ColumnText(1), error);
    if (value) properties[select.ColumnText(0)] = *value;
  }
  return properties;
}

// A failed query also gives nothing, so the caller cannot tell it from a key that was not set.
std::optional<std::string> AnalyticsEventStore::Mark(const std::string& key) {
  engine::SqliteStatement select(*database_, "SELECT value FROM client_marks WHERE key = ?1");
  if (!select.IsValid()) return std::nullopt;
  select.BindText(1, key);
  if (select.Step() != SQLITE_ROW) return std::nullopt;
  return select.ColumnText(0);
}

// Replaces the earlier value of the key, if there is one.
bool AnalyticsEventStore::SetMark(const std::string& key, const std::string& value) {
  engine::SqliteStatement upsert(*database_,
                                 "INSERT OR REPLACE INTO client_marks(key, value) VALUES(?1, ?2)");
  if (!upsert.IsValid()) return false;
  upsert.BindText(1, key);
  upsert.BindText(2, value);
  return upsert.Run();
}

// Deleting a key that has no row is no error in SQL.
bool AnalyticsEventStore::ClearMark(const std::string& key) {
  engine::SqliteStatement erase(*database_, "DELETE FROM client_marks WHERE key = ?1");
  if (!erase.IsValid()) return false;
  erase.BindText(1, key);
  return erase.Run();
}
