// The pick rules of the nine-box draw on small sheets whose rows tell the rules apart: the first
// gold row has no weight (only the gold quota and the pack-A rule give it), the second gold row
// is the only weighted one, and with nothing else weighted a free pick falls back to the last
// other row.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/tables/SheetReader.h"
#include "core/tables/records/DrawBox_Record.h"
#include "engine/base/Random.h"
#include "rewards/DrawBoxPicker.h"

namespace {

constexpr const char* kHeader = "Id,Name,Weight,Num,BlackBox,Limit\n";
// Id 1: the quota's gold, Id 2: a weighted pick that may hold gold, Id 4: a pick without gold.
constexpr const char* kRuleSheet =
    "1,Gold,0,100,,0\n"
    "2,Gold,10,200,,0\n"
    "3,Key,0,1,,0\n"
    "4,Rate,0,1,,0\n";

class DrawBoxPickerTest : public ::testing::Test {
 protected:
  void Load(
      const std::string& rows, bool (*allowed)(RewardType) = [](RewardType) { return true; }) {
    std::vector<TableProblem> problems;
    sheet_ = SheetReader::Read(DrawBox_Record::Schema(), kHeader + rows, problems);
    ASSERT_TRUE(sheet_) << rows;
    std::vector<const DrawBox_Record*> list;
    for (size_t i = 0; i < sheet_->size(); ++i) list.push_back(&sheet_->Row<DrawBox_Record>(i));
    picker_.SetRows(list, allowed);
    picker_.StartVisit();
  }
  const DrawBox_Record& RowWithId(int id) const {
    for (size_t i = 0; i < sheet_->size(); ++i)
      if (sheet_->Row<DrawBox_Record>(i).Id() == id) return sheet_->Row<DrawBox_Record>(i);
    throw std::runtime_error("no row " + std::to_string(id));
  }
  // A visit with `drawn` boxes opened, `gold` of them gold.
  void Opened(int drawn, int gold) {
    picker_.StartVisit();
    for (int i = 0; i < drawn; ++i) picker_.Record(RowWithId(i < gold ? 1 : 3));
  }
  static int IdOf(const DrawBox_Record* row) { return row ? row->Id() : -1; }

  bool packB_ = true;
  int totalOpenBoxTimes_ = 1;
  std::map<RewardType, int> balances_;
  engine::Random random_{7};
  DrawBoxPicker picker_{{[this] { return packB_; }, [this] { return totalOpenBoxTimes_; },
                         [this](RewardType type) { return balances_[type]; }},
                        random_};
  std::optional<SheetRows> sheet_;
};

TEST_F(DrawBoxPickerTest, QuotaPickGivesGoldWhileTheGroupStillNeedsEveryBoxLeft) {
  Load(kRuleSheet);
  struct Case {
    int gold;
    int leftTimes;
    int goldCount;
    int expectedId;
  };
  const Case cases[] = {
      {0, 3, 2, 2},                              // room for both gold boxes: a free pick with gold
      {0, 2, 2, 1},                              // both boxes left must be gold
      {1, 2, 2, 2}, {1, 1, 2, 1}, {2, 1, 2, 4},  // quota met: no gold
      {0, 3, 3, 1}, {2, 2, 3, 2}, {1, 2, 3, 1}, {3, 3, 3, 4},
  };
  for (const Case& c : cases) {
    Opened(c.gold, c.gold);
    EXPECT_EQ(IdOf(picker_.QuotaPick(c.leftTimes, c.goldCount)), c.expectedId)
        << c.gold << " gold, " << c.leftTimes << " left, quota " << c.goldCount;
  }
}

TEST_F(DrawBoxPickerTest, PickBoxRewardFollowsTheBoxCountTheGoldDrawnAndThePendingMultiplier) {
  Load(kRuleSheet);
  struct Case {
    const char* name;
    bool packB;
    int drawn;
    int gold;
    int rateBefore;
    int expectedId;
    bool rateBox = false;
  };
  const Case cases[] = {
      {"pack A takes the first gold row", false, 4, 0, 1, 1},
      {"pack A ignores a pending multiplier", false, 3, 0, 4, 1},
      {"after a multiplier box, currency", true, 3, 1, 4, 2},
      {"the third box is a multiplier box", true, 2, 1, 1, 4, true},
      {"the sixth box is a multiplier box", true, 5, 2, 1, 4, true},
      {"second box without gold yet: gold", true, 1, 0, 1, 1},
      {"second box with one gold: free", true, 1, 1, 1, 2},
      {"fourth box, one gold so far: free", true, 3, 1, 1, 2},
      {"fifth box, one gold so far: gold", true, 4, 1, 1, 1},
      {"fifth box, three gold: no gold", true, 4, 3, 1, 4},
      {"seventh box on: free with gold", true, 6, 3, 1, 2},
      {"the ninth box", true, 8, 3, 1, 2},
  };
  for (const Case& c : cases) {
    packB_ = c.packB;
    Opened(c.drawn, c.gold);
    picker_.nRate = c.rateBefore;
    const DrawBox_Record* row = picker_.PickBoxReward();
    EXPECT_EQ(IdOf(row), c.expectedId) << c.name;
    if (!c.rateBox && c.rateBefore == 1) {
      EXPECT_EQ(picker_.nRate, 1) << c.name;
    }
    if (c.rateBox) {
      EXPECT_GE(picker_.nRate, DrawBoxPicker::kMinRate) << c.name;
      EXPECT_LE(picker_.nRate, DrawBoxPicker::kMaxRate) << c.name;
    }
  }
}

TEST_F(DrawBoxPickerTest,
       TheFirstBoxIsAMultiplierBoxThreeTimesInTenWithEveryMultiplierFromThreeToFive) {
  Load(kRuleSheet);
  int rateBoxes = 0;
  std::map<int, int> rates;
  constexpr int kVisits = 2000;
  for (int visit = 0; visit < kVisits; ++visit) {
    picker_.StartVisit();
    if (IdOf(picker_.PickBoxReward()) == 4) {
      ++rateBoxes;
      ++rates[picker_.nRate];
    } else {
      EXPECT_EQ(picker_.nRate, 1);
    }
  }
  EXPECT_NEAR(rateBoxes, kVisits * 3 / 10, kVisits / 20);
  EXPECT_EQ(rates.size(), 3u);
  EXPECT_EQ(rates.begin()->first, 3);
  EXPECT_EQ(rates.rbegin()->first, 5);
}

TEST_F(DrawBoxPickerTest,
       WeightedBoxPickSkipsRowsAtTheirLimitAndWithoutWeightAndHonoursForcedCounts) {
  Load(
      "1,Gold,1000,100,,0\n"
      "2,Key,1,1,13,0\n"
      "3,Cash,1,-1,13,50\n"
      "4,Amazon,0,-1,13,0\n"
      "5,Giveaways,1,1,4|20,0\n"
      "6,Rate,0,1,,0\n");
  struct Case {
    const char* name;
    int clicks;
    int cash;
    bool hasGold;
    int expectedId;
  };
  const Case cases[] = {
      {"the 12th click gets the row forced on 13", 12, 0, true, 2},
      {"forced even when gold is left out", 12, 0, false, 2},
      {"another entry of the list forces its row", 19, 0, true, 5},
      {"not forced on the count itself", 13, 0, true, 1},
      {"forced on 3 + 1", 3, 0, true, 5},
  };
  for (const Case& c : cases) {
    totalOpenBoxTimes_ = c.clicks;
    balances_[RewardType::Cash] = c.cash;
    EXPECT_EQ(IdOf(picker_.WeightedBoxPick(c.hasGold)), c.expectedId) << c.name;
  }

  // The cash row is skipped at its limit and the gift-card row for its weight, whatever they
  // force.
  Load(
      "1,Gold,1000,100,,0\n"
      "3,Cash,1,-1,13,50\n"
      "4,Amazon,0,-1,13,0\n"
      "6,Rate,0,1,,0\n");
  totalOpenBoxTimes_ = 12;
  balances_[RewardType::Cash] = 50;
  EXPECT_EQ(IdOf(picker_.WeightedBoxPick(true)), 1) << "cash at its limit is not forced";
  balances_[RewardType::Cash] = 49;
  EXPECT_EQ(IdOf(picker_.WeightedBoxPick(true)), 3) << "under its limit it is";
  balances_[RewardType::Cash] = 50;
  EXPECT_EQ(IdOf(picker_.WeightedBoxPick(false)), 6) << "nothing left: the last other row";
}

TEST_F(DrawBoxPickerTest, FirstGoldUnderLimitWalksTheGoldRowsByTheGoldBalance) {
  Load(
      "1,Gold,10,100,,1000\n"
      "2,Gold,10,200,,5000\n"
      "3,Gold,10,300,,8000\n"
      "4,Rate,0,1,,0\n");
  const std::pair<int, int> cases[] = {{0, 1},    {999, 1},  {1000, 2}, {4999, 2},
                                       {5000, 3}, {7999, 3}, {8000, 3}, {100000, 3}};
  for (const auto& [gold, expectedId] : cases) {
    balances_[RewardType::Gold] = gold;
    EXPECT_EQ(IdOf(picker_.FirstGoldUnderLimit()), expectedId) << gold;
  }
  Load("1,Gold,10,100,,1000\n2,Gold,10,200,,0\n3,Rate,0,1,,0\n");
  balances_[RewardType::Gold] = 1000000;
  EXPECT_EQ(IdOf(picker_.FirstGoldUnderLimit()), 2) << "a row without a limit always takes it";
}

TEST_F(DrawBoxPickerTest, PickCurrencyRewardDrawsGoldCashAndGiftCardsWhateverThePackAllows) {
  Load(
      "1,Gold,10,100,,0\n"
      "2,Cash,10,-1,,1\n"
      "3,Amazon,10,-1,,0\n"
      "4,Key,1000,1,,0\n"
      "5,Rate,0,1,,0\n",
      [](RewardType type) { return type == RewardType::Gold || type == RewardType::Key; });
  balances_[RewardType::Cash] = 100;
  std::map<int, int> picked;
  for (int i = 0; i < 300; ++i) ++picked[IdOf(picker_.PickCurrencyReward())];
  EXPECT_EQ(picked.size(), 3u);
  EXPECT_GT(picked[1], 0);
  EXPECT_GT(picked[2], 0) << "cash is drawn although the pack and its limit would hold it back";
  EXPECT_GT(picked[3], 0);

  Load("1,Key,5,1,,0\n2,Amazon,0,-1,,0\n3,Gold,0,100,,0\n4,Rate,0,1,,0\n");
  EXPECT_EQ(IdOf(picker_.PickCurrencyReward()), 2) << "without weights: the first currency row";
}

TEST_F(DrawBoxPickerTest, TheRowListsFollowThePackAndASheetWithoutTheNeededRowsGivesNoRow) {
  Load(
      "3,Cash,10,-1,,0\n"
      "1,Gold,10,100,,0\n"
      "2,Key,10,1,,0\n"
      "4,Rate,0,1,,0\n",
      [](RewardType type) { return type != RewardType::Cash; });
  ASSERT_EQ(picker_.mGoldRewards.size(), 1u);
  ASSERT_EQ(picker_.mOtherRewards.size(), 2u);
  EXPECT_EQ(picker_.mOtherRewards[0]->Name(), "Key");
  EXPECT_EQ(picker_.mOtherRewards[1]->Name(), "Rate");
  EXPECT_EQ(IdOf(picker_.FindRateRow()), 4);

  Load("1,Key,10,1,,0\n");
  EXPECT_EQ(picker_.FirstGoldUnderLimit(), nullptr);
  EXPECT_EQ(picker_.FindRateRow(), nullptr);
  picker_.Record(RowWithId(1));
  picker_.Record(RowWithId(1));
  EXPECT_EQ(picker_.PickBoxReward(), nullptr) << "no multiplier row to give";
  packB_ = false;
  EXPECT_EQ(picker_.PickBoxReward(), nullptr) << "no gold row to give";
}

}  // namespace
