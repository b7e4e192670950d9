#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "core/tables/CsvReader.h"
#include "core/tables/TableCell.h"
#include "core/tables/TableColumn.h"
#include "core/tables/TableProblem.h"

// The rows of one sheet in spreadsheet order, with the file line each row starts on.
template <class R>
struct SheetRows {
  std::vector<std::unique_ptr<R>> rows;
  std::vector<int> lines;
};

// Reads the CSV text of record class R's sheet: a header naming R's columns in order, then one
// row per line. Every fault is reported; a sheet with any fault yields no rows.
template <class R>
class SheetReader {
 public:
  static std::string ResourcePath() { return "Tables/" + std::string(R::kSheetName); }
  static std::string FileName() { return ResourcePath() + ".csv"; }
  static std::string SheetClassName() { return std::string(R::kSheetName) + "_Sheet"; }

  // The key column: the one marked as key, if its type is int or string.
  static const TableColumn<R>* KeyColumn() {
    for (const auto& column : R::Columns()) {
      if (!column.isKey) continue;
      bool keyable = column.type() == ColumnType::Int || column.type() == ColumnType::String;
      return keyable ? &column : nullptr;
    }
    return nullptr;
  }

  static std::optional<SheetRows<R>> Read(std::string_view text,
                                          std::vector<TableProblem>& problems) {
    size_t problemsBefore = problems.size();
    if (!KeyColumn()) {
      problems.push_back(Problem(0, 0, "", "no key column of type int or string"));
      return std::nullopt;
    }
    std::vector<CsvRecord> records = CsvReader::Parse(text, FileName(), problems);
    if (problems.size() > problemsBefore) return std::nullopt;
    if (records.empty()) {
      problems.push_back(Problem(1, 0, "", "no header row"));
      return std::nullopt;
    }
    CheckHeader(records.front(), problems);
    if (problems.size() > problemsBefore) return std::nullopt;

    SheetRows<R> sheet;
    std::unordered_map<std::string, int> keyLines;
    for (size_t i = 1; i < records.size(); ++i) {
      auto row = ReadRow(records[i], problems);
      if (!row) continue;
      CheckKeyIsNew(*row, records[i].line, keyLines, problems);
      sheet.rows.push_back(std::move(row));
      sheet.lines.push_back(records[i].line);
    }
    if (problems.size() > problemsBefore) return std::nullopt;
    return sheet;
  }

 private:
  static TableProblem Problem(int line, int column, std::string_view columnName,
                              std::string message) {
    return {FileName(), line, column, std::string(columnName), std::move(message)};
  }

  static void CheckHeader(const CsvRecord& header, std::vector<TableProblem>& problems) {
    const auto& columns = R::Columns();
    for (size_t i = 0; i < std::max(columns.size(), header.cells.size()); ++i) {
      int column = static_cast<int>(i) + 1;
      if (i >= header.cells.size()) {
        problems.push_back(Problem(header.line, column, columns[i].name, "column missing"));
      } else if (i >= columns.size()) {
        problems.push_back(Problem(header.line, column, "",
                                   fmt::format("unexpected column \"{}\"", header.cells[i])));
      } else if (header.cells[i] != columns[i].name) {
        problems.push_back(Problem(header.line, column, columns[i].name,
                                   fmt::format("header is \"{}\"", header.cells[i])));
      }
    }
  }

  static std::unique_ptr<R> ReadRow(const CsvRecord& record, std::vector<TableProblem>& problems) {
    const auto& columns = R::Columns();
    if (record.cells.size() != columns.size()) {
      problems.push_back(
          Problem(record.line, 0, "",
                  fmt::format("{} cells, expected {}", record.cells.size(), columns.size())));
      return nullptr;
    }
    auto row = std::make_unique<R>();
    bool ok = true;
    for (size_t i = 0; i < columns.size(); ++i) {
      const std::string& cell = record.cells[i];
      bool parsed = std::visit([&](auto member) { return TableCell::Parse(cell, (*row).*member); },
                               columns[i].field);
      if (!parsed) {
        problems.push_back(Problem(
            record.line, static_cast<int>(i) + 1, columns[i].name,
            fmt::format("\"{}\" is not {}", cell, TableCell::TypePhrase(columns[i].type()))));
        ok = false;
      }
    }
    if (!ok) return nullptr;
    return row;
  }

  static void CheckKeyIsNew(const R& row, int line, std::unordered_map<std::string, int>& keyLines,
                            std::vector<TableProblem>& problems) {
    const TableColumn<R>& key = *KeyColumn();
    std::string value = KeyText(row, key);
    auto [it, added] = keyLines.emplace(value, line);
    if (added) return;
    problems.push_back(
        Problem(line, ColumnNumber(key), key.name,
                fmt::format("duplicate key \"{}\" (first on line {})", value, it->second)));
  }

  static std::string KeyText(const R& row, const TableColumn<R>& key) {
    if (auto member = std::get_if<int R::*>(&key.field)) return std::to_string(row.*(*member));
    return row.*std::get<std::string R::*>(key.field);
  }

  static int ColumnNumber(const TableColumn<R>& column) {
    return static_cast<int>(&column - R::Columns().data()) + 1;
  }
};
