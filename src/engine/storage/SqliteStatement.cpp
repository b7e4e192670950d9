#include "engine/storage/SqliteStatement.h"

#include "engine/storage/SqliteDatabase.h"

namespace engine {

SqliteStatement::SqliteStatement(SqliteDatabase& database, std::string_view sql) {
  sqlite3_prepare_v3(database.handle(), sql.data(), static_cast<int>(sql.size()),
                     SQLITE_PREPARE_PERSISTENT, &statement_, nullptr);
}

SqliteStatement::~SqliteStatement() {
  sqlite3_finalize(statement_);
}

void SqliteStatement::BindInt(int index, int64_t value) {
  sqlite3_bind_int64(statement_, index, value);
}

void SqliteStatement::BindDouble(int index, double value) {
  sqlite3_bind_double(statement_, index, value);
}

// A null data pointer would bind SQL NULL, so an empty view is bound from a literal instead.
void SqliteStatement::BindText(int index, std::string_view value) {
  const char* data = value.empty() ? "" : value.data();
  sqlite3_bind_text64(statement_, index, data, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

bool SqliteStatement::Run() {
  const bool done = Step() == SQLITE_DONE;
  Reset();
  return done;
}

int SqliteStatement::Step() {
  return sqlite3_step(statement_);
}

void SqliteStatement::Reset() {
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
}

int SqliteStatement::ColumnType(int index) const {
  return sqlite3_column_type(statement_, index);
}

int64_t SqliteStatement::ColumnInt(int index) const {
  return sqlite3_column_int64(statement_, index);
}

double SqliteStatement::ColumnDouble(int index) const {
  return sqlite3_column_double(statement_, index);
}

// Text is read with its byte length so that values holding NUL characters come back whole.
std::string SqliteStatement::ColumnText(int index) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, index));
  const int size = sqlite3_column_bytes(statement_, index);
  return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

}  // namespace engine
