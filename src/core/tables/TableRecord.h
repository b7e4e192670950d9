#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/tables/SheetSchema.h"
#include "core/tables/TableColumn.h"
#include "core/tables/TableRow.h"

// How a record class declares its columns, each once. The class names them in a list macro,
//   #define WHEEL_COLUMNS(KEY, COLUMN) KEY(int, Id) COLUMN(std::string, Name) ...
// one KEY and any number of COLUMNs in header order, and writes
//   TABLE_RECORD(Wheel_Record, "DrawReward_Wheel", WHEEL_COLUMNS)
// in its body. That gives, per column, the read-only property `Name()` and the private field
// `_Name`, and for the class its sheet name `kSheetName` and the `Schema()` the sheet reader uses.

// What a column's property returns: small values by copy, the others by reference.
template <class T>
using TableValue = std::conditional_t<std::is_scalar_v<T>, T, const T&>;

#define TABLE_RECORD(Record, SheetName, COLUMNS)                                                 \
 public:                                                                                         \
  static constexpr std::string_view kSheetName = SheetName;                                      \
  static const SheetSchema& Schema() {                                                           \
    using Self = Record;                                                                         \
    static constexpr TableColumn columns[] = {                                                   \
        COLUMNS(TABLE_RECORD_KEY_COLUMN_, TABLE_RECORD_COLUMN_)};                                \
    static constexpr SheetSchema schema{kSheetName, columns, []() -> std::unique_ptr<TableRow> { \
                                          return std::make_unique<Self>();                       \
                                        }};                                                      \
    return schema;                                                                               \
  }                                                                                              \
  COLUMNS(TABLE_RECORD_PROPERTY_, TABLE_RECORD_PROPERTY_)                                        \
                                                                                                 \
 private:                                                                                        \
  COLUMNS(TABLE_RECORD_FIELD_, TABLE_RECORD_FIELD_)

#define TABLE_RECORD_ENTRY_(Type, Name, IsKey)    \
  TableColumn{#Name, ColumnTypeOf<Type>(), IsKey, \
              [](TableRow& row) -> void* { return &static_cast<Self&>(row)._##Name; }},
#define TABLE_RECORD_KEY_COLUMN_(Type, Name) TABLE_RECORD_ENTRY_(Type, Name, true)
#define TABLE_RECORD_COLUMN_(Type, Name) TABLE_RECORD_ENTRY_(Type, Name, false)
#define TABLE_RECORD_PROPERTY_(Type, Name) \
  TableValue<Type> Name() const {          \
    return _##Name;                        \
  }
#define TABLE_RECORD_FIELD_(Type, Name) Type _##Name{};
