#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class SqliteDatabase;

// A prepared SQL statement on one connection, finalized when the object goes away. It is meant
// to be prepared once and run many times: Run() and Reset() leave it ready for the next use.
class SqliteStatement {
 public:
  // Prepares `sql`; check IsValid() and the database's ErrorMessage() on failure.
  SqliteStatement(SqliteDatabase& database, std::string_view sql);
  ~SqliteStatement();

  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  bool IsValid() const { return statement_ != nullptr; }

  // Parameters are numbered from 1, as in SQL's ?1, ?2.
  void BindInt(int index, int64_t value);
  void BindDouble(int index, double value);
  void BindText(int index, std::string_view value);

  // Executes a statement that returns no rows, then resets it. False if it failed.
  bool Run();
  // Advances to the next row: SQLITE_ROW, SQLITE_DONE or an error code.
  int Step();
  // Ends the current execution and clears the bound parameters.
  void Reset();

  // Columns of the current row, numbered from 0.
  int ColumnType(int index) const;
  int64_t ColumnInt(int index) const;
  double ColumnDouble(int index) const;
  std::string ColumnText(int index) const;

 private:
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace engine
