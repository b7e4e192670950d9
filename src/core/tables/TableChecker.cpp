/*
 * Reads every listed sheet from a folder, then runs the added rules over those that could be read,
 * gathering all problems in one report. A missing or faulty sheet does not stop the check. Rules
 * and window class names count only if added before CheckDirectory is called.
 */
#include "core/tables/TableChecker.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <tuple>

#include "core/tables/SheetChecks.h"
#include "core/tables/SheetReader.h"
#include "core/tables/records/AllTables.h"
#include "engine/assets/ReadFile.h"

void TableChecker::AddRule(Rule rule) {
  _rules.push_back(std::move(rule));
}

void TableChecker::AddWindowClasses(std::span<const std::string_view> names) {
  _windowClasses.insert(names.begin(), names.end());
}

TableChecker::Report TableChecker::CheckDirectory(const std::filesystem::path& directory) const {
  Report report;
  SheetChecks::Sheets sheets;
  for (const SheetSchema* schema : AllTables()) {
    auto text = engine::ReadFile(directory / (std::string(schema->sheetName) + ".csv"));
    if (!text) {
      report.problems.push_back({schema->FileName(), 0, 0, "",
                                 fmt::format("sheet {} is missing", schema->SheetClassName())});
      continue;
    }
    std::optional<SheetRows> sheet = SheetReader::Read(*schema, *text, report.problems);
    if (!sheet) continue;
    ++report.sheets;
    report.rows += static_cast<int>(sheet->size());
    // A sheet with only a header is a problem, yet it counts as read and the rules still see it.
    if (sheet->rows.empty()) report.problems.push_back({schema->FileName(), 0, 0, "", "no rows"});
    sheets.emplace(schema, std::move(*sheet));
  }
  // Rules start once all sheets are in, so one rule can compare several.
  SheetChecks checks(sheets, _windowClasses, report.problems);
  for (const Rule& rule : _rules) rule(checks);
  std::stable_sort(report.problems.begin(), report.problems.end(),
                   [](const TableProblem& a, const TableProblem& b) {
                     return std::tie(a.file, a.line) < std::tie(b.file, b.line);
                   });
  return report;
}
