/*
 * Loads the game's sheets and keeps their rows in memory, in one set of indexes for int keys and
 * another for string keys. LoadAll empties both and hands each schema to LoadSheet, which reads
 * the text, calls OnLoaded on the rows and files them by key. A sheet that cannot be read is
 * logged and skipped, and the rest still load.
 */
#include "core/tables/TableManager.h"

#include <fmt/format.h>

#include "core/runtime/LogUtil.h"
#include "core/tables/SheetReader.h"
#include "core/tables/records/AllTables.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"

namespace {

template <class K>
std::optional<std::vector<const TableRow*>> CopyRows(
    const std::unordered_map<const SheetSchema*, TableIndex<K>>& indexes,
    const SheetSchema& sheet) {
  auto it = indexes.find(&sheet);
  if (it == indexes.end()) return std::nullopt;
  std::vector<const TableRow*> rows;
  rows.reserve(it->second.Rows().size());
  for (const auto& row : it->second.Rows()) rows.push_back(row.get());
  return rows;
}

// Moves the rows into the index under their key, the key column's field (of type K).
template <class K>
void AddRows(TableIndex<K>& index, const TableColumn& key,
             std::vector<std::unique_ptr<TableRow>>& rows) {
  for (auto& row : rows) {
    // The key is read first: once moved from, `row` no longer points to the record.
    K value = *static_cast<K*>(key.field(*row));
    index.Add(value, std::move(row));
  }
}

}  // namespace

void TableManager::LoadAll() {
  // The indexes own the rows, so pointers handed out earlier by GetRow or GetRows end here.
  _intIndexes.clear();
  _stringIndexes.clear();
  for (const SheetSchema* sheet : AllTables()) LoadSheet(*sheet);
}

std::optional<std::vector<const TableRow*>> TableManager::GetRows(const SheetSchema& sheet) const {
  if (auto rows = CopyRows(_intIndexes, sheet)) return rows;
  return CopyRows(_stringIndexes, sheet);
}

void TableManager::LoadSheet(const SheetSchema& sheet) {
  auto text = engine::Engine::Current().resources().LoadText(sheet.ResourcePath());
  if (!text) {
    LogUtil::Error(fmt::format("{}: sheet {} is missing; skipped", sheet.ResourcePath(),
                               sheet.SheetClassName()));
    return;
  }
  std::vector<TableProblem> problems;
  std::optional<SheetRows> read = SheetReader::Read(sheet, *text, problems);
  if (!read) {
    for (const auto& problem : problems) LogUtil::Error(problem.ToString());
    LogUtil::Error(fmt::format("{}: sheet {} skipped", sheet.FileName(), sheet.SheetClassName()));
    return;
  }
  for (auto& row : read->rows) row->OnLoaded();

  // Not null here: Read refuses a sheet without an int or string key column.
  const TableColumn& key = *sheet.KeyColumn();
  // operator[] creates the index even when there are no rows, so for a sheet with only a header
  // GetRows gives an empty list, not nullopt.
  if (key.type == ColumnType::Int) {
    AddRows<int>(_intIndexes[&sheet], key, read->rows);
  } else {
    AddRows<std::string>(_stringIndexes[&sheet], key, read->rows);
  }
}
