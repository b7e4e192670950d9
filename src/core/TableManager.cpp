/*
 * Loads each configuration sheet from its text resource and indexes the rows by key, in one map of
 * indexes for int keys and another for string keys, both looked up by row type. A sheet that is
 * missing or unreadable is logged and left out, and the others still load.
 */
#include "core/TableManager.h"

#include <fmt/format.h>

#include "core/LogUtil.h"
#include "core/SheetReader.h"
#include "core/tables/AllTables.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"

void TableManager::LoadAll() {
  _intIndexes.clear();
  _stringIndexes.clear();
  AllTables::ForEach([this]<class R>() { LoadSheet<R>(); });
}

template <class R>
void TableManager::LoadSheet() {
  using Reader = SheetReader<R>;
  auto text = engine::Engine::Current().resources().LoadText(Reader::ResourcePath());
  if (!text) {
    LogUtil::Error(fmt::format("{}: sheet {} is missing; skipped", Reader::ResourcePath(),
                               Reader::SheetClassName()));
    return;
  }
  std::vector<TableProblem> problems;
  auto sheet = Reader::Read(*text, problems);
  if (!sheet) {
    for (const auto& problem : problems) LogUtil::Error(problem.ToString());
    LogUtil::Error(fmt::format("{}: sheet {} skipped", Reader::FileName(), Reader::SheetClassName()));
    return;
  }
  // Runs before indexing, while the sheet still holds its rows; the loops below move them out.
  for (auto& row : sheet->rows) row->OnLoaded();

  const TableColumn<R>& key = *Reader::KeyColumn();
  if (auto member = std::get_if<int R::*>(&key.field)) {
    TableIndex<int>& index = _intIndexes[typeid(R)];
    for (auto& row : sheet->rows) {
      int value = (*row).*(*member);
      index.Add(value, std::move(row));
    }
  } else {
    // The key column must be int or string: std::get throws std::bad_variant_access for anything
    // else.
    auto stringMember = std::get<std::string R::*>(key.field);
    TableIndex<std::string>& index = _stringIndexes[typeid(R)];
    for (auto& row : sheet->rows) {
      std::string value = (*row).*stringMember;
      index.Add(value, std::move(row));
    }
  }
}
