// table_checker [--tables DIR]: checks the configuration sheets and prints every problem.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <filesystem>

#include "app/GameTableChecker.h"
#include "engine/assets/Resources.h"

namespace {

// The "Tables" folder of the first asset root that has one (the repository's assets).
std::filesystem::path DefaultTablesDir() {
  for (const auto& root : engine::Resources::DefaultRoots()) {
    if (std::filesystem::is_directory(root / "Tables")) return root / "Tables";
  }
  return "assets/Tables";
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Checks the configuration tables (one CSV file per sheet)."};
  std::filesystem::path tables = DefaultTablesDir();
  app.add_option("--tables", tables, "folder holding the sheet files")->capture_default_str();
  CLI11_PARSE(app, argc, argv);

  TableChecker::Report report = GameTableChecker().CheckDirectory(tables);
  for (const TableProblem& problem : report.problems) fmt::print("{}\n", problem.ToString());
  if (!report.problems.empty()) {
    fmt::print("tables: {} sheets, {} rows, {} problems\n", report.sheets, report.rows,
               report.problems.size());
    return 1;
  }
  fmt::print("tables: {} sheets, {} rows, no problems\n", report.sheets, report.rows);
  return 0;
}
