/*
 * Gives the table checker the chip game's window names and one rule, which looks in the draw
 * reward sheet for rows named Cash and Amazon and reports each one it does not find.
 */
#include "merge/MergeSheetRules.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "core/tables/SheetChecks.h"
#include "core/tables/TableChecker.h"
#include "core/tables/records/DrawRewardBase_Record.h"
#include "merge/MergeWindowNames.h"

namespace {

bool HasRow(const SheetRows& sheet, std::string_view name) {
  for (size_t i = 0; i < sheet.size(); ++i)
    if (sheet.Row<DrawRewardBase_Record>(i).Name() == name) return true;
  return false;
}

void CheckDrawnChipAmounts(SheetChecks& checks) {
  const SheetRows* sheet = checks.Sheet<DrawRewardBase_Record>();
  // Without the sheet there are no rows to search, so this rule adds no report.
  if (!sheet) return;
  for (std::string_view chip : {"Cash", "Amazon"}) {
    if (!HasRow(*sheet, chip))
      checks.AtSheet(*sheet, fmt::format("no {} row (the chip game draws its amount)", chip));
  }
}

}  // namespace

void MergeSheetRules::AddTo(TableChecker& checker) {
  checker.AddWindowClasses(kMergeWindowNames);
  checker.AddRule(CheckDrawnChipAmounts);
}
