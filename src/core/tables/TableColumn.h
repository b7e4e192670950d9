#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class TableRow;

// The value types a sheet column can hold.
enum class ColumnType { Int, Long, Float, Bool, String, IntArray, StringArray };

// The column type of a field type; only the seven column types compile.
template <class T>
constexpr ColumnType ColumnTypeOf() {
  if constexpr (std::is_same_v<T, int>) return ColumnType::Int;
  if constexpr (std::is_same_v<T, int64_t>) return ColumnType::Long;
  if constexpr (std::is_same_v<T, float>) return ColumnType::Float;
  if constexpr (std::is_same_v<T, bool>) return ColumnType::Bool;
  if constexpr (std::is_same_v<T, std::string>) return ColumnType::String;
  if constexpr (std::is_same_v<T, std::vector<int>>) return ColumnType::IntArray;
  if constexpr (std::is_same_v<T, std::vector<std::string>>) return ColumnType::StringArray;
  static_assert(std::is_same_v<T, int> || std::is_same_v<T, int64_t> || std::is_same_v<T, float> ||
                    std::is_same_v<T, bool> || std::is_same_v<T, std::string> ||
                    std::is_same_v<T, std::vector<int>> ||
                    std::is_same_v<T, std::vector<std::string>>,
                "not a column type");
}

// One column of a record class: its name in the sheet's header, its value type, whether it is the
// sheet's key, and the field of a row that holds its value (an object of the column's type).
struct TableColumn {
  std::string_view name;
  ColumnType type = ColumnType::Int;
  bool isKey = false;
  void* (*field)(TableRow& row) = nullptr;
};
