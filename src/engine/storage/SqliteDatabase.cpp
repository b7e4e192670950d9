#include "engine/storage/SqliteDatabase.h"

namespace engine {

SqliteDatabase::SqliteDatabase(const std::filesystem::path& path) {
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  open_ = sqlite3_open_v2(path.string().c_str(), &handle_, flags, nullptr) == SQLITE_OK;
}

// close_v2 rather than close: should a statement outlive the connection, the connection is freed
// when that statement is finalized instead of leaking.
SqliteDatabase::~SqliteDatabase() {
  sqlite3_close_v2(handle_);
}

bool SqliteDatabase::Execute(const char* sql) {
  return sqlite3_exec(handle_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool SqliteDatabase::IsInTransaction() const {
  return sqlite3_get_autocommit(handle_) == 0;
}

// sqlite3_errmsg answers "out of memory" for a null handle, which is what a null handle means.
std::string SqliteDatabase::ErrorMessage() const {
  return sqlite3_errmsg(handle_);
}

}  // namespace engine
