/*
 * Adds monetisation's checks to the table checker. AddTo hands over the accepted window class
 * names and two rules, which look at the loaded sheets and report through SheetChecks.
 */
#include "monetisation/MonetisationSheetRules.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/tables/SheetChecks.h"
#include "core/tables/TableChecker.h"
#include "core/tables/records/Statistics_Record.h"
#include "core/tables/records/UserGroup_Record.h"
#include "monetisation/AfEventKind.h"
#include "monetisation/MonetisationWindowNames.h"

namespace {

// One row per attribution milestone, in the milestones' order, with rising thresholds.
void CheckStatistics(SheetChecks& checks) {
  // The expected number of rows comes from the enum, so a new milestone needs a new row in the
  // sheet as well.
  checks.CheckRowCount<Statistics_Record>(static_cast<size_t>(AfEventKind::Count));
  checks.CheckIdsInOrder<Statistics_Record>(0);
  checks.EachRow<Statistics_Record>("Time", [](const Statistics_Record& row) -> std::string {
    const std::vector<int>& time = row.Time();
    // Looks for a neighbouring pair whose left value is not smaller than the right. 1|3|5 has none
    // and passes; 1|3|3 fails on its equal pair. An empty list or a single threshold passes.
    if (std::adjacent_find(time.begin(), time.end(), std::greater_equal<int>()) == time.end())
      return "";
    return fmt::format("thresholds {} are not increasing", fmt::join(time, "|"));
  });
}

void CheckTestPanelGroup(SheetChecks& checks) {
  const SheetRows* sheet = checks.Sheet<UserGroup_Record>();
  // Without the sheet there is nothing to search, so this rule adds no message of its own.
  if (!sheet) return;
  for (size_t i = 0; i < sheet->size(); ++i)
    if (sheet->Row<UserGroup_Record>(i).GroupId() == "A") return;
  checks.AtSheet(*sheet, "no group A (the test panel's fallback)");
}

}  // namespace

void MonetisationSheetRules::AddTo(TableChecker& checker) {
  checker.AddWindowClasses(kMonetisationWindowNames);
  checker.AddRule(CheckStatistics);
  checker.AddRule(CheckTestPanelGroup);
}
