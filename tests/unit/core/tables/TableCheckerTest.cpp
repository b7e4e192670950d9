/*
 * Runs the table checker over whole directories of sheets: the shipped tables as they are, and
 * temporary copies with one sheet replaced or edited. A bare TableChecker checks cells and keys
 * only; the AddTo functions add each subsystem's rules, and GameTableChecker() supplies a checker
 * that has such rules. Messages turns a report into text, and the tests compare that text in full.
 * The broken-table cases at the end are data for a single parameterized test, and each makes one
 * edit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameTableChecker.h"
#include "engine/assets/Resources.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

fs::path ShippedTables() {
  // The first root that has a Tables directory wins, so the order of DefaultRoots decides which
  // copy is tested. With no match the result is an empty path, and the copying tests would then
  // throw from fs::copy.
  for (const fs::path& root : engine::Resources::DefaultRoots()) {
    if (fs::is_directory(root / "Tables")) return root / "Tables";
  }
  return {};
}

std::vector<std::string> Messages(const TableChecker::Report& report) {
  std::vector<std::string> lines;
  for (const TableProblem& problem : report.problems) lines.push_back(problem.ToString());
  return lines;
}

TEST(TableCheckerTest, TheShippedTablesPass) {
  ASSERT_FALSE(ShippedTables().empty());
  TableChecker::Report report = GameTableChecker().CheckDirectory(ShippedTables());
  // Comparing with an empty list, instead of testing for emptiness, makes a failure print the
  // messages themselves.
  EXPECT_EQ(Messages(report), std::vector<std::string>{});
  // An exact count, here and in the next test: adding or removing a shipped sheet means changing
  // both numbers.
  EXPECT_EQ(report.sheets, 26);
  EXPECT_GT(report.rows, 100);
}

TEST(TableCheckerTest, WithoutRulesOnlyCellsAndKeysAreChecked) {
  TempDir dir;
  fs::copy(ShippedTables(), dir.path(), fs::copy_options::recursive);
  // Opening the stream truncates the copied sheet, and the temporary closes at the end of the
  // statement, so the new text is on disk before the checker reads it. The row has valid cells and
  // a unique key, which satisfies the bare checker. It breaks the wheel rules seen in the cases
  // below: 8 rows, Ids from 1 to 8, and no Gem as a reward.
  std::ofstream(dir.path() / "DrawReward_Wheel.csv", std::ios::binary)
      << "Id,Name,Weight,Num,BlackBox,Limit,RandomRate,RandomWeight\n"
         "9,Gem,1,1,,0,1,1\n";

  TableChecker bare;
  TableChecker::Report report = bare.CheckDirectory(dir.path());
  EXPECT_EQ(Messages(report), std::vector<std::string>{});
  EXPECT_EQ(report.sheets, 26);
  EXPECT_FALSE(Messages(GameTableChecker().CheckDirectory(dir.path())).empty())
      << "the subsystems' rules see the one-slot wheel";
}

// The window classes a sheet may name are those the subsystems add, each its own.
TEST(TableCheckerTest, WindowClassesAreTheOnesTheSubsystemsAdd) {
  // Builds the full expected message for one row of the window sheet; only the line and the class
  // name vary.
  auto notAWindow = [](int line, const std::string& name) {
    return "Tables/PreUIConfig_PreUIConfig.csv: line " + std::to_string(line) +
           ", column 2 (Name): \"" + name + "\" is not a window class";
  };
  TableChecker checker;
  CoreSheetRules::AddTo(checker);
  RewardsSheetRules::AddTo(checker);
  EXPECT_EQ(Messages(checker.CheckDirectory(ShippedTables())),
            (std::vector<std::string>{notAWindow(2, "UI_Game_Merge"), notAWindow(3, "UI_GetCash")}))
      << "the chip game's and cash-out's windows are theirs to add";

  // Extends the checker that has already run once. Rules add up, and the next CheckDirectory
  // reports afresh, so the two earlier messages must be gone.
  MergeSheetRules::AddTo(checker);
  CashOutSheetRules::AddTo(checker);
  EXPECT_EQ(Messages(checker.CheckDirectory(ShippedTables())), std::vector<std::string>{});
}

// One edit of a shipped sheet: `from` (which must occur) becomes `to`.
struct BrokenEdit {
  // Sheet name without directory or extension; the test appends .csv to find the file.
  const char* sheet;
  // Only the first occurrence is replaced, so the text needs enough context to hit the intended
  // row. The case "2,Cash,15," includes the Id and the weight for that reason.
  std::string from;
  std::string to;
  // All messages in report order, not just the first. One edit can cause several.
  std::vector<std::string> expected;
};

// GoogleTest finds this overload through the type's namespace and uses it to show the parameter;
// without it a failing case would be printed as raw bytes.
void PrintTo(const BrokenEdit& edit, std::ostream* out) {
  *out << edit.sheet << ": \"" << edit.from << "\" -> \"" << edit.to << '"';
}

// Holds no state of its own; it only gives the test access to GetParam().
class BrokenTablesTest : public ::testing::TestWithParam<BrokenEdit> {};

TEST_P(BrokenTablesTest, FailsWithThePreciseMessage) {
  const BrokenEdit& edit = GetParam();
  TempDir dir;
  // Each case edits its own copy, so the shipped files stay untouched and no edit can affect
  // another case.
  fs::copy(ShippedTables(), dir.path(), fs::copy_options::recursive);
  fs::path file = dir.path() / (std::string(edit.sheet) + ".csv");
  std::stringstream text;
  // Binary mode here and in the write below keeps the bytes as they are, so line ends match the \n
  // in the edits and the edit is the only difference from the shipped file.
  text << std::ifstream(file, std::ios::binary).rdbuf();
  std::string content = text.str();
  size_t at = content.find(edit.from);
  // Fails when a shipped sheet has changed so that the text no longer occurs. Without it, replace
  // would throw on the npos position instead of naming the edit.
  ASSERT_NE(at, std::string::npos) << edit.from << " not in " << edit.sheet;
  content.replace(at, edit.from.size(), edit.to);
  // An edit that removes the whole text stands for a missing sheet, not an empty one. The
  // Game_GameTipsReward case uses this: its text is the entire file, so the file is deleted and
  // the checker reports the sheet as missing.
  if (content.empty()) {
    fs::remove(file);
  } else {
    std::ofstream(file, std::ios::binary) << content;
  }

  // The unedited tables pass without messages, so whatever is reported here comes from the edit.
  EXPECT_EQ(Messages(GameTableChecker().CheckDirectory(dir.path())), edit.expected);
}

std::string WheelFile() {
  return "Tables/DrawReward_Wheel.csv";
}

INSTANTIATE_TEST_SUITE_P(
    Edits, BrokenTablesTest,
    ::testing::Values(
        BrokenEdit{"DrawReward_Wheel",
                   "2,Cash,15,",
                   "2,Cash,abc,",
                   {WheelFile() + ": line 3, column 3 (Weight): \"abc\" is not an int"}},
        BrokenEdit{"DrawReward_Wheel",
                   "8,Gold,5,",
                   "9,Gold,5,",
                   {WheelFile() + ": line 9, column 1 (Id): Id 9 is outside 1..8"}},
        BrokenEdit{"DrawReward_Wheel",
                   "8,Gold,5,2000,,0,2|3|4|5|10,30|30|20|12|8\n",
                   "",
                   {WheelFile() + ": 7 rows, expected 8"}},
        BrokenEdit{"DrawReward_Wheel",
                   "4,Gold,15,1000,2,0,2|3|4|5|10",
                   "4,Gold,15,1000,2,0,2|3|4|4|10",
                   {WheelFile() + ": line 5, column 7 (RandomRate): a gold reel needs 5 distinct "
                                  "multipliers, found 2|3|4|4|10"}},
        BrokenEdit{"DrawReward_Wheel",
                   "7,Hammer,",
                   "7,Gem,",
                   {WheelFile() + ": line 8, column 2 (Name): Gem cannot be a wheel reward"}},
        BrokenEdit{"DrawReward_Wheel_B",
                   "5,Amazon,8,-1,,0,1\n",
                   "",
                   {"Tables/DrawReward_Wheel_B.csv: 7 rows, expected 8",
                    "Tables/DrawReward_Wheel_B.csv: line 6, column 1 (Id): Id 6, expected 5",
                    "Tables/DrawReward_Wheel_B.csv: line 7, column 1 (Id): Id 7, expected 6",
                    "Tables/DrawReward_Wheel_B.csv: line 8, column 1 (Id): Id 8, expected 7"}},
        BrokenEdit{"DrawReward_DrawBox",
                   "9,Rate,0,",
                   "9,Rate,5,",
                   {"Tables/DrawReward_DrawBox.csv: line 10, column 3 (Weight): the Rate row "
                    "must have weight 0"}},
        BrokenEdit{"DrawReward_DrawBox",
                   "9,Rate,0,1,,0\n",
                   "",
                   {"Tables/DrawReward_DrawBox.csv: no Rate row (the multiplier box)"}},
        BrokenEdit{"DrawReward_DrawBox",
                   "6,Key,4,1,",
                   "6,Key,4,-1,",
                   {"Tables/DrawReward_DrawBox.csv: line 7, column 4 (Num): Key is drawn by "
                    "balance but Tables/DrawReward_DrawRewardBase.csv has no Key row"}},
        BrokenEdit{"DrawReward_GiftBallon",
                   "1,Gold,",
                   "1,Gld,",
                   {"Tables/DrawReward_GiftBallon.csv: line 2, column 2 (Name): \"Gld\" is not a "
                    "RewardType name"}},
        BrokenEdit{"DrawReward_Giveaways",
                   "Gold,300,0,true",
                   "Gold,300,0,false",
                   {"Tables/DrawReward_Giveaways.csv: no locked row without limit and with "
                    "weight (a winnable slot)"}},
        BrokenEdit{"DrawReward_Giveaways",
                   "Gold,300,0,true",
                   "Gold,300,0,maybe",
                   {"Tables/DrawReward_Giveaways.csv: line 2, column 4 (Lock): \"maybe\" is not "
                    "a bool"}},
        BrokenEdit{"DrawReward_MultiplicityRewardCommon",
                   "45|30|15|7|3",
                   "45|30|15|7",
                   {"Tables/DrawReward_MultiplicityRewardCommon.csv: line 2, column 3 "
                    "(RandomWeight): 4 entries, RandomRate has 5"}},
        BrokenEdit{"DrawReward_DrawRewardBase",
                   "Gold,0,20000|200000|-1,80|80|90,",
                   "Gold,0,20000|200000|-1,80|80,",
                   {"Tables/DrawReward_DrawRewardBase.csv: line 2, column 3 "
                    "(RandomConditionValue): Weight1 has 2 entries for 3 tiers"}},
        BrokenEdit{"DailyTask_Sign",
                   "7,Gold,5000,Cash,3000\n",
                   "",
                   {"Tables/DailyTask_Sign.csv: 6 rows, expected 7"}},
        BrokenEdit{"DailyTask_Sign",
                   "1,Gold,500,",
                   "1,Cash,500,",
                   {"Tables/DailyTask_Sign.csv: line 2, column 2 (RewardTypeA): Cash cannot be "
                    "a sign-in reward without pack B"}},
        BrokenEdit{"Country_Country",
                   "GB,Paypal",
                   "GB,PayPall",
                   {"Tables/Country_Country.csv: line 3, column 2 (Name): \"PayPall\" is not a "
                    "PayChannel name"}},
        BrokenEdit{"PreUIConfig_PreUIConfig",
                   "UI_Wheel",
                   "UI_Wheels",
                   {"Tables/PreUIConfig_PreUIConfig.csv: line 7, column 2 (Name): \"UI_Wheels\" "
                    "is not a window class"}},
        BrokenEdit{"CashOut_CashCashOut",
                   "30000,3,10|15,",
                   "30000,3,10,",
                   {"Tables/CashOut_CashCashOut.csv: line 2, column 3 (TaskNeedAd): stage arrays "
                    "differ in length: TaskNeedAd 1, TaskDurTime 2, ReviewDurTime 2, "
                    "ReviewNeedAd 2"}},
        BrokenEdit{"CashOut_GoldCashOut",
                   "2500,1200000",
                   "900,1200000",
                   {"Tables/CashOut_GoldCashOut.csv: line 3, column 1 (CardValue): card value "
                    "900 does not rise above 1000"}},
        BrokenEdit{"UserGroup_UserGroup",
                   "Weight,NoRvTimes",
                   "Weigth,NoRvTimes",
                   {"Tables/UserGroup_UserGroup.csv: line 1, column 3 (Weight): header is "
                    "\"Weigth\""}},
        BrokenEdit{"UserGroup_UserGroup",
                   "A,,50",
                   "a,,50",
                   {"Tables/UserGroup_UserGroup.csv: no group A (the test panel's fallback)",
                    "Tables/UserGroup_UserGroup.csv: line 2, column 1 (GroupId): group ids are "
                    "upper-case letters"}},
        BrokenEdit{"Statistics_Statistics",
                   "16,af_d1_stage_end_",
                   "15,af_d1_stage_end_",
                   {"Tables/Statistics_Statistics.csv: line 18, column 1 (Id): duplicate key "
                    "\"15\" (first on line 17)"}},
        BrokenEdit{"Game_GameTipsReward",
                   "Name\n1\n2\n3\n4\n5\n",
                   "",
                   {"Tables/Game_GameTipsReward.csv: sheet Game_GameTipsReward_Sheet is "
                    "missing"}}));

}  // namespace
