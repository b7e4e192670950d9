/*
 * Runs CSV texts through SheetReader::Read with the schemas of real record classes and checks the
 * typed rows or the exact problem messages. Good text must give a sheet whose rows are read back
 * through Row<R>(index). Bad text goes through ProblemsOf, which expects Read to yield nothing and
 * returns the messages in the order they were reported. The last test reads no text: it checks the
 * key column of the schemas that AllTables lists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/tables/SheetReader.h"
#include "core/tables/records/AllTables.h"
#include "core/tables/records/Country_Record.h"
#include "core/tables/records/GameLevel_Record.h"
#include "core/tables/records/GiftBox_Record.h"
#include "core/tables/records/UserGroup_Record.h"
#include "core/tables/records/Wheel_Record.h"

namespace {

// A record whose key column has a type that cannot be a key.
#define FLOAT_KEY_COLUMNS(KEY, COLUMN) KEY(float, Value)
class FloatKey_Record : public TableRow {
  // The sheet name given here comes back in messages as the path Tables/Test_FloatKey.csv. The
  // column list macro must stay defined up to this point, because the record is built from it.
  TABLE_RECORD(FloatKey_Record, "Test_FloatKey", FLOAT_KEY_COLUMNS)
};
#undef FLOAT_KEY_COLUMNS

const char* const kWheelHeader = "Id,Name,Weight,Num,BlackBox,Limit,RandomRate,RandomWeight\n";

// R appears only in the body, so callers must name the record type:
// ProblemsOf<Wheel_Record>(text).
template <class R>
std::vector<std::string> ProblemsOf(const std::string& text) {
  std::vector<TableProblem> problems;
  // EXPECT rather than ASSERT, because a fatal assertion returns without a value and does not
  // compile in a function that returns one.
  EXPECT_FALSE(SheetReader::Read(R::Schema(), text, problems)) << text;
  std::vector<std::string> lines;
  for (const TableProblem& problem : problems) lines.push_back(problem.ToString());
  return lines;
}

TEST(SheetReaderTest, ReadsEveryColumnTypeIntoItsField) {
  // One list collects the problems of all five reads below, and the check at the end of the test
  // covers them together.
  std::vector<TableProblem> problems;
  auto wheel =
      SheetReader::Read(Wheel_Record::Schema(),
                        std::string(kWheelHeader) +
                            "4,Gold,15,1000,2|9,0,2|3|4|5|10,45|30|15|7|3\n2,Cash,5,-1,,7,1,1\n",
                        problems);
  ASSERT_TRUE(wheel) << problems.front().ToString();
  ASSERT_EQ(wheel->rows.size(), 2u);
  EXPECT_EQ(wheel->lines, (std::vector<int>{2, 3}));
  const Wheel_Record& gold = wheel->Row<Wheel_Record>(0);
  EXPECT_EQ(gold.Id(), 4);
  EXPECT_EQ(gold.Name(), "Gold");
  EXPECT_EQ(gold.Weight(), 15);
  EXPECT_EQ(gold.Num(), 1000);
  EXPECT_EQ(gold.BlackBox(), (std::vector<int>{2, 9}));
  EXPECT_EQ(gold.RandomRate(), (std::vector<int>{2, 3, 4, 5, 10}));
  EXPECT_EQ(gold.RandomWeight(), (std::vector<int>{45, 30, 15, 7, 3}));
  // The second row leaves BlackBox blank. For an array column that means an empty array, while a
  // blank int cell is an error, as the fault cases below show.
  EXPECT_TRUE(wheel->Row<Wheel_Record>(1).BlackBox().empty());
  EXPECT_EQ(wheel->Row<Wheel_Record>(1).Limit(), 7);

  auto groups = SheetReader::Read(
      UserGroup_Record::Schema(),
      "GroupId,Country,Weight,NoRvTimes,WheelRewardIsB\nA,,5,2,false\nB,US|GB,0,1,TRUE\n",
      problems);
  ASSERT_TRUE(groups);
  EXPECT_TRUE(groups->Row<UserGroup_Record>(0).Country().empty());
  EXPECT_FALSE(groups->Row<UserGroup_Record>(0).WheelRewardIsB());
  EXPECT_EQ(groups->Row<UserGroup_Record>(1).Country(), (std::vector<std::string>{"US", "GB"}));
  EXPECT_TRUE(groups->Row<UserGroup_Record>(1).WheelRewardIsB());

  auto gift =
      SheetReader::Read(GiftBox_Record::Schema(),
                        "Id,Name,Limit,Index,Num,Weight,Rate\n5,Gold,0,2,500,30,1.5\n", problems);
  ASSERT_TRUE(gift);
  EXPECT_FLOAT_EQ(gift->Row<GiftBox_Record>(0).Rate(), 1.5f);

  // 3000000000 is above 2147483647, the largest 32-bit int, so this passes only if EXE is read and
  // stored as a wider type.
  auto levels =
      SheetReader::Read(GameLevel_Record::Schema(),
                        "Name,EXE,AW,ANum,BW,BNum\n10,3000000000,Gold,1,Cash,2\n", problems);
  ASSERT_TRUE(levels);
  EXPECT_EQ(levels->Row<GameLevel_Record>(0).EXE(), 3000000000LL);

  // Covers CRLF line ends and a quoted cell on the way: neither the quotes nor the carriage
  // returns may end up in the values.
  auto countries = SheetReader::Read(
      Country_Record::Schema(),
      "Code,Name,Symbol,Multiple\r\n\"DE\",Paypal,\"{0} €\",1\r\nBR,Pagseguro|Paypal,R${0},5\r\n",
      problems);
  ASSERT_TRUE(countries);
  EXPECT_EQ(countries->Row<Country_Record>(0).Symbol(), "{0} €");
  EXPECT_EQ(countries->Row<Country_Record>(1).Name(),
            (std::vector<std::string>{"Pagseguro", "Paypal"}));
  EXPECT_TRUE(problems.empty());
}

TEST(SheetReaderTest, AHeaderOnlySheetHasNoRows) {
  std::vector<TableProblem> problems;
  auto sheet = SheetReader::Read(Wheel_Record::Schema(), kWheelHeader, problems);
  // A sheet without rows is still a successful read. Only the text without a header row, tested
  // below, is a fault.
  ASSERT_TRUE(sheet);
  EXPECT_TRUE(sheet->rows.empty());
}

TEST(SheetReaderTest, FaultsNameFileLineAndColumnAndSkipTheSheet) {
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::string> problems;
  };
  const std::string file = "Tables/DrawReward_Wheel.csv";
  const std::string header = kWheelHeader;
  const std::string good = "1,Gold,25,500,,0,1,1\n";
  const Case cases[] = {
      {"not an int",
       header + good + "2,Cash,abc,-1,1,0,1,1\n",
       {file + ": line 3, column 3 (Weight): \"abc\" is not an int"}},
      {"every bad cell is reported",
       header + "x,Cash,1,-1,1|y,0,1,1\n",
       {file + ": line 2, column 1 (Id): \"x\" is not an int",
        file + ": line 2, column 5 (BlackBox): \"1|y\" is not an int array"}},
      {"an empty int cell",
       header + "1,Gold,,500,,0,1,1\n",
       {file + ": line 2, column 3 (Weight): \"\" is not an int"}},
      {"missing column",
       "Id,Name,Weight,Num,BlackBox,Limit,RandomRate\n",
       {file + ": line 1, column 8 (RandomWeight): column missing"}},
      {"extra column",
       header.substr(0, header.size() - 1) + ",Extra\n",
       {file + ": line 1, column 9: unexpected column \"Extra\""}},
      {"misordered columns",
       "Id,Name,Num,Weight,BlackBox,Limit,RandomRate,RandomWeight\n",
       {file + ": line 1, column 3 (Weight): header is \"Num\"",
        file + ": line 1, column 4 (Num): header is \"Weight\""}},
      {"header names are case-sensitive",
       "id,Name,Weight,Num,BlackBox,Limit,RandomRate,RandomWeight\n",
       {file + ": line 1, column 1 (Id): header is \"id\""}},
      {"too few cells", header + good + "2,Cash,1\n", {file + ": line 3: 3 cells, expected 8"}},
      {"too many cells",
       header + "2,Cash,1,1,,0,1,1,9\n",
       {file + ": line 2: 9 cells, expected 8"}},
      {"duplicate key",
       header + good + "2,Cash,1,1,,0,1,1\n" + good,
       {file + ": line 4, column 1 (Id): duplicate key \"1\" (first on line 2)"}},
      {"duplicate key written differently",
       header + good + "+1,Cash,1,1,,0,1,1\n",
       {file + ": line 3, column 1 (Id): duplicate key \"1\" (first on line 2)"}},
      {"broken quoting",
       header + "1,\"Gold,25\n",
       {file + ": line 2, column 2: a quoted field is not closed"}},
      {"empty file", "", {file + ": line 1: no header row"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Compares the whole list, so an additional message or a different order fails the case too.
    EXPECT_EQ(ProblemsOf<Wheel_Record>(c.text), c.problems);
  }
}

TEST(SheetReaderTest, AKeyColumnMustBeIntOrString) {
  EXPECT_EQ(
      ProblemsOf<FloatKey_Record>("Value\n1.5\n"),
      std::vector<std::string>{"Tables/Test_FloatKey.csv: no key column of type int or string"});
}

TEST(SheetReaderTest, StringKeysAreExactAndCaseSensitive) {
  const std::string header = "Code,Name,Symbol,Multiple\n";
  std::vector<TableProblem> problems;
  // US and us count as two keys, so this sheet loads. The same code written twice, below, is a
  // duplicate.
  EXPECT_TRUE(SheetReader::Read(Country_Record::Schema(),
                                header + "US,Paypal,${0},1\nus,Paypal,${0},1\n", problems));
  EXPECT_EQ(ProblemsOf<Country_Record>(header + "US,Paypal,${0},1\nUS,Paypal,${0},1\n"),
            std::vector<std::string>{"Tables/Country_Country.csv: line 3, column 1 (Code): "
                                     "duplicate key \"US\" (first on line 2)"});
}

TEST(SheetReaderTest, EveryGameSheetIsKeyedByItsFirstColumnOnly) {
  for (const SheetSchema* sheet : AllTables()) {
    SCOPED_TRACE(sheet->sheetName);
    // Must come before the next check, which takes the address of columns[0].
    ASSERT_FALSE(sheet->columns.empty());
    // Compares addresses: KeyColumn must point at the schema's own first element, not at an equal
    // column elsewhere.
    EXPECT_EQ(sheet->KeyColumn(), &sheet->columns[0]);
    // The count adds what the pointer check cannot show, that no later column is marked as a key
    // as well.
    EXPECT_EQ(std::count_if(sheet->columns.begin(), sheet->columns.end(),
                            [](const TableColumn& column) { return column.isKey; }),
              1);
  }
}

}  // namespace
