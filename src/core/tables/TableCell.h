#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/TableColumn.h"

// Reads one cell into a column's value type. Numbers take the whole cell (no spaces); bools are
// true/false (any case) or 1/0; arrays are '|'-separated items, an empty cell being an empty array.
class TableCell {
 public:
  static bool Parse(std::string_view cell, int& value);
  static bool Parse(std::string_view cell, int64_t& value);
  static bool Parse(std::string_view cell, float& value);
  static bool Parse(std::string_view cell, bool& value);
  static bool Parse(std::string_view cell, std::string& value);
  static bool Parse(std::string_view cell, std::vector<int>& value);
  static bool Parse(std::string_view cell, std::vector<std::string>& value);
  // Reads the cell into `field`, an object of the column type `type`.
  static bool ParseInto(std::string_view cell, ColumnType type, void* field);

  // "an int", "a string array" ... for messages.
  static std::string_view TypePhrase(ColumnType type);
};
