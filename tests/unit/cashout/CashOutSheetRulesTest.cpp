// The cash-out sheets' rules: every tier has task stages whose arrays agree, with at least one ad
// each, task stages of whole hours and positive reviews; the new-player activity has a goal and a
// duration. Each case breaks one cell of the shipped sheets and expects exactly its message.
#include <gtest/gtest.h>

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

// Takes the first default asset root that has a Tables folder. An empty path means that no root
// has one, which the test asserts against before it copies anything.
fs::path ShippedCashOutTables() {
  for (const fs::path& root : engine::Resources::DefaultRoots()) {
    if (fs::is_directory(root / "Tables")) return root / "Tables";
  }
  return {};
}

// One cell of a shipped sheet changed: `from` (which must occur) becomes `to`.
struct CashOutSheetEdit {
  // The sheet's name without folder or extension; the test adds ".csv".
  const char* sheet;
  std::string from;
  std::string to;
  // The whole text of the one problem, with file, line, column and reason.
  std::string expected;
};

// gtest finds this overload through the argument's namespace and uses it to show the parameter, so
// a failing case names its edit.
void PrintTo(const CashOutSheetEdit& edit, std::ostream* out) {
  *out << edit.sheet << ": \"" << edit.from << "\" -> \"" << edit.to << '"';
}

class CashOutSheetRulesTest : public ::testing::TestWithParam<CashOutSheetEdit> {};

TEST_P(CashOutSheetRulesTest, ABrokenCellGivesItsOneMessage) {
  const CashOutSheetEdit& edit = GetParam();
  ASSERT_FALSE(ShippedCashOutTables().empty());
  TempDir dir;
  // The whole folder is copied, so the checker sees every other table as shipped and the edit
  // never touches the originals.
  fs::copy(ShippedCashOutTables(), dir.path(), fs::copy_options::recursive);
  const fs::path file = dir.path() / (std::string(edit.sheet) + ".csv");
  std::stringstream text;
  text << std::ifstream(file, std::ios::binary).rdbuf();
  std::string content = text.str();
  // Only the first match is replaced, so `from` carries enough neighbouring cells to pick out the
  // intended row.
  const size_t at = content.find(edit.from);
  ASSERT_NE(at, std::string::npos) << edit.from << " not in " << edit.sheet;
  content.replace(at, edit.from.size(), edit.to);
  std::ofstream(file, std::ios::binary) << content;

  std::vector<std::string> messages;
  for (const TableProblem& problem : GameTableChecker().CheckDirectory(dir.path()).problems)
    messages.push_back(problem.ToString());
  // Comparing the whole list also fails on follow-up messages and on problems in the tables that
  // were not edited.
  EXPECT_EQ(messages, std::vector<std::string>{edit.expected});
}

// The first case empties all four stage arrays together, so their lengths still agree and only the
// lack of stages is reported. The others change one value and keep the array lengths: 172800 s is
// exactly 48 hours, while 172801 s leaves one second over.
INSTANTIATE_TEST_SUITE_P(
    Edits, CashOutSheetRulesTest,
    ::testing::Values(
        CashOutSheetEdit{"CashOut_CashCashOut", "30000,3,10|15,86400|172800,30,86400|172800,5|8",
                         "30000,3,,,30,,",
                         "Tables/CashOut_CashCashOut.csv: line 2, column 3 (TaskNeedAd): no task "
                         "stage"},
        CashOutSheetEdit{"CashOut_CashCashOut", "30000,3,10|15,", "30000,3,10|0,",
                         "Tables/CashOut_CashCashOut.csv: line 2, column 3 (TaskNeedAd): every "
                         "stage needs at least one ad"},
        CashOutSheetEdit{"CashOut_AmazonCashOut", "1000,10,10|15,86400|172800,",
                         "1000,10,10|15,86400|172801,",
                         "Tables/CashOut_AmazonCashOut.csv: line 3, column 4 (TaskDurTime): "
                         "172801 s is not a positive number of whole hours"},
        CashOutSheetEdit{"CashOut_GoldCashOut", "1000,500000,10,10|15,86400|172800,20,86400|",
                         "1000,500000,10,10|15,86400|172800,20,0|",
                         "Tables/CashOut_GoldCashOut.csv: line 2, column 7 (ReviewDurTime): 0 s "
                         "is not a positive duration"},
        CashOutSheetEdit{"CashOut_NewPlayerActive", "30000,86400,", "0,86400,",
                         "Tables/CashOut_NewPlayerActive.csv: line 2, column 1 (NeedCash): the "
                         "goal must be positive"},
        CashOutSheetEdit{"CashOut_NewPlayerActive", "30000,86400,", "30000,0,",
                         "Tables/CashOut_NewPlayerActive.csv: line 2, column 2 (ActiveDur): the "
                         "activity needs a positive duration"}));

}  // namespace
