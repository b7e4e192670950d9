/*
 * Converts the text of one cell into a column's value and tells failure by returning false.
 * ParseInto picks the Parse overload for the column type; the numeric overloads and the int array
 * share ParseNumber, and both arrays share SplitItems. A cell that fails leaves the target value
 * as it was.
 */
#include "core/tables/TableCell.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

template <class N>
bool ParseNumber(std::string_view cell, N& value) {
  if (cell.empty()) return false;
  // from_chars takes a minus but no plus, so one plus is stripped here. The second test refuses
  // "+-5", which would otherwise read as -5; "++5" fails in from_chars itself.
  if (cell.front() == '+') {
    cell.remove_prefix(1);
    if (cell.empty() || cell.front() == '-') return false;
  }
  N parsed{};
  auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), parsed);
  // The number must fit its type and end where the cell ends: 3000000000 is out of range for a
  // 32-bit int, and "12x" stops at the x.
  if (error != std::errc() || end != cell.data() + cell.size()) return false;
  value = parsed;
  return true;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    // tolower is undefined for negative values, which a plain char can hold for bytes above 127,
    // hence the casts.
    return std::tolower(static_cast<unsigned char>(x)) ==
           std::tolower(static_cast<unsigned char>(y));
  });
}

// Empty items are kept: "a||b" gives "a", "" and "b", and "3|" gives "3" and "", which an int
// array then refuses. The views point into the cell's text.
std::vector<std::string_view> SplitItems(std::string_view cell) {
  std::vector<std::string_view> items;
  if (cell.empty()) return items;
  size_t start = 0;
  while (true) {
    size_t bar = cell.find('|', start);
    items.push_back(cell.substr(start, bar == std::string_view::npos ? bar : bar - start));
    if (bar == std::string_view::npos) return items;
    start = bar + 1;
  }
}

}  // namespace

bool TableCell::Parse(std::string_view cell, int& value) {
  return ParseNumber(cell, value);
}

bool TableCell::Parse(std::string_view cell, int64_t& value) {
  return ParseNumber(cell, value);
}

bool TableCell::Parse(std::string_view cell, float& value) {
  return ParseNumber(cell, value);
}

bool TableCell::Parse(std::string_view cell, bool& value) {
  if (cell == "1" || EqualsIgnoringCase(cell, "true")) {
    value = true;
  } else if (cell == "0" || EqualsIgnoringCase(cell, "false")) {
    value = false;
  } else {
    return false;
  }
  return true;
}

bool TableCell::Parse(std::string_view cell, std::string& value) {
  value = cell;
  return true;
}

bool TableCell::Parse(std::string_view cell, std::vector<int>& value) {
  // Items are gathered aside, so "1|x" fails at its second item without leaving a half-filled
  // value.
  std::vector<int> items;
  for (std::string_view item : SplitItems(cell)) {
    if (!ParseNumber(item, items.emplace_back())) return false;
  }
  value = std::move(items);
  return true;
}

bool TableCell::Parse(std::string_view cell, std::vector<std::string>& value) {
  std::vector<std::string> items;
  for (std::string_view item : SplitItems(cell)) items.emplace_back(item);
  value = std::move(items);
  return true;
}

// The pointer carries no type, so `type` must be that of the object behind it; the casts cannot
// check this.
bool TableCell::ParseInto(std::string_view cell, ColumnType type, void* field) {
  switch (type) {
    case ColumnType::Int:
      return Parse(cell, *static_cast<int*>(field));
    case ColumnType::Long:
      return Parse(cell, *static_cast<int64_t*>(field));
    case ColumnType::Float:
      return Parse(cell, *static_cast<float*>(field));
    case ColumnType::Bool:
      return Parse(cell, *static_cast<bool*>(field));
    case ColumnType::String:
      return Parse(cell, *static_cast<std::string*>(field));
    case ColumnType::IntArray:
      return Parse(cell, *static_cast<std::vector<int>*>(field));
    case ColumnType::StringArray:
      return Parse(cell, *static_cast<std::vector<std::string>*>(field));
  }
  return false;
}

std::string_view TableCell::TypePhrase(ColumnType type) {
  switch (type) {
    case ColumnType::Int:
      return "an int";
    case ColumnType::Long:
      return "a long";
    case ColumnType::Float:
      return "a float";
    case ColumnType::Bool:
      return "a bool";
    case ColumnType::String:
      return "a string";
    case ColumnType::IntArray:
      return "an int array";
    case ColumnType::StringArray:
      return "a string array";
  }
  return "a value";
}
