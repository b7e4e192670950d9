#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/controller/LazySingleton.h"
#include "core/tables/TableIndex.h"

struct SheetSchema;

// The configuration tables: every sheet of the game read from "Tables/<Sheet>" at start-up and
// indexed by its key column. Rows are read-only; a sheet that failed to load is absent.
class TableManager : public LazySingleton<TableManager> {
 public:
  // Drops every index, then reads and indexes every sheet.
  void LoadAll();

  // The row with that key; null when the sheet is absent or has no such row.
  template <class T>
  const T* GetRow(int key) const {
    return static_cast<const T*>(FindRow(_intIndexes, T::Schema(), key));
  }
  // The same for string-keyed sheets; keys compare exactly.
  template <class T>
  const T* GetRow(const std::string& key) const {
    return static_cast<const T*>(FindRow(_stringIndexes, T::Schema(), key));
  }
  // A new list of every row in spreadsheet order; nullopt when the sheet is absent.
  template <class T>
  std::optional<std::vector<const T*>> GetRows() const {
    std::optional<std::vector<const TableRow*>> rows = GetRows(T::Schema());
    if (!rows) return std::nullopt;
    std::vector<const T*> typed;
    typed.reserve(rows->size());
    for (const TableRow* row : *rows) typed.push_back(static_cast<const T*>(row));
    return typed;
  }
  // The same for a sheet named by its schema, the rows as their base class.
  std::optional<std::vector<const TableRow*>> GetRows(const SheetSchema& sheet) const;

 private:
  template <class K>
  using IndexSet = std::unordered_map<const SheetSchema*, TableIndex<K>>;

  template <class K>
  static const TableRow* FindRow(const IndexSet<K>& indexes, const SheetSchema& sheet,
                                 const K& key) {
    auto it = indexes.find(&sheet);
    return it == indexes.end() ? nullptr : it->second.Find(key);
  }
  void LoadSheet(const SheetSchema& sheet);

  IndexSet<int> _intIndexes;
  IndexSet<std::string> _stringIndexes;
};
