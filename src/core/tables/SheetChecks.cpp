/*
 * Turns what a checker rule finds into entries of the shared problem list, taking the file name
 * and position from the sheet.
 */
#include "core/tables/SheetChecks.h"

#include <fmt/format.h>

void SheetChecks::AtRow(const SheetRows& sheet, size_t row, std::string_view column,
                        std::string message) {
  // A column the schema does not know gets number 0, but its name is still reported.
  _problems.push_back({sheet.schema->FileName(), sheet.lines[row],
                       sheet.schema->ColumnNumber(column), std::string(column),
                       std::move(message)});
}

void SheetChecks::AtSheet(const SheetRows& sheet, std::string message) {
  _problems.push_back({sheet.schema->FileName(), 0, 0, "", std::move(message)});
}

void SheetChecks::CheckRowCount(const SheetRows& sheet, size_t expected) {
  if (sheet.size() == expected) return;
  AtSheet(sheet, fmt::format("{} rows, expected {}", sheet.size(), expected));
}
