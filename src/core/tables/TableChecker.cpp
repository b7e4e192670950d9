#include "core/tables/TableChecker.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>
#include <tuple>

#include "core/tables/SheetReader.h"
#include "core/tables/records/AllTables.h"
#include "rewards/RewardType.h"

namespace {

constexpr std::array<std::string_view, 26> kPayChannelNames = {
    "Paypal",   "PayPay",     "Npay",        "Paytm",  "Yandex",      "OVO",     "CashS",
    "WebMoney", "DANA",       "Pagseguro",   "Picpay", "MercadoPago", "Granpay", "Gcash",
    "SCB",      "TrueMoney",  "QIWI",        "OXXO",   "ZaloPay",     "Boost",   "Momo",
    "Amazon",   "GooglePlay", "PlayStation", "Steam",  "Walmart",
};

constexpr std::array<std::string_view, 28> kWindowClassNames = {
    "UI_AmazonCashOut",
    "UI_CashCashOut",
    "UI_GoldCashOut",
    "UI_Giveaways",
    "UI_WebView",
    "UI_Guide",
    "UI_ADMask",
    "UI_Loading",
    "UI_Game_Merge",
    "UI_DailyTask",
    "UI_GetCashFB",
    "UI_BigWin",
    "UI_GameOver",
    "UI_GemReward",
    "UI_AutoGet",
    "UI_CashOutAnyState",
    "UI_CashOutHelp",
    "UI_GetCash",
    "UI_NewPlayerActive",
    "UI_NewPlayerEditInfo",
    "UI_DrawBox",
    "UI_GetKey",
    "UI_GiftBox",
    "UI_GetReward",
    "UI_MultiplicityReward",
    "UI_Rate",
    "UI_Setting",
    "UI_Wheel",
};

constexpr std::array<std::string_view, 3> kDailyTaskKindNames = {"Challenge", "Win", "Wheel"};

// One row per attribution milestone kind, in the kinds' order.
constexpr int kAfEventKindCount = 17;
constexpr int kWheelSlots = 8;
constexpr int kSignDays = 7;
constexpr int kGiveawaysSlots = 8;
constexpr int kReelMultipliers = 5;
constexpr int kSecondsPerHour = 3600;

template <size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Which reward types a feature can pay.
using RewardFilter = std::function<bool(RewardType)>;

// What the claim dispatch opens a popup for.
bool IsClaimable(RewardType type) {
  return type == RewardType::Gold || type == RewardType::Cash || type == RewardType::Amazon ||
         type == RewardType::Key || type == RewardType::Giveaways || IsPrizeType(type);
}
// What the balance update credits.
bool IsCreditable(RewardType type) {
  return type != RewardType::Empty && type != RewardType::Giveaways && type != RewardType::Rate;
}
// What may be offered while the pack-B switch is off.
bool IsAllowedWithoutPackB(RewardType type) {
  return type != RewardType::Cash && type != RewardType::Amazon && type != RewardType::Giveaways &&
         type != RewardType::Gem && !IsPrizeType(type);
}

bool IsUpperCaseCode(std::string_view code) {
  return !code.empty() && std::all_of(code.begin(), code.end(), [](char c) {
    return std::isupper(static_cast<unsigned char>(c));
  });
}

bool HasDistinctEntries(const std::vector<int>& values, size_t count) {
  return values.size() == count && std::set<int>(values.begin(), values.end()).size() == count;
}

template <class R>
using MaybeSheet = std::optional<SheetRows<R>>;
using LoadedTables = AllTables::Tuple<MaybeSheet>;

// The checks over the sheets that could be read; each problem names the file, line and column.
class SheetChecks {
 public:
  SheetChecks(const LoadedTables& tables, std::vector<TableProblem>& problems)
      : _tables(tables), _problems(problems) {}

  void Run() {
    CheckRewardNames();
    CheckWheel();
    CheckWheelB();
    CheckDrawBox();
    CheckGiftBox();
    CheckGiveaways();
    CheckMultiplicity();
    CheckDrawRewardBase();
    CheckSign();
    CheckDailyTask();
    CheckCountry();
    CheckUserGroup();
    CheckPreUIConfig();
    CheckStatistics();
    CheckCashOutTiers<CashCashOut_Record>();
    CheckCashOutTiers<AmazonCashOut_Record>();
    CheckCashOutTiers<GoldCashOut_Record>();
    CheckNewPlayerActive();
  }

 private:
  template <class R>
  const SheetRows<R>* Sheet() const {
    const MaybeSheet<R>& sheet = std::get<MaybeSheet<R>>(_tables);
    return sheet ? &*sheet : nullptr;
  }

  template <class R>
  static int ColumnNumber(std::string_view column) {
    const auto& columns = R::Columns();
    for (size_t i = 0; i < columns.size(); ++i) {
      if (columns[i].name == column) return static_cast<int>(i) + 1;
    }
    return 0;
  }

  template <class R>
  void AtRow(const SheetRows<R>& sheet, size_t row, std::string_view column, std::string message) {
    _problems.push_back({SheetReader<R>::FileName(), sheet.lines[row], ColumnNumber<R>(column),
                         std::string(column), std::move(message)});
  }
  template <class R>
  void AtSheet(std::string message) {
    _problems.push_back({SheetReader<R>::FileName(), 0, 0, "", std::move(message)});
  }

  // Reports `message(row)` for every row where it is not empty.
  template <class R, class F>
  void EachRow(std::string_view column, F&& message) {
    const SheetRows<R>* sheet = Sheet<R>();
    if (!sheet) return;
    for (size_t i = 0; i < sheet->rows.size(); ++i) {
      std::string text = message(*sheet->rows[i]);
      if (!text.empty()) AtRow(*sheet, i, column, std::move(text));
    }
  }

  // A RewardType name that `allowed` accepts; `feature` says who pays it.
  template <class R>
  void CheckRewardColumn(std::string_view column, std::function<const std::string&(const R&)> name,
                         const RewardFilter& allowed = nullptr, std::string_view feature = "") {
    EachRow<R>(column, [&](const R& row) -> std::string {
      auto type = ParseEnumName<RewardType>(name(row));
      if (!type) return fmt::format("\"{}\" is not a RewardType name", name(row));
      if (allowed && !allowed(*type)) return fmt::format("{} cannot be {}", name(row), feature);
      return "";
    });
  }

  void CheckRewardNames() {
    auto wheelReward = [](RewardType t) { return IsClaimable(t) || t == RewardType::Hammer; };
    CheckRewardColumn<Wheel_Record>("Name", &Wheel_Record::Name, wheelReward, "a wheel reward");
    CheckRewardColumn<Wheel_B_Record>("Name", &Wheel_B_Record::Name, wheelReward, "a wheel reward");
    CheckRewardColumn<DrawBox_Record>(
        "Name", &DrawBox_Record::Name,
        [](RewardType t) { return IsClaimable(t) || t == RewardType::Rate; }, "a nine-box reward");
    CheckRewardColumn<GiftBox_Record>(
        "Name", &GiftBox_Record::Name,
        [](RewardType t) { return IsCreditable(t) || t == RewardType::Giveaways; },
        "a gift-box reward");
    CheckRewardColumn<GiftBallon_Record>("Name", &GiftBallon_Record::Name, IsClaimable,
                                         "a gift-balloon reward");
    CheckRewardColumn<Giveaways_Record>(
        "Name", &Giveaways_Record::Name,
        [](RewardType t) { return IsClaimable(t) || t == RewardType::Gem; }, "a giveaways slot");
    CheckRewardColumn<GiveawaysCommon_Record>("Name", &GiveawaysCommon_Record::Name, IsPrizeType,
                                              "a giveaways prize (a prize type)");
    CheckRewardColumn<MultiplicityRewardCommon_Record>("Name",
                                                       &MultiplicityRewardCommon_Record::Name);
    CheckRewardColumn<DrawRewardBase_Record>("Name", &DrawRewardBase_Record::Name);
    CheckRewardColumn<Sign_Record>(
        "RewardTypeA", &Sign_Record::RewardTypeA,
        [](RewardType t) { return IsCreditable(t) && IsAllowedWithoutPackB(t); },
        "a sign-in reward without pack B");
    CheckRewardColumn<Sign_Record>("RewardTypeB", &Sign_Record::RewardTypeB, IsCreditable,
                                   "a sign-in reward");
    CheckRewardColumn<DailyTask_Record>("RewardType", &DailyTask_Record::RewardType, IsClaimable,
                                        "a daily-task reward");
    CheckRewardColumn<FixedScoreWheel_Record>("Name", &FixedScoreWheel_Record::Name);
    CheckRewardColumn<GameBlackRewards_Record>("Name", &GameBlackRewards_Record::Name);
    CheckRewardColumn<GameBoxReward_Record>("Name", &GameBoxReward_Record::Name);
    CheckRewardColumn<GameLevel_Record>("AW", &GameLevel_Record::AW);
    CheckRewardColumn<GameLevel_Record>("BW", &GameLevel_Record::BW);
  }

  template <class R>
  void CheckRowCount(size_t expected) {
    const SheetRows<R>* sheet = Sheet<R>();
    if (sheet && sheet->rows.size() != expected) {
      AtSheet<R>(fmt::format("{} rows, expected {}", sheet->rows.size(), expected));
    }
  }

  template <class R>
  void CheckIdsInOrder(int firstId) {
    const SheetRows<R>* sheet = Sheet<R>();
    if (!sheet) return;
    for (size_t i = 0; i < sheet->rows.size(); ++i) {
      int expected = firstId + static_cast<int>(i);
      if (sheet->rows[i]->Id() != expected) {
        AtRow(*sheet, i, "Id", fmt::format("Id {}, expected {}", sheet->rows[i]->Id(), expected));
      }
    }
  }

  template <class R>
  void CheckHasGoldRow(std::string_view why) {
    const SheetRows<R>* sheet = Sheet<R>();
    if (!sheet) return;
    bool hasGold = std::any_of(sheet->rows.begin(), sheet->rows.end(),
                               [](const auto& row) { return row->Name() == "Gold"; });
    if (!hasGold) AtSheet<R>(fmt::format("no Gold row ({})", why));
  }

  template <class R>
  void CheckParallel(std::string_view column, std::string_view otherColumn,
                     const std::vector<int>& (R::*values)() const,
                     const std::vector<int>& (R::*others)() const) {
    EachRow<R>(otherColumn, [&](const R& row) -> std::string {
      size_t a = (row.*values)().size(), b = (row.*others)().size();
      if (a == 0) return fmt::format("{} is empty", column);
      if (a == b) return "";
      return fmt::format("{} entries, {} has {}", b, column, a);
    });
  }

  void CheckWheel() {
    CheckRowCount<Wheel_Record>(kWheelSlots);
    EachRow<Wheel_Record>("Id", [](const Wheel_Record& row) -> std::string {
      if (row.Id() >= 1 && row.Id() <= kWheelSlots) return "";
      return fmt::format("Id {} is outside 1..{}", row.Id(), kWheelSlots);
    });
    CheckParallel<Wheel_Record>("RandomRate", "RandomWeight", &Wheel_Record::RandomRate,
                                &Wheel_Record::RandomWeight);
    EachRow<Wheel_Record>("RandomRate", [](const Wheel_Record& row) -> std::string {
      bool reel = row.Name() == "Gold" && row.RandomWeight().size() > 1;
      if (!reel || HasDistinctEntries(row.RandomRate(), kReelMultipliers)) return "";
      return fmt::format("a gold reel needs {} distinct multipliers, found {}", kReelMultipliers,
                         fmt::join(row.RandomRate(), "|"));
    });
    CheckHasGoldRow<Wheel_Record>("every slot turns gold without pack B");
  }

  void CheckWheelB() {
    CheckRowCount<Wheel_B_Record>(kWheelSlots);
    CheckIdsInOrder<Wheel_B_Record>(1);
    EachRow<Wheel_B_Record>("Multi", [](const Wheel_B_Record& row) -> std::string {
      return row.Multi() >= 1 ? "" : fmt::format("multiplier {} is below 1", row.Multi());
    });
    CheckHasGoldRow<Wheel_B_Record>("every slot turns gold without pack B");
  }

  void CheckDrawBox() {
    const SheetRows<DrawBox_Record>* sheet = Sheet<DrawBox_Record>();
    if (!sheet) return;
    bool hasOther = false, hasRate = false;
    for (size_t i = 0; i < sheet->rows.size(); ++i) {
      const DrawBox_Record& row = *sheet->rows[i];
      if (row.Name() == "Rate") {
        hasRate = true;
        if (row.Weight() != 0) AtRow(*sheet, i, "Weight", "the Rate row must have weight 0");
      } else if (row.Name() != "Gold") {
        hasOther = true;
      }
    }
    CheckHasGoldRow<DrawBox_Record>("the first boxes are gold");
    if (!hasOther) AtSheet<DrawBox_Record>("no row other than Gold and Rate");
    if (!hasRate) AtSheet<DrawBox_Record>("no Rate row (the multiplier box)");
  }

  void CheckGiftBox() {
    EachRow<GiftBox_Record>("Index", [](const GiftBox_Record& row) -> std::string {
      return row.Index() >= 1 ? "" : fmt::format("reward slot {} is below 1", row.Index());
    });
    EachRow<GiftBox_Record>("Rate", [](const GiftBox_Record& row) -> std::string {
      return row.Rate() > 0 ? "" : fmt::format("multiplier {} is not positive", row.Rate());
    });
  }

  void CheckGiveaways() {
    const SheetRows<Giveaways_Record>* sheet = Sheet<Giveaways_Record>();
    if (!sheet) return;
    const auto& rows = sheet->rows;
    if (rows.size() < kGiveawaysSlots) {
      AtSheet<Giveaways_Record>(
          fmt::format("{} rows, at least {} needed", rows.size(), kGiveawaysSlots));
    }
    auto locked = std::count_if(rows.begin(), rows.end(), [](const auto& r) { return r->Lock(); });
    if (locked == 0) AtSheet<Giveaways_Record>("no locked row");
    if (locked > kGiveawaysSlots) {
      AtSheet<Giveaways_Record>(
          fmt::format("{} locked rows, at most {} slots", locked, kGiveawaysSlots));
    }
    bool alwaysWinnable = std::any_of(rows.begin(), rows.end(), [](const auto& r) {
      return r->Lock() && r->Limit() < 1 && r->Weight() > 0;
    });
    if (!alwaysWinnable) {
      AtSheet<Giveaways_Record>("no locked row without limit and with weight (a winnable slot)");
    }
  }

  void CheckMultiplicity() {
    CheckParallel<MultiplicityRewardCommon_Record>("RandomRate", "RandomWeight",
                                                   &MultiplicityRewardCommon_Record::RandomRate,
                                                   &MultiplicityRewardCommon_Record::RandomWeight);
    const SheetRows<MultiplicityRewardCommon_Record>* sheet =
        Sheet<MultiplicityRewardCommon_Record>();
    if (!sheet) return;
    for (size_t i = 0; i < sheet->rows.size(); ++i) {
      const auto& row = *sheet->rows[i];
      if (row.Name() == "Gold" && !HasDistinctEntries(row.RandomRate(), kReelMultipliers)) {
        AtRow(*sheet, i, "RandomRate",
              fmt::format("the gold reel needs {} distinct multipliers, found {}", kReelMultipliers,
                          fmt::join(row.RandomRate(), "|")));
      }
    }
    CheckHasGoldRow<MultiplicityRewardCommon_Record>("the gold reel");
  }

  // The tiers of one DrawRewardBase row: parallel arrays with sensible ranges.
  std::string TierProblem(const DrawRewardBase_Record& row) {
    size_t tiers = row.RandomConditionValue().size();
    if (tiers == 0) return "no tier";
    const std::array<std::pair<std::string_view, const std::vector<int>*>, 6> arrays{{
        {"Weight1", &row.Weight1()},
        {"Weight2", &row.Weight2()},
        {"MinNum1", &row.MinNum1()},
        {"MinNum2", &row.MinNum2()},
        {"MaxNum1", &row.MaxNum1()},
        {"MaxNum2", &row.MaxNum2()},
    }};
    for (const auto& [name, values] : arrays) {
      if (values->size() != tiers) {
        return fmt::format("{} has {} entries for {} tiers", name, values->size(), tiers);
      }
    }
    for (size_t i = 0; i < tiers; ++i) {
      if (row.Weight1()[i] < 0 || row.Weight2()[i] < 0 || row.Weight1()[i] + row.Weight2()[i] <= 0)
        return fmt::format("tier {}: the weights must be 0 or more with a positive sum", i + 1);
      if (row.MinNum1()[i] > row.MaxNum1()[i] || row.MinNum2()[i] > row.MaxNum2()[i])
        return fmt::format("tier {}: a minimum is above its maximum", i + 1);
    }
    return "";
  }

  void CheckDrawRewardBase() {
    const SheetRows<DrawRewardBase_Record>* sheet = Sheet<DrawRewardBase_Record>();
    if (!sheet) return;
    std::set<std::string> named;
    for (size_t i = 0; i < sheet->rows.size(); ++i) {
      const DrawRewardBase_Record& row = *sheet->rows[i];
      named.insert(row.Name());
      std::string problem = TierProblem(row);
      if (!problem.empty()) AtRow(*sheet, i, "RandomConditionValue", problem);
      auto type = ParseEnumName<RewardType>(row.Name());
      if (type && IsPrizeType(*type) && row.Need() <= 0) {
        AtRow(*sheet, i, "Need", "a prize needs a positive number of fragments");
      }
    }
    for (const auto& [type, name] : EnumNameTable<RewardType>::entries) {
      if (IsPrizeType(type) && !named.count(std::string(name))) {
        AtSheet<DrawRewardBase_Record>(
            fmt::format("no {} row (the prize list shows its Need)", name));
      }
    }
    for (std::string_view chip : {"Cash", "Amazon"}) {
      if (!named.count(std::string(chip))) {
        AtSheet<DrawRewardBase_Record>(
            fmt::format("no {} row (the chip game draws its amount)", chip));
      }
    }
    auto drawn = [&](std::string_view name, bool isDrawn) -> std::string {
      auto type = ParseEnumName<RewardType>(name);
      bool needsRow =
          isDrawn && type && *type != RewardType::Giveaways && *type != RewardType::Rate;
      if (!needsRow || named.count(std::string(name))) return "";
      return fmt::format("{} is drawn by balance but {} has no {} row", name,
                         SheetReader<DrawRewardBase_Record>::FileName(), name);
    };
    EachRow<Wheel_Record>("Num", [&](const auto& r) { return drawn(r.Name(), r.Num() < 0); });
    EachRow<Wheel_B_Record>("Num", [&](const auto& r) { return drawn(r.Name(), r.Num() < 0); });
    EachRow<DrawBox_Record>("Num", [&](const auto& r) { return drawn(r.Name(), r.Num() < 0); });
    EachRow<GiftBallon_Record>("Num", [&](const auto& r) { return drawn(r.Name(), r.Num() < 0); });
    EachRow<GiftBox_Record>("Num", [&](const auto& r) { return drawn(r.Name(), r.Num() <= 0); });
    EachRow<Giveaways_Record>("Num", [&](const auto& r) { return drawn(r.Name(), r.Num() <= 0); });
  }

  void CheckSign() {
    CheckRowCount<Sign_Record>(kSignDays);
    CheckIdsInOrder<Sign_Record>(1);
    EachRow<Sign_Record>("RewardNumA", [](const Sign_Record& row) -> std::string {
      return row.RewardNumA() > 0 ? "" : "the amount must be positive";
    });
    EachRow<Sign_Record>("RewardNumB", [](const Sign_Record& row) -> std::string {
      return row.RewardNumB() > 0 ? "" : "the amount must be positive";
    });
  }

  void CheckDailyTask() {
    EachRow<DailyTask_Record>("TaskType", [](const DailyTask_Record& row) -> std::string {
      if (Contains(kDailyTaskKindNames, row.TaskType())) return "";
      return fmt::format("\"{}\" is not a DailyTaskKind name", row.TaskType());
    });
    EachRow<DailyTask_Record>("Condition", [](const DailyTask_Record& row) -> std::string {
      return row.Condition() > 0 ? "" : "the progress needed must be positive";
    });
  }

  void CheckCountry() {
    EachRow<Country_Record>("Code", [](const Country_Record& row) -> std::string {
      return IsUpperCaseCode(row.Code()) ? "" : "a region code is upper-case letters";
    });
    EachRow<Country_Record>("Name", [](const Country_Record& row) -> std::string {
      if (row.Name().empty()) return "no payout channel";
      for (const std::string& channel : row.Name()) {
        if (!Contains(kPayChannelNames, channel))
          return fmt::format("\"{}\" is not a PayChannel name", channel);
      }
      return "";
    });
    EachRow<Country_Record>("Symbol", [](const Country_Record& row) -> std::string {
      if (row.Symbol().find("{0}") != std::string::npos) return "";
      return fmt::format("\"{}\" has no {{0}} for the amount", row.Symbol());
    });
    EachRow<Country_Record>("Multiple", [](const Country_Record& row) -> std::string {
      return row.Multiple() >= 1 ? "" : fmt::format("multiple {} is below 1", row.Multiple());
    });
  }

  void CheckUserGroup() {
    const SheetRows<UserGroup_Record>* sheet = Sheet<UserGroup_Record>();
    if (!sheet) return;
    EachRow<UserGroup_Record>("GroupId", [](const UserGroup_Record& row) -> std::string {
      return IsUpperCaseCode(row.GroupId()) ? "" : "group ids are upper-case letters";
    });
    EachRow<UserGroup_Record>("Country", [](const UserGroup_Record& row) -> std::string {
      for (const std::string& code : row.Country()) {
        if (!IsUpperCaseCode(code))
          return fmt::format("\"{}\" is not an upper-case region code", code);
      }
      return "";
    });
    EachRow<UserGroup_Record>("Weight", [](const UserGroup_Record& row) -> std::string {
      return row.Weight() >= 0 ? "" : "the weight must be 0 or more";
    });
    int total = 0;
    bool hasA = false;
    for (const auto& row : sheet->rows) {
      total += row->Weight();
      hasA = hasA || row->GroupId() == "A";
    }
    if (total <= 0) AtSheet<UserGroup_Record>("the weights add up to nothing");
    if (!hasA) AtSheet<UserGroup_Record>("no group A (the test panel's fallback)");
  }

  void CheckPreUIConfig() {
    EachRow<PreUIConfig_Record>("Name", [](const PreUIConfig_Record& row) -> std::string {
      if (Contains(kWindowClassNames, row.Name())) return "";
      return fmt::format("\"{}\" is not a window class", row.Name());
    });
  }

  void CheckStatistics() {
    CheckRowCount<Statistics_Record>(kAfEventKindCount);
    CheckIdsInOrder<Statistics_Record>(0);
    EachRow<Statistics_Record>("Time", [](const Statistics_Record& row) -> std::string {
      const std::vector<int>& time = row.Time();
      if (std::adjacent_find(time.begin(), time.end(), std::greater_equal<int>()) == time.end())
        return "";
      return fmt::format("thresholds {} are not increasing", fmt::join(time, "|"));
    });
  }

  template <class R>
  void CheckCashOutTiers() {
    EachRow<R>("TaskNeedAd", [](const R& row) -> std::string {
      size_t stages = row.TaskNeedAd().size();
      if (stages == 0) return "no task stage";
      if (row.TaskDurTime().size() != stages || row.ReviewDurTime().size() != stages ||
          row.ReviewNeedAd().size() != stages) {
        return fmt::format(
            "stage arrays differ in length: TaskNeedAd {}, TaskDurTime {}, ReviewDurTime {}, "
            "ReviewNeedAd {}",
            stages, row.TaskDurTime().size(), row.ReviewDurTime().size(),
            row.ReviewNeedAd().size());
      }
      auto positive = [](const std::vector<int>& v) {
        return std::all_of(v.begin(), v.end(), [](int n) { return n > 0; });
      };
      if (!positive(row.TaskNeedAd()) || !positive(row.ReviewNeedAd()))
        return "every stage needs at least one ad";
      return "";
    });
    EachRow<R>("TaskDurTime", [](const R& row) -> std::string {
      for (int seconds : row.TaskDurTime()) {
        if (seconds <= 0 || seconds % kSecondsPerHour != 0)
          return fmt::format("{} s is not a positive number of whole hours", seconds);
      }
      return "";
    });
    EachRow<R>("ReviewDurTime", [](const R& row) -> std::string {
      for (int seconds : row.ReviewDurTime()) {
        if (seconds <= 0) return fmt::format("{} s is not a positive duration", seconds);
      }
      return "";
    });
    CheckTiersAscend<R>();
  }

  // The "first tier at least the balance" searches assume rising card values.
  template <class R>
  void CheckTiersAscend() {
    const SheetRows<R>* sheet = Sheet<R>();
    if (!sheet) return;
    for (size_t i = 1; i < sheet->rows.size(); ++i) {
      int previous = sheet->rows[i - 1]->CardValue(), value = sheet->rows[i]->CardValue();
      if (value <= previous) {
        AtRow(*sheet, i, "CardValue",
              fmt::format("card value {} does not rise above {}", value, previous));
      }
    }
  }

  void CheckNewPlayerActive() {
    EachRow<NewPlayerActive_Record>("NeedCash", [](const NewPlayerActive_Record& row) {
      return row.NeedCash() > 0 ? std::string() : "the goal must be positive";
    });
    EachRow<NewPlayerActive_Record>("ActiveDur", [](const NewPlayerActive_Record& row) {
      return row.ActiveDur() > 0 ? std::string() : "the activity needs a positive duration";
    });
  }

  const LoadedTables& _tables;
  std::vector<TableProblem>& _problems;
};

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

TableChecker::Report TableChecker::CheckDirectory(const std::filesystem::path& directory) {
  Report report;
  LoadedTables tables;
  AllTables::ForEach([&]<class R>() {
    using Reader = SheetReader<R>;
    auto text = ReadFile(directory / (std::string(R::kSheetName) + ".csv"));
    if (!text) {
      report.problems.push_back({Reader::FileName(), 0, 0, "",
                                 fmt::format("sheet {} is missing", Reader::SheetClassName())});
      return;
    }
    auto& sheet = std::get<MaybeSheet<R>>(tables);
    sheet = Reader::Read(*text, report.problems);
    if (!sheet) return;
    ++report.sheets;
    report.rows += static_cast<int>(sheet->rows.size());
    if (sheet->rows.empty()) report.problems.push_back({Reader::FileName(), 0, 0, "", "no rows"});
  });
  SheetChecks(tables, report.problems).Run();
  std::stable_sort(report.problems.begin(), report.problems.end(),
                   [](const TableProblem& a, const TableProblem& b) {
                     return std::tie(a.file, a.line) < std::tie(b.file, b.line);
                   });
  return report;
}
