#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The value types a sheet column can hold, in the order of TableColumn::Field's alternatives.
enum class ColumnType { Int, Long, Float, Bool, String, IntArray, StringArray };

// One column of a record class: its name in the sheet's header, the field it fills (whose type is
// the column's type) and whether it is the sheet's key.
template <class R>
struct TableColumn {
  using Field = std::variant<int R::*, int64_t R::*, float R::*, bool R::*, std::string R::*,
                             std::vector<int> R::*, std::vector<std::string> R::*>;

  std::string_view name;
  Field field;
  bool isKey = false;

  ColumnType type() const { return static_cast<ColumnType>(field.index()); }
};
