/*
 * Exercises the table loader end to end: a test writes CSV sheets into a temporary asset root,
 * LoadAll builds a headless engine over that root and has the shared TableManager load every
 * sheet, and the test then queries rows and checks the errors logged. Sheets must be written
 * before LoadAll, because the engine and the manager read them during that call. The manager is a
 * process-wide instance, so TearDown resets it between tests. One test loads the shipped assets
 * instead of the fixture sheets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/controller/MainController.h"
#include "core/controller/SharedInstances.h"
#include "core/tables/SheetSchema.h"
#include "core/tables/TableManager.h"
#include "core/tables/records/AllTables.h"
#include "core/tables/records/Country_Record.h"
#include "core/tables/records/NewPlayerActive_Record.h"
#include "core/tables/records/Wheel_Record.h"
#include "engine/Engine.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/platform/HeadlessPlatform.h"
#include "support/TempDir.h"

namespace {

const char* const kCountries =
    "Code,Name,Symbol,Multiple\n"
    "US,Paypal,${0},1\n"
    "AA,Gcash|Paypal,₱{0},55\n"
    "MX,OXXO,MX${0},17\n";
// Ids run 3, 1, 2, so neither sorting nor indexing by id would reproduce the file order. The empty
// BlackBox cells belong to rows that must still load.
const char* const kWheel =
    "Id,Name,Weight,Num,BlackBox,Limit,RandomRate,RandomWeight\n"
    "3,Key,15,1,,3,-1,1\n"
    "1,Gold,25,500,,0,1,1\n"
    "2,Cash,15,-1,1,0,1,1\n";

// Owns the asset directory and the engine for one test. Tests that call only the fixture's LoadAll
// get a fresh engine each time, while the TableManager instance persists until TearDown.
class TableManagerTest : public ::testing::Test {
 protected:
  // Several tests provoke load errors on purpose; the console is silenced for them, while the
  // lines stay readable through Log::LinesSince.
  void SetUp() override { engine::Log::SetConsoleEnabled(false); }
  void TearDown() override {
    // The shared instances are dropped while the engine still exists, and only then is the engine
    // destroyed.
    SharedInstances::ResetAll();
    engine_.reset();
    engine::Log::SetConsoleEnabled(true);
  }

  // The sheet name is the file name without its extension, so "Country_Country" becomes
  // assets/Tables/Country_Country.csv, below the root that LoadAll passes to the engine.
  void WriteSheet(const std::string& sheet, const std::string& text) {
    dir_.Write("assets/Tables/" + sheet + ".csv", text);
  }
  void RemoveSheet(const std::string& sheet) {
    std::filesystem::remove(dir_.path() / "assets/Tables" / (sheet + ".csv"));
  }
  // Loads every sheet from the test's asset root (or the shipped assets); returns the errors.
  std::vector<std::string> LoadAll(bool shipped = false) {
    engine::EngineOptions options;
    options.asset_roots = shipped ? engine::Resources::DefaultRoots()
                                  : std::vector<std::filesystem::path>{dir_.path() / "assets"};
    // The old engine must go first: the assignment below builds its right-hand side before
    // releasing the previous value, so without this reset two engines would exist at once.
    engine_.reset();
    engine_ = std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessPlatform>(),
                                               std::move(options));
    std::vector<engine::LogLine> before = engine::Log::LinesSince(0);
    // Marks the index just past the newest log line, so that errors from earlier tests or from
    // engine start-up are not returned. With a last index of 41 the mark is 42; with an empty log
    // it is 0.
    int64_t mark = before.empty() ? 0 : before.back().index + 1;
    TableManager::Instance().LoadAll();
    std::vector<std::string> errors;
    for (const engine::LogLine& line : engine::Log::LinesSince(mark))
      if (line.level == engine::LogLevel::kError) errors.push_back(line.text);
    return errors;
  }
  // Matches a whole line exactly, not a substring, so the expected texts pin the complete wording
  // of the error.
  static bool Has(const std::vector<std::string>& lines, const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
  }
  TableManager& tables() { return TableManager::Instance(); }

  TempDir dir_;
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(TableManagerTest, TheShippedSheetsAllLoadWithoutErrors) {
  EXPECT_TRUE(LoadAll(true).empty());
  // The error check alone would not notice a sheet that loaded with no rows, so each schema must
  // also yield a non-empty list.
  for (const SheetSchema* sheet : AllTables()) {
    auto rows = tables().GetRows(*sheet);
    ASSERT_TRUE(rows) << sheet->sheetName;
    EXPECT_FALSE(rows->empty()) << sheet->sheetName;
  }
  // Pins the number of rows in the shipped wheel sheet; adding or removing a wheel row there
  // requires changing this number.
  EXPECT_EQ(tables().GetRows<Wheel_Record>()->size(), 8u);
  ASSERT_NE(tables().GetRows<NewPlayerActive_Record>(), std::nullopt);
}

TEST_F(TableManagerTest, RowsComeInSpreadsheetOrderForIntAndStringKeys) {
  WriteSheet("DrawReward_Wheel", kWheel);
  WriteSheet("Country_Country", kCountries);
  LoadAll();

  // Keep the list: a range-for over *GetRows() would walk a destroyed temporary.
  auto wheel = tables().GetRows<Wheel_Record>();
  ASSERT_TRUE(wheel);
  std::vector<int> ids;
  for (const Wheel_Record* row : *wheel) ids.push_back(row->Id());
  // A sorted index would give 1, 2, 3 here.
  EXPECT_EQ(ids, (std::vector<int>{3, 1, 2}));

  auto countries = tables().GetRows<Country_Record>();
  ASSERT_TRUE(countries);
  std::vector<std::string> codes;
  for (const Country_Record* row : *countries) codes.push_back(row->Code());
  // The string-keyed sheet has to keep file order too; sorted codes would be AA, MX, US.
  EXPECT_EQ(codes, (std::vector<std::string>{"US", "AA", "MX"}));
}

TEST_F(TableManagerTest, GetRowFindsByExactKey) {
  WriteSheet("DrawReward_Wheel", kWheel);
  WriteSheet("Country_Country", kCountries);
  LoadAll();

  ASSERT_NE(tables().GetRow<Wheel_Record>(2), nullptr);
  EXPECT_EQ(tables().GetRow<Wheel_Record>(2)->Name(), "Cash");
  EXPECT_EQ(tables().GetRow<Wheel_Record>(4), nullptr);

  const Country_Record* aa = tables().GetRow<Country_Record>("AA");
  ASSERT_NE(aa, nullptr);
  // The single cell "Gcash|Paypal" is split at the bar into a list of two names.
  EXPECT_EQ(aa->Name(), (std::vector<std::string>{"Gcash", "Paypal"}));
  EXPECT_EQ(aa->Multiple(), 55);
  EXPECT_EQ(tables().GetRow<Country_Record>("ZZ"), nullptr) << "a region without a row";
  EXPECT_EQ(tables().GetRow<Country_Record>("us"), nullptr) << "keys are case-sensitive";
  EXPECT_EQ(tables().GetRow<Country_Record>(""), nullptr);
  // A key of the wrong type finds nothing instead of being converted: the int 1 does not match a
  // string key, and below the string "1" does not match Wheel's existing int key 1.
  EXPECT_EQ(tables().GetRow<Country_Record>(1), nullptr) << "Country is keyed by string";
  EXPECT_EQ(tables().GetRow<Wheel_Record>("1"), nullptr) << "Wheel is keyed by int";

  // These compare row pointers, so MainController has to hand out the very rows the manager holds,
  // not equal copies.
  EXPECT_EQ(MainController::GetConfigRow<Country_Record>("MX"),
            tables().GetRow<Country_Record>("MX"));
  EXPECT_EQ(MainController::GetConfigRow<Wheel_Record>(3), tables().GetRow<Wheel_Record>(3));
  EXPECT_EQ(MainController::GetConfigRows<Wheel_Record>(), tables().GetRows<Wheel_Record>());
}

TEST_F(TableManagerTest, EachGetRowsCallGivesItsOwnList) {
  WriteSheet("DrawReward_Wheel", kWheel);
  LoadAll();
  auto first = tables().GetRows<Wheel_Record>();
  auto second = tables().GetRows<Wheel_Record>();
  ASSERT_TRUE(first && second);
  EXPECT_EQ(*first, *second) << "the same rows";
  // The first list is left with one null entry. The second list and a later call must still show
  // three rows, which proves that callers cannot damage the manager's index through a returned
  // list.
  first->clear();
  first->push_back(nullptr);
  EXPECT_EQ(second->size(), 3u);
  EXPECT_EQ(tables().GetRows<Wheel_Record>()->size(), 3u);
  EXPECT_NE(tables().GetRow<Wheel_Record>(1), nullptr);
}

TEST_F(TableManagerTest, AMissingSheetIsLoggedByNameAndAbsent) {
  WriteSheet("DrawReward_Wheel", kWheel);
  std::vector<std::string> errors = LoadAll();
  EXPECT_TRUE(
      Has(errors, "Tables/Country_Country: sheet Country_Country_Sheet is missing; skipped"));
  // An absent sheet gives no list at all, which differs from a loaded sheet with an empty list;
  // looking up a row in it gives null.
  EXPECT_EQ(tables().GetRows<Country_Record>(), std::nullopt);
  EXPECT_EQ(tables().GetRow<Country_Record>("US"), nullptr);
  EXPECT_NE(tables().GetRows<Wheel_Record>(), std::nullopt) << "the other sheets still load";
}

TEST_F(TableManagerTest, ADuplicateKeyAbandonsTheWholeSheet) {
  WriteSheet("Country_Country", std::string(kCountries) + "AA,Paypal,${0},1\n");
  WriteSheet("DrawReward_Wheel", kWheel);
  std::vector<std::string> errors = LoadAll();
  EXPECT_TRUE(Has(errors,
                  "Tables/Country_Country.csv: line 5, column 1 (Code): duplicate key "
                  "\"AA\" (first on line 3)"));
  // The duplicate produces two log lines: one locating the bad cell and this one saying that the
  // sheet was dropped.
  EXPECT_TRUE(Has(errors, "Tables/Country_Country.csv: sheet Country_Country_Sheet skipped"));
  EXPECT_EQ(tables().GetRows<Country_Record>(), std::nullopt);
  EXPECT_EQ(tables().GetRow<Country_Record>("US"), nullptr) << "not even the rows before it";
  EXPECT_NE(tables().GetRows<Wheel_Record>(), std::nullopt);
}

TEST_F(TableManagerTest, ABadValueSkipsTheSheetWithItsLocation) {
  WriteSheet("DrawReward_Wheel", std::string(kWheel) + "4,Gold,abc,1,,0,1,1\n");
  std::vector<std::string> errors = LoadAll();
  EXPECT_TRUE(
      Has(errors, "Tables/DrawReward_Wheel.csv: line 5, column 3 (Weight): \"abc\" is not an int"));
  EXPECT_EQ(tables().GetRows<Wheel_Record>(), std::nullopt);
  EXPECT_EQ(tables().GetRow<Wheel_Record>(1), nullptr);
}

TEST_F(TableManagerTest, LoadAllStartsFromNothing) {
  WriteSheet("DrawReward_Wheel", kWheel);
  WriteSheet("Country_Country", kCountries);
  LoadAll();
  ASSERT_NE(tables().GetRow<Country_Record>("US"), nullptr);

  // Changes both sheets between two loads: Country disappears, and Wheel shrinks to one row with
  // an id that the first version lacked.
  RemoveSheet("Country_Country");
  WriteSheet("DrawReward_Wheel",
             "Id,Name,Weight,Num,BlackBox,Limit,RandomRate,RandomWeight\n"
             "7,Gold,1,1,,0,1,1\n");
  // Resource caches are cleared so the second load sees the edited files. The manager's own
  // LoadAll is then called directly, keeping the same engine and manager, so leftovers of the
  // first load would show up.
  engine_->resources().ClearCaches();
  tables().LoadAll();
  EXPECT_EQ(tables().GetRows<Country_Record>(), std::nullopt) << "an index of the first load";
  EXPECT_EQ(tables().GetRow<Wheel_Record>(1), nullptr);
  ASSERT_NE(tables().GetRow<Wheel_Record>(7), nullptr);
  EXPECT_EQ(tables().GetRows<Wheel_Record>()->size(), 1u);
}

}  // namespace
