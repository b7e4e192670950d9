// The configuration sheets: one sheet of the game replaced by the input, then read by the CSV
// reader and the sheet reader; when it can be read, it is loaded into the tables as at start-up
// and checked with every other shipped sheet by the table checker.
//
// Input: one byte choosing the sheet (in the order of the game's sheet list), then its CSV text.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzSupport.h"
#include "app/GameTableChecker.h"
#include "core/controller/SharedInstances.h"
#include "core/tables/CsvReader.h"
#include "core/tables/SheetReader.h"
#include "core/tables/SheetSchema.h"
#include "core/tables/TableChecker.h"
#include "core/tables/TableManager.h"
#include "core/tables/records/AllTables.h"
#include "engine/Engine.h"
#include "engine/assets/ReadFile.h"
#include "engine/assets/Resources.h"

namespace {

engine::Engine* game_engine = nullptr;

std::filesystem::path TablesDir() {
  return fuzz::ScratchDir() / "Tables";
}

struct SheetFile {
  const SheetSchema* schema;
  std::string shipped;  // the shipped text
};

std::vector<SheetFile>& Sheets() {
  static std::vector<SheetFile> sheets;
  return sheets;
}

const TableChecker& Checker() {
  static const TableChecker checker = GameTableChecker();
  return checker;
}

// Copies every shipped sheet into the scratch folder, which the engine searches first.
void CopyShippedSheets() {
  for (const SheetSchema* schema : AllTables()) {
    auto file = game_engine->resources().Resolve(schema->ResourcePath(), {".csv"});
    std::optional<std::string> text = file ? engine::ReadFile(*file) : std::nullopt;
    if (!text) std::abort();
    fuzz::WriteFile(TablesDir() / (std::string(schema->sheetName) + ".csv"), *text);
    Sheets().push_back({schema, *text});
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  static auto engine = fuzz::MakeHeadlessEngine({fuzz::ScratchDir()});
  game_engine = engine.get();
  CopyShippedSheets();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const SheetFile& sheet = Sheets()[data[0] % Sheets().size()];
  std::string_view text = fuzz::AsText(data + 1, size - 1);
  std::filesystem::path file = TablesDir() / (std::string(sheet.schema->sheetName) + ".csv");

  std::vector<TableProblem> problems;
  CsvReader::Parse(text, sheet.schema->FileName(), problems);
  std::optional<SheetRows> read = SheetReader::Read(*sheet.schema, text, problems);
  for (const TableProblem& problem : problems) problem.ToString();
  // A sheet that cannot be read is left out by the loading and the checker's rules alike, so only
  // a readable one is worth the whole load and check.
  if (!read) return 0;

  fuzz::WriteFile(file, text);
  game_engine->resources().ClearCaches();
  SharedInstances::ResetAll();
  TableManager::Instance().LoadAll();
  // The game holds every row the reader found, no more and no fewer.
  auto loaded = TableManager::Instance().GetRows(*sheet.schema);
  if (!loaded || loaded->size() != read->size()) std::abort();
  for (const TableProblem& problem : Checker().CheckDirectory(TablesDir()).problems)
    problem.ToString();
  fuzz::WriteFile(file, sheet.shipped);
  return 0;
}
