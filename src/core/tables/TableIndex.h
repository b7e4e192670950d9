#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "core/tables/TableRow.h"

// The rows of one sheet by key, remembering the order they were added in (spreadsheet order).
template <class K>
class TableIndex {
 public:
  // Keys are unique: the sheet reader rejects a sheet with a repeated key.
  void Add(const K& key, std::unique_ptr<TableRow> row) {
    _byKey.emplace(key, row.get());
    _rows.push_back(std::move(row));
  }
  const TableRow* Find(const K& key) const {
    auto it = _byKey.find(key);
    return it == _byKey.end() ? nullptr : it->second;
  }
  const std::vector<std::unique_ptr<TableRow>>& Rows() const { return _rows; }

 private:
  std::vector<std::unique_ptr<TableRow>> _rows;
  std::unordered_map<K, const TableRow*> _byKey;
};
