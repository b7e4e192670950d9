#include "core/tables/TableManager.h"

#include <fmt/format.h>

#include "core/runtime/LogUtil.h"
#include "core/tables/SheetReader.h"
#include "core/tables/records/AllTables.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"

namespace {

template <class K, class R>
void AddRows(TableIndex<K>& index, K R::*key, std::vector<std::unique_ptr<R>>& rows) {
  for (auto& row : rows) {
    K value = (*row).*key;
    index.Add(value, std::move(row));
  }
}

}  // namespace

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
    LogUtil::Error(
        fmt::format("{}: sheet {} skipped", Reader::FileName(), Reader::SheetClassName()));
    return;
  }
  for (auto& row : sheet->rows) row->OnLoaded();

  const TableColumn<R>& key = *Reader::KeyColumn();
  if (auto member = std::get_if<int R::*>(&key.field)) {
    AddRows(_intIndexes[typeid(R)], *member, sheet->rows);
  } else {
    AddRows(_stringIndexes[typeid(R)], std::get<std::string R::*>(key.field), sheet->rows);
  }
}
