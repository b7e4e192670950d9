/*
 * Checks the reward sheets against what the reward features expect and reports each problem at its
 * sheet, row or column. AddTo hands the check functions to the TableChecker; each gets a
 * SheetChecks, through which it reads rows and files problems. A row check returns a text, and the
 * empty text means the row is fine. The checks share no state and can run in any order, but they
 * lean on each other: a name that is no RewardType is reported by CheckRewardNames and passed over
 * by the amount check.
 */
#include "rewards/RewardsSheetRules.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/tables/SheetChecks.h"
#include "core/tables/TableChecker.h"
#include "core/tables/records/DailyTask_Record.h"
#include "core/tables/records/DrawBox_Record.h"
#include "core/tables/records/DrawRewardBase_Record.h"
#include "core/tables/records/FixedScoreWheel_Record.h"
#include "core/tables/records/GameBlackRewards_Record.h"
#include "core/tables/records/GameBoxReward_Record.h"
#include "core/tables/records/GameLevel_Record.h"
#include "core/tables/records/GiftBallon_Record.h"
#include "core/tables/records/GiftBox_Record.h"
#include "core/tables/records/GiveawaysCommon_Record.h"
#include "core/tables/records/Giveaways_Record.h"
#include "core/tables/records/MultiplicityRewardCommon_Record.h"
#include "core/tables/records/Sign_Record.h"
#include "core/tables/records/Wheel_B_Record.h"
#include "core/tables/records/Wheel_Record.h"
#include "rewards/DailyTaskKind.h"
#include "rewards/RewardType.h"
#include "rewards/RewardsWindowNames.h"

namespace {

// These sizes are the row counts and array lengths the checks demand. Changing one here only
// changes what the sheets must contain, not the screens that show them.
constexpr int kWheelSlots = 8;
constexpr int kSignDays = 7;
constexpr int kGiveawaysSlots = 8;
// The same number as MultiplicityReel::kRateCount; the two have to stay equal, because the reel
// shows that many different multipliers.
constexpr int kReelMultipliers = 5;

// Which reward types a feature can pay.
using RewardFilter = std::function<bool(RewardType)>;

// What the claim dispatch opens a popup for.
bool IsClaimable(RewardType type) {
  // A type added to RewardType is refused here until it is listed, unless it falls inside the
  // prize range.
  return type == RewardType::Gold || type == RewardType::Cash || type == RewardType::Amazon ||
         type == RewardType::Key || type == RewardType::Giveaways || IsPrizeType(type);
}
// What the balance update credits.
bool IsCreditable(RewardType type) {
  // Written as exclusions, so a type added to RewardType counts as creditable until it is named
  // here, the opposite of IsClaimable.
  return type != RewardType::Empty && type != RewardType::Giveaways && type != RewardType::Rate;
}
// What may be offered while the pack-B switch is off.
bool IsAllowedWithoutPackB(RewardType type) {
  return type != RewardType::Cash && type != RewardType::Amazon && type != RewardType::Giveaways &&
         type != RewardType::Gem && !IsPrizeType(type);
}

// The size is compared twice: the first test refuses lists that are too long or short, the second
// refuses repeats, which the set drops. For a count of 5, 2|3|4|5|5 has five entries but a set of
// four, so it fails.
bool HasDistinctEntries(const std::vector<int>& values, size_t count) {
  return values.size() == count && std::set<int>(values.begin(), values.end()).size() == count;
}

// A RewardType name that `allowed` accepts; `feature` says who pays it.
template <class R>
void CheckRewardColumn(SheetChecks& checks, std::string_view column,
                       const std::string& (R::*name)() const, const RewardFilter& allowed = nullptr,
                       std::string_view feature = "") {
  // The lambda captures by reference, including the filter and the feature text, so it is only
  // valid while this call runs.
  checks.EachRow<R>(column, [&](const R& row) -> std::string {
    const std::string& text = (row.*name)();
    auto type = ParseEnumName<RewardType>(text);
    if (!type) return fmt::format("\"{}\" is not a RewardType name", text);
    // An empty filter accepts every RewardType name, even Empty; the feature text is used only
    // when a filter refuses.
    if (allowed && !allowed(*type)) return fmt::format("{} cannot be {}", text, feature);
    return "";
  });
}

void CheckRewardNames(SheetChecks& checks) {
  // Hammer is not claimable through a popup, so the wheels have to admit it separately.
  auto wheelReward = [](RewardType t) { return IsClaimable(t) || t == RewardType::Hammer; };
  CheckRewardColumn(checks, "Name", &Wheel_Record::Name, wheelReward, "a wheel reward");
  CheckRewardColumn(checks, "Name", &Wheel_B_Record::Name, wheelReward, "a wheel reward");
  // Rate has to be let in here because CheckDrawBox demands such a row, while IsClaimable refuses
  // it.
  CheckRewardColumn(
      checks, "Name", &DrawBox_Record::Name,
      [](RewardType t) { return IsClaimable(t) || t == RewardType::Rate; }, "a nine-box reward");
  // IsCreditable refuses Empty, Giveaways and Rate; adding Giveaways back leaves only Empty and
  // Rate forbidden in a gift box.
  CheckRewardColumn(
      checks, "Name", &GiftBox_Record::Name,
      [](RewardType t) { return IsCreditable(t) || t == RewardType::Giveaways; },
      "a gift-box reward");
  CheckRewardColumn(checks, "Name", &GiftBallon_Record::Name, IsClaimable, "a gift-balloon reward");
  CheckRewardColumn(
      checks, "Name", &Giveaways_Record::Name,
      [](RewardType t) { return IsClaimable(t) || t == RewardType::Gem; }, "a giveaways slot");
  CheckRewardColumn(checks, "Name", &GiveawaysCommon_Record::Name, IsPrizeType,
                    "a giveaways prize (a prize type)");
  // No filter is passed for this sheet or the next: any RewardType name will do.
  CheckRewardColumn(checks, "Name", &MultiplicityRewardCommon_Record::Name);
  CheckRewardColumn(checks, "Name", &DrawRewardBase_Record::Name);
  // Column A is the reward paid while pack B is off, so it must pass both tests: Gold is accepted,
  // whereas Cash is creditable but refused. Column B below needs only the first test, so Cash is
  // fine there.
  CheckRewardColumn(
      checks, "RewardTypeA", &Sign_Record::RewardTypeA,
      [](RewardType t) { return IsCreditable(t) && IsAllowedWithoutPackB(t); },
      "a sign-in reward without pack B");
  CheckRewardColumn(checks, "RewardTypeB", &Sign_Record::RewardTypeB, IsCreditable,
                    "a sign-in reward");
  CheckRewardColumn(checks, "RewardType", &DailyTask_Record::RewardType, IsClaimable,
                    "a daily-task reward");
  CheckRewardColumn(checks, "Name", &FixedScoreWheel_Record::Name);
  CheckRewardColumn(checks, "Name", &GameBlackRewards_Record::Name);
  CheckRewardColumn(checks, "Name", &GameBoxReward_Record::Name);
  // Each level row names two rewards, so both columns are checked on their own.
  CheckRewardColumn(checks, "AW", &GameLevel_Record::AW);
  CheckRewardColumn(checks, "BW", &GameLevel_Record::BW);
}

template <class R>
bool HasGoldRow(const SheetRows& sheet) {
  // Stops at the first match; an empty sheet has no Gold row and so fails the check.
  for (size_t i = 0; i < sheet.size(); ++i)
    if (sheet.Row<R>(i).Name() == "Gold") return true;
  return false;
}

template <class R>
void CheckHasGoldRow(SheetChecks& checks, std::string_view why) {
  const SheetRows* sheet = checks.Sheet<R>();
  // A sheet that is not available is skipped here rather than reported as having no Gold row.
  if (sheet && !HasGoldRow<R>(*sheet)) checks.AtSheet(*sheet, fmt::format("no Gold row ({})", why));
}

// Two arrays of a row that go in step: `values` is not empty and `others` has as many entries.
template <class R>
void CheckParallel(SheetChecks& checks, std::string_view column, std::string_view otherColumn,
                   const std::vector<int>& (R::*values)() const,
                   const std::vector<int>& (R::*others)() const) {
  // Problems are filed under the second column, even when it is the first one that is empty.
  checks.EachRow<R>(otherColumn, [&](const R& row) -> std::string {
    size_t a = (row.*values)().size(), b = (row.*others)().size();
    // The empty case comes first because two empty arrays have equal lengths and would otherwise
    // pass. With 5 rates and 4 weights the text reads "4 entries, RandomRate has 5".
    if (a == 0) return fmt::format("{} is empty", column);
    if (a == b) return "";
    return fmt::format("{} entries, {} has {}", b, column, a);
  });
}

void CheckWheel(SheetChecks& checks) {
  checks.CheckRowCount<Wheel_Record>(kWheelSlots);
  // Unlike wheel B, this sheet is held only to the range 1 to 8, not to ids in row order.
  checks.EachRow<Wheel_Record>("Id", [](const Wheel_Record& row) -> std::string {
    if (row.Id() >= 1 && row.Id() <= kWheelSlots) return "";
    return fmt::format("Id {} is outside 1..{}", row.Id(), kWheelSlots);
  });
  CheckParallel(checks, "RandomRate", "RandomWeight", &Wheel_Record::RandomRate,
                &Wheel_Record::RandomWeight);
  checks.EachRow<Wheel_Record>("RandomRate", [](const Wheel_Record& row) -> std::string {
    // Only a Gold row with more than one weight counts as a reel. A Gold row with a single weight
    // has one fixed multiplier, so it does not need five different ones.
    bool reel = row.Name() == "Gold" && row.RandomWeight().size() > 1;
    if (!reel || HasDistinctEntries(row.RandomRate(), kReelMultipliers)) return "";
    return fmt::format("a gold reel needs {} distinct multipliers, found {}", kReelMultipliers,
                       fmt::join(row.RandomRate(), "|"));
  });
  CheckHasGoldRow<Wheel_Record>(checks, "every slot turns gold without pack B");
}

void CheckWheelB(SheetChecks& checks) {
  checks.CheckRowCount<Wheel_B_Record>(kWheelSlots);
  // The ids must follow the row order starting from 1, which together with the row count ties each
  // row to one of the eight slots.
  checks.CheckIdsInOrder<Wheel_B_Record>(1);
  checks.EachRow<Wheel_B_Record>("Multi", [](const Wheel_B_Record& row) -> std::string {
    // A multiplier of exactly 1 passes and leaves the amount as it is; 0 or less would wipe out
    // the reward or turn it negative.
    return row.Multi() >= 1 ? "" : fmt::format("multiplier {} is below 1", row.Multi());
  });
  CheckHasGoldRow<Wheel_B_Record>(checks, "every slot turns gold without pack B");
}

void CheckDrawBox(SheetChecks& checks) {
  const SheetRows* sheet = checks.Sheet<DrawBox_Record>();
  if (!sheet) return;
  // The sheet needs three kinds of row: Gold, Rate and at least one other. One pass collects the
  // last two, and the Gold row is looked for separately below.
  bool hasOther = false, hasRate = false;
  for (size_t i = 0; i < sheet->size(); ++i) {
    const DrawBox_Record& row = sheet->Row<DrawBox_Record>(i);
    if (row.Name() == "Rate") {
      hasRate = true;
      // A weight of 0 gives the Rate row no share in a draw by weight, so it cannot turn up as an
      // ordinary reward.
      if (row.Weight() != 0) checks.AtRow(*sheet, i, "Weight", "the Rate row must have weight 0");
    } else if (row.Name() != "Gold") {
      hasOther = true;
    }
  }
  CheckHasGoldRow<DrawBox_Record>(checks, "the first boxes are gold");
  // A missing kind of row belongs to no row in particular, so it is reported for the sheet as a
  // whole, after all the rows have been seen.
  if (!hasOther) checks.AtSheet(*sheet, "no row other than Gold and Rate");
  if (!hasRate) checks.AtSheet(*sheet, "no Rate row (the multiplier box)");
}

void CheckGiftBox(SheetChecks& checks) {
  // Index counts reward slots from 1. Each row is judged alone, so several rows may name the same
  // slot.
  checks.EachRow<GiftBox_Record>("Index", [](const GiftBox_Record& row) -> std::string {
    return row.Index() >= 1 ? "" : fmt::format("reward slot {} is below 1", row.Index());
  });
  checks.EachRow<GiftBox_Record>("Rate", [](const GiftBox_Record& row) -> std::string {
    return row.Rate() > 0 ? "" : fmt::format("multiplier {} is not positive", row.Rate());
  });
}

void CheckGiveaways(SheetChecks& checks) {
  const SheetRows* sheet = checks.Sheet<Giveaways_Record>();
  if (!sheet) return;
  // Collects pointers so that the standard algorithms can run over the rows; the rows stay owned
  // by the sheet, and the pointers are used only within this function.
  std::vector<const Giveaways_Record*> rows;
  for (size_t i = 0; i < sheet->size(); ++i) rows.push_back(&sheet->Row<Giveaways_Record>(i));
  // The checks go on after a problem, so one run can report too few rows, no locked row and no
  // winnable slot together.
  if (rows.size() < kGiveawaysSlots) {
    checks.AtSheet(*sheet,
                   fmt::format("{} rows, at least {} needed", rows.size(), kGiveawaysSlots));
  }
  auto locked = std::count_if(rows.begin(), rows.end(), [](const auto* r) { return r->Lock(); });
  if (locked == 0) checks.AtSheet(*sheet, "no locked row");
  // Every locked row takes up one of the 8 slots, so a ninth could not be placed. Exactly 8 is
  // still allowed.
  if (locked > kGiveawaysSlots) {
    checks.AtSheet(*sheet,
                   fmt::format("{} locked rows, at most {} slots", locked, kGiveawaysSlots));
  }
  bool alwaysWinnable = std::any_of(rows.begin(), rows.end(), [](const auto* r) {
    // All three conditions must hold for the same row: it is locked, has no limit (a Limit of 0 or
    // less) and has a weight above 0. A limited row plus an unlocked row without limit does not
    // satisfy the check.
    return r->Lock() && r->Limit() < 1 && r->Weight() > 0;
  });
  if (!alwaysWinnable)
    checks.AtSheet(*sheet, "no locked row without limit and with weight (a winnable slot)");
}

void CheckMultiplicity(SheetChecks& checks) {
  using R = MultiplicityRewardCommon_Record;
  // The lengths are compared for every row, whatever its reward; the demand for five different
  // multipliers applies to Gold rows only.
  CheckParallel(checks, "RandomRate", "RandomWeight", &R::RandomRate, &R::RandomWeight);
  checks.EachRow<R>("RandomRate", [](const R& row) -> std::string {
    if (row.Name() != "Gold" || HasDistinctEntries(row.RandomRate(), kReelMultipliers)) return "";
    return fmt::format("the gold reel needs {} distinct multipliers, found {}", kReelMultipliers,
                       fmt::join(row.RandomRate(), "|"));
  });
  CheckHasGoldRow<R>(checks, "the gold reel");
}

// The tiers of one DrawRewardBase row: parallel arrays with sensible ranges.
std::string TierProblem(const DrawRewardBase_Record& row) {
  // RandomConditionValue sets the number of tiers, and the other six arrays are measured against
  // it. Only the first problem of a row is returned.
  size_t tiers = row.RandomConditionValue().size();
  if (tiers == 0) return "no tier";
  // Holds pointers to the row's own arrays, so nothing is copied; they are used only while the row
  // is at hand.
  const std::array<std::pair<std::string_view, const std::vector<int>*>, 6> arrays{{
      {"Weight1", &row.Weight1()},
      {"Weight2", &row.Weight2()},
      {"MinNum1", &row.MinNum1()},
      {"MinNum2", &row.MinNum2()},
      {"MaxNum1", &row.MaxNum1()},
      {"MaxNum2", &row.MaxNum2()},
  }};
  for (const auto& [name, values] : arrays) {
    // This has to come before the loop over the tiers, which indexes all six arrays without a
    // bounds check.
    if (values->size() != tiers)
      return fmt::format("{} has {} entries for {} tiers", name, values->size(), tiers);
  }
  for (size_t i = 0; i < tiers; ++i) {
    // Each weight is tested on its own as well as in the sum: -5 and 10 add up to 5 but are
    // refused. 0 and 100 pass, which leaves one range unused, and 0 and 0 fail because nothing
    // could be picked.
    if (row.Weight1()[i] < 0 || row.Weight2()[i] < 0 || row.Weight1()[i] + row.Weight2()[i] <= 0)
      return fmt::format("tier {}: the weights must be 0 or more with a positive sum", i + 1);
    // Equal bounds are allowed and give a fixed amount. Tiers are counted from 1 in the messages.
    if (row.MinNum1()[i] > row.MaxNum1()[i] || row.MinNum2()[i] > row.MaxNum2()[i])
      return fmt::format("tier {}: a minimum is above its maximum", i + 1);
  }
  return "";
}

std::set<std::string> DrawnRewardNames(const SheetRows& sheet) {
  // A set makes the later lookups quick and lets a name that stands in several rows count once.
  std::set<std::string> named;
  for (size_t i = 0; i < sheet.size(); ++i)
    named.insert(sheet.Row<DrawRewardBase_Record>(i).Name());
  return named;
}

// A row whose amount is drawn by balance needs its type's row in the amount sheet.
template <class R>
void CheckAmountIsDrawable(SheetChecks& checks, const std::set<std::string>& named,
                           bool (*drawnByBalance)(const R&)) {
  // R cannot be deduced from a lambda, so callers name the record type, and their lambdas, which
  // capture nothing, then convert to the function pointer.
  checks.EachRow<R>("Num", [&](const R& row) -> std::string {
    auto type = ParseEnumName<RewardType>(row.Name());
    // A name that does not parse is left out, since CheckRewardNames already reports it for these
    // sheets. Giveaways and Rate are exempt and need no amount row.
    bool needsRow =
        drawnByBalance(row) && type && *type != RewardType::Giveaways && *type != RewardType::Rate;
    if (!needsRow || named.count(row.Name())) return "";
    return fmt::format("{} is drawn by balance but {} has no {} row", row.Name(),
                       DrawRewardBase_Record::Schema().FileName(), row.Name());
  });
}

void CheckDrawRewardBase(SheetChecks& checks) {
  const SheetRows* sheet = checks.Sheet<DrawRewardBase_Record>();
  // Without the amount sheet the other sheets are not checked either; otherwise every amount drawn
  // by balance would be reported as lacking its row.
  if (!sheet) return;
  for (size_t i = 0; i < sheet->size(); ++i) {
    const DrawRewardBase_Record& row = sheet->Row<DrawRewardBase_Record>(i);
    std::string problem = TierProblem(row);
    if (!problem.empty()) checks.AtRow(*sheet, i, "RandomConditionValue", problem);
    auto type = ParseEnumName<RewardType>(row.Name());
    // Prizes are paid in fragments, so a Need of 0 or less would leave no number to collect. Other
    // types may leave Need unset.
    if (type && IsPrizeType(*type) && row.Need() <= 0)
      checks.AtRow(*sheet, i, "Need", "a prize needs a positive number of fragments");
  }
  std::set<std::string> named = DrawnRewardNames(*sheet);
  // Going through the name table covers all 11 prize types, including those that no other sheet
  // offers.
  for (const auto& [type, name] : EnumNameTable<RewardType>::entries) {
    if (IsPrizeType(type) && !named.count(std::string(name)))
      checks.AtSheet(*sheet, fmt::format("no {} row (the prize list shows its Need)", name));
  }
  // In the wheels, the nine-box draw and the balloon only a negative Num means that the amount is
  // drawn, so 0 passes here as a fixed number.
  CheckAmountIsDrawable<Wheel_Record>(checks, named, [](const auto& r) { return r.Num() < 0; });
  CheckAmountIsDrawable<Wheel_B_Record>(checks, named, [](const auto& r) { return r.Num() < 0; });
  CheckAmountIsDrawable<DrawBox_Record>(checks, named, [](const auto& r) { return r.Num() < 0; });
  CheckAmountIsDrawable<GiftBallon_Record>(checks, named,
                                           [](const auto& r) { return r.Num() < 0; });
  // Gift boxes and giveaways also treat a Num of 0 as drawn, so these two tests use <= 0 and must
  // not be merged with the ones above.
  CheckAmountIsDrawable<GiftBox_Record>(checks, named, [](const auto& r) { return r.Num() <= 0; });
  CheckAmountIsDrawable<Giveaways_Record>(checks, named,
                                          [](const auto& r) { return r.Num() <= 0; });
}

void CheckSign(SheetChecks& checks) {
  // The calendar page reads the rows by position when it shows them but by id when it pays. The
  // two agree only with seven rows whose ids run from 1 to 7 in order.
  checks.CheckRowCount<Sign_Record>(kSignDays);
  checks.CheckIdsInOrder<Sign_Record>(1);
  // Both amounts are checked whichever pack is in force, since the pack is chosen only when the
  // reward is shown or claimed.
  checks.EachRow<Sign_Record>("RewardNumA", [](const Sign_Record& row) -> std::string {
    return row.RewardNumA() > 0 ? "" : "the amount must be positive";
  });
  checks.EachRow<Sign_Record>("RewardNumB", [](const Sign_Record& row) -> std::string {
    return row.RewardNumB() > 0 ? "" : "the amount must be positive";
  });
}

void CheckDailyTask(SheetChecks& checks) {
  checks.EachRow<DailyTask_Record>("TaskType", [](const DailyTask_Record& row) -> std::string {
    // Only whether the name parses matters here; the parsed kind itself is dropped.
    if (ParseEnumName<DailyTaskKind>(row.TaskType())) return "";
    return fmt::format("\"{}\" is not a DailyTaskKind name", row.TaskType());
  });
  checks.EachRow<DailyTask_Record>("Condition", [](const DailyTask_Record& row) -> std::string {
    // With a Condition of 0 or less a task would be complete before any progress was made.
    return row.Condition() > 0 ? "" : "the progress needed must be positive";
  });
}

}  // namespace

void RewardsSheetRules::AddTo(TableChecker& checker) {
  checker.AddWindowClasses(kRewardsWindowNames);
  // The list holds plain function pointers, each converted to a Rule. They must all have the same
  // signature, or the list does not compile. A check written above but not named here never runs.
  for (TableChecker::Rule rule :
       {CheckRewardNames, CheckWheel, CheckWheelB, CheckDrawBox, CheckGiftBox, CheckGiveaways,
        CheckMultiplicity, CheckDrawRewardBase, CheckSign, CheckDailyTask})
    checker.AddRule(std::move(rule));
}
