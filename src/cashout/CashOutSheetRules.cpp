/*
 * Checks the cash-out sheets for values the order code could not work with. AddTo registers one
 * rule per tier sheet plus one for the new-player activity, and the TableChecker gets the window
 * names as well. Each rule receives a SheetChecks and reports through it, where an empty string
 * means the row is fine. The tier rules are templates, so the three record types must offer the
 * same stage getters and CardValue.
 */
#include "cashout/CashOutSheetRules.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cashout/CashOutWindowNames.h"
#include "core/tables/SheetChecks.h"
#include "core/tables/TableChecker.h"
#include "core/tables/records/AmazonCashOut_Record.h"
#include "core/tables/records/CashCashOut_Record.h"
#include "core/tables/records/GoldCashOut_Record.h"
#include "core/tables/records/NewPlayerActive_Record.h"

namespace {

constexpr int kSecondsPerHour = 3600;

bool AllPositive(const std::vector<int>& values) {
  return std::all_of(values.begin(), values.end(), [](int n) { return n > 0; });
}

template <class R>
std::string StagesProblem(const R& row) {
  // TaskNeedAd sets the stage count and the other arrays must match it. With three task stages but
  // two review durations, stage 3 would have no review time.
  size_t stages = row.TaskNeedAd().size();
  if (stages == 0) return "no task stage";
  if (row.TaskDurTime().size() != stages || row.ReviewDurTime().size() != stages ||
      row.ReviewNeedAd().size() != stages) {
    return fmt::format(
        "stage arrays differ in length: TaskNeedAd {}, TaskDurTime {}, ReviewDurTime {}, "
        "ReviewNeedAd {}",
        stages, row.TaskDurTime().size(), row.ReviewDurTime().size(), row.ReviewNeedAd().size());
  }
  // Ads are compared only after one has been counted, so a stage with a need of 0 would still wait
  // for one ad.
  if (!AllPositive(row.TaskNeedAd()) || !AllPositive(row.ReviewNeedAd()))
    return "every stage needs at least one ad";
  return "";
}

// The "first tier at least the balance" searches assume rising card values.
template <class R>
void CheckTiersAscend(SheetChecks& checks) {
  const SheetRows* sheet = checks.Sheet<R>();
  if (!sheet) return;
  // Starts at the second row, so a sheet with one row passes. Equal values are reported too: 10,
  // 20, 20 fails at index 2.
  for (size_t i = 1; i < sheet->size(); ++i) {
    int previous = sheet->Row<R>(i - 1).CardValue(), value = sheet->Row<R>(i).CardValue();
    if (value <= previous) {
      checks.AtRow(*sheet, i, "CardValue",
                   fmt::format("card value {} does not rise above {}", value, previous));
    }
  }
}

template <class R>
void CheckTiers(SheetChecks& checks) {
  checks.EachRow<R>("TaskNeedAd", StagesProblem<R>);
  checks.EachRow<R>("TaskDurTime", [](const R& row) -> std::string {
    for (int seconds : row.TaskDurTime()) {
      // 7200 passes as two hours, while 5400 fails because 1800 seconds remain. Review durations
      // below need only be positive.
      if (seconds <= 0 || seconds % kSecondsPerHour != 0)
        return fmt::format("{} s is not a positive number of whole hours", seconds);
    }
    return "";
  });
  checks.EachRow<R>("ReviewDurTime", [](const R& row) -> std::string {
    for (int seconds : row.ReviewDurTime()) {
      if (seconds <= 0) return fmt::format("{} s is not a positive duration", seconds);
    }
    return "";
  });
  CheckTiersAscend<R>(checks);
}

void CheckNewPlayerActive(SheetChecks& checks) {
  checks.EachRow<NewPlayerActive_Record>("NeedCash", [](const NewPlayerActive_Record& row) {
    return row.NeedCash() > 0 ? std::string() : "the goal must be positive";
  });
  checks.EachRow<NewPlayerActive_Record>("ActiveDur", [](const NewPlayerActive_Record& row) {
    return row.ActiveDur() > 0 ? std::string() : "the activity needs a positive duration";
  });
}

}  // namespace

void CashOutSheetRules::AddTo(TableChecker& checker) {
  checker.AddWindowClasses(kCashOutWindowNames);
  checker.AddRule(CheckTiers<CashCashOut_Record>);
  checker.AddRule(CheckTiers<AmazonCashOut_Record>);
  checker.AddRule(CheckTiers<GoldCashOut_Record>);
  checker.AddRule(CheckNewPlayerActive);
}
