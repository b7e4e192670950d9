#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace engine {

// One open SQLite connection to a database file, closed when the object goes away.
class SqliteDatabase {
 public:
  // Opens the file for reading and writing, creating it if missing. Check IsOpen(); when it is
  // false, ErrorMessage() says why.
  explicit SqliteDatabase(const std::filesystem::path& path);
  ~SqliteDatabase();

  SqliteDatabase(const SqliteDatabase&) = delete;
  SqliteDatabase& operator=(const SqliteDatabase&) = delete;

  bool IsOpen() const { return open_; }
  sqlite3* handle() const { return handle_; }

  // Runs SQL that returns no rows of interest. On failure ErrorMessage() says why.
  bool Execute(const char* sql);
  bool IsInTransaction() const;
  // The message of the last failed call on this connection.
  std::string ErrorMessage() const;

 private:
  sqlite3* handle_ = nullptr;
  bool open_ = false;
};

}  // namespace engine
