#pragma once

#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "core/controller/LazySingleton.h"
#include "core/tables/TableIndex.h"

// The configuration tables: every sheet of the game read from "Tables/<Sheet>" at start-up and
// indexed by its key column. Rows are read-only; a sheet that failed to load is absent.
class TableManager : public LazySingleton<TableManager> {
 public:
  // Drops every index, then reads and indexes every sheet.
  void LoadAll();

  // The row with that key; null when the sheet is absent or has no such row.
  template <class T>
  const T* GetRow(int key) const {
    return FindRow<T>(_intIndexes, key);
  }
  // The same for string-keyed sheets; keys compare exactly.
  template <class T>
  const T* GetRow(const std::string& key) const {
    return FindRow<T>(_stringIndexes, key);
  }
  // A new list of every row in spreadsheet order; nullopt when the sheet is absent.
  template <class T>
  std::optional<std::vector<const T*>> GetRows() const {
    if (auto rows = CopyRows<T>(_intIndexes)) return rows;
    return CopyRows<T>(_stringIndexes);
  }

 private:
  template <class K>
  using IndexSet = std::unordered_map<std::type_index, TableIndex<K>>;

  template <class T, class K>
  static const T* FindRow(const IndexSet<K>& indexes, const K& key) {
    auto it = indexes.find(typeid(T));
    if (it == indexes.end()) return nullptr;
    return static_cast<const T*>(it->second.Find(key));
  }
  template <class T, class K>
  static std::optional<std::vector<const T*>> CopyRows(const IndexSet<K>& indexes) {
    auto it = indexes.find(typeid(T));
    if (it == indexes.end()) return std::nullopt;
    std::vector<const T*> rows;
    rows.reserve(it->second.Rows().size());
    for (const auto& row : it->second.Rows()) rows.push_back(static_cast<const T*>(row.get()));
    return rows;
  }
  template <class R>
  void LoadSheet();

  IndexSet<int> _intIndexes;
  IndexSet<std::string> _stringIndexes;
};
