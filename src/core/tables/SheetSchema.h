#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "core/tables/TableColumn.h"

class TableRow;

// A record class as the sheet reader sees it: the sheet's name ("DrawReward_Wheel"), its columns
// in header order and how to make an empty row.
struct SheetSchema {
  std::string_view sheetName;
  std::span<const TableColumn> columns;
  std::unique_ptr<TableRow> (*makeRow)() = nullptr;

  // "Tables/DrawReward_Wheel", the path the game loads the sheet from.
  std::string ResourcePath() const { return "Tables/" + std::string(sheetName); }
  // "Tables/DrawReward_Wheel.csv", the file problems are reported against.
  std::string FileName() const { return ResourcePath() + ".csv"; }
  // "DrawReward_Wheel_Sheet", the sheet's name in messages.
  std::string SheetClassName() const { return std::string(sheetName) + "_Sheet"; }
  // The key column, if there is one and its type is int or string.
  const TableColumn* KeyColumn() const {
    for (const TableColumn& column : columns) {
      if (!column.isKey) continue;
      bool keyable = column.type == ColumnType::Int || column.type == ColumnType::String;
      return keyable ? &column : nullptr;
    }
    return nullptr;
  }
  // 1-based; 0 for a name that is not a column.
  int ColumnNumber(std::string_view name) const {
    for (size_t i = 0; i < columns.size(); ++i)
      if (columns[i].name == name) return static_cast<int>(i) + 1;
    return 0;
  }
};
