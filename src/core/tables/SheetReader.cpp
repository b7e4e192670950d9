/*
 * Turns the CSV text of one sheet into typed rows, or into problems and no rows at all. The text
 * is split into records, the first is held against the schema's columns, and the others become row
 * objects whose fields are filled through the schema. Each stage starts only if the one before
 * added no problem, while the header and row stages go on after a fault so that one pass reports
 * as many as it can.
 */
#include "core/tables/SheetReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <unordered_map>

#include "core/tables/CsvReader.h"
#include "core/tables/TableCell.h"

namespace {

// Reports the faults of one sheet's text against its schema.
class SheetText {
 public:
  SheetText(const SheetSchema& schema, std::vector<TableProblem>& problems)
      : schema_(schema), problems_(problems) {}

  void CheckHeader(const CsvRecord& header) {
    const auto& columns = schema_.columns;
    // Runs to the longer of the two lists, so both missing and surplus columns show: with 3
    // columns and 5 header cells, columns 4 and 5 are reported as unexpected.
    for (size_t i = 0; i < std::max(columns.size(), header.cells.size()); ++i) {
      int column = static_cast<int>(i) + 1;
      if (i >= header.cells.size()) {
        Report(header.line, column, columns[i].name, "column missing");
      } else if (i >= columns.size()) {
        Report(header.line, column, "", fmt::format("unexpected column \"{}\"", header.cells[i]));
      } else if (header.cells[i] != columns[i].name) {
        Report(header.line, column, columns[i].name,
               fmt::format("header is \"{}\"", header.cells[i]));
      }
    }
  }

  std::unique_ptr<TableRow> ReadRow(const CsvRecord& record) {
    const auto& columns = schema_.columns;
    if (record.cells.size() != columns.size()) {
      Report(record.line, 0, "",
             fmt::format("{} cells, expected {}", record.cells.size(), columns.size()));
      return nullptr;
    }
    std::unique_ptr<TableRow> row = schema_.makeRow();
    bool ok = true;
    // A bad cell does not end the loop, so a row with two of them gives two problems before it is
    // dropped.
    for (size_t i = 0; i < columns.size(); ++i) {
      const std::string& cell = record.cells[i];
      if (TableCell::ParseInto(cell, columns[i].type, columns[i].field(*row))) continue;
      Report(record.line, static_cast<int>(i) + 1, columns[i].name,
             fmt::format("\"{}\" is not {}", cell, TableCell::TypePhrase(columns[i].type)));
      ok = false;
    }
    if (!ok) return nullptr;
    return row;
  }

  void CheckKeyIsNew(TableRow& row, int line) {
    std::string value = SheetReader::KeyText(schema_, row);
    auto [it, added] = keyLines_.emplace(value, line);
    if (added) return;
    const TableColumn& key = *schema_.KeyColumn();
    Report(line, schema_.ColumnNumber(key.name), key.name,
           fmt::format("duplicate key \"{}\" (first on line {})", value, it->second));
  }

  void Report(int line, int column, std::string_view columnName, std::string message) {
    problems_.push_back(
        {schema_.FileName(), line, column, std::string(columnName), std::move(message)});
  }

 private:
  const SheetSchema& schema_;
  std::vector<TableProblem>& problems_;
  std::unordered_map<std::string, int> keyLines_;
};

}  // namespace

std::optional<SheetRows> SheetReader::Read(const SheetSchema& schema, std::string_view text,
                                           std::vector<TableProblem>& problems) {
  // The list may already hold problems of other sheets, so a fault in this one shows as growth,
  // not as a list that is not empty.
  size_t problemsBefore = problems.size();
  SheetText sheetText(schema, problems);
  if (!schema.KeyColumn()) {
    sheetText.Report(0, 0, "", "no key column of type int or string");
    return std::nullopt;
  }
  std::vector<CsvRecord> records = CsvReader::Parse(text, schema.FileName(), problems);
  // No records can mean malformed quoting or a text without any; the problem count tells the two
  // apart.
  if (problems.size() > problemsBefore) return std::nullopt;
  if (records.empty()) {
    sheetText.Report(1, 0, "", "no header row");
    return std::nullopt;
  }
  sheetText.CheckHeader(records.front());
  if (problems.size() > problemsBefore) return std::nullopt;

  SheetRows sheet{&schema, {}, {}};
  for (size_t i = 1; i < records.size(); ++i) {
    std::unique_ptr<TableRow> row = sheetText.ReadRow(records[i]);
    if (!row) continue;
    sheetText.CheckKeyIsNew(*row, records[i].line);
    sheet.rows.push_back(std::move(row));
    sheet.lines.push_back(records[i].line);
  }
  if (problems.size() > problemsBefore) return std::nullopt;
  return sheet;
}

std::string SheetReader::KeyText(const SheetSchema& schema, TableRow& row) {
  const TableColumn& key = *schema.KeyColumn();
  void* value = key.field(row);
  if (key.type == ColumnType::Int) return std::to_string(*static_cast<int*>(value));
  return *static_cast<std::string*>(value);
}
