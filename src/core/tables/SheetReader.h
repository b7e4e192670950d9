#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/SheetSchema.h"
#include "core/tables/TableProblem.h"
#include "core/tables/TableRow.h"

// The rows of one sheet in spreadsheet order, with the file line each row starts on.
struct SheetRows {
  const SheetSchema* schema = nullptr;
  std::vector<std::unique_ptr<TableRow>> rows;
  std::vector<int> lines;

  size_t size() const { return rows.size(); }
  // Row `index` as its record class R, the class whose schema this is.
  template <class R>
  const R& Row(size_t index) const {
    return static_cast<const R&>(*rows[index]);
  }
};

// Reads the CSV text of a sheet: a header naming the schema's columns in order, then one row per
// line. Every fault is reported; a sheet with any fault yields no rows.
class SheetReader {
 public:
  static std::optional<SheetRows> Read(const SheetSchema& schema, std::string_view text,
                                       std::vector<TableProblem>& problems);
  // The key of a row of that sheet as text ("12", "US").
  static std::string KeyText(const SheetSchema& schema, TableRow& row);
};
