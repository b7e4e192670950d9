#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <map>
#include <string>
#include <vector>

#include "core/controller/MainController.h"
#include "core/device/GameUtil.h"
#include "core/save/PrefsUtil.h"
#include "core/save/SaveManager.h"
#include "core/tables/records/GiveawaysCommon_Record.h"
#include "core/text/MoneyFormat.h"
#include "core/windows/GetCashArgs.h"
#include "core/windows/GetKeyArgs.h"
#include "core/windows/GetRewardArgs.h"
#include "core/windows/MultiplicityRewardArgs.h"
#include "core/windows/WindowClasses.h"
#include "monetisation/PackBManager.h"
#include "support/GameHarness.h"
#include "support/StandInWindows.h"
#include "support/TempDir.h"

using standin::StandInWindows;

namespace claim_popups {

// Stand-ins for the claim popups that are not built yet; they note what they were opened with.
class UI_MultiplicityReward : public standin::StandIn {};
class UI_GetReward : public standin::StandIn {};
class UI_GetCash : public standin::StandIn {};

}  // namespace claim_popups

namespace {

// A full-screen root with one panel. The window's name takes the place of %s, and has to match the
// file the template is written to.
const char* const kPopupTemplate = R"({"name":"%s","rect":{"anchorMin":[0,0],"anchorMax":[1,1],
  "size":[0,0]},"children":[{"name":"Panel","rect":{"size":[600,400]},
  "components":[{"type":"Image"}]}]})";

// Reward sheets with tiers that tell one another apart: each range gives amounts of its own.
const char* const kDrawRewardBase =
    "Name,Need,RandomConditionValue,Weight1,Weight2,MinNum1,MinNum2,MaxNum1,MaxNum2\n"
    "Gold,0,100|1000|-1,1|1|1,0|0|0,1231|2001|3001,0|0|0,1239|2009|3009,0|0|0\n"
    "Cash,0,100|1000,3|0,1|1,1237|1,5000|7000,1237|1,5009|7009\n";

// Only two prizes have a row here, so the other prizes cannot be drawn from this sheet.
const char* const kGiveawaysWithoutCashCard = "Name,Limit\nSonyTV,80\nSwitch,40\n";

// Replaces the one placeholder by plain text substitution; 2 is the length of "%s".
std::string PopupTemplate(const std::string& window) {
  std::string text = kPopupTemplate;
  text.replace(text.find("%s"), 2, window);
  return text;
}

class GameUtilRewardsTest : public ::testing::Test {
 protected:
  GameUtilRewardsTest() : game_(Options()) {}

  // Runs while game_ is being constructed, because the popup templates and the reward sheet have
  // to be on disk before the game starts and loads its tables.
  GameOptions Options() {
    for (const char* window : {"UI_MultiplicityReward", "UI_GetReward", "UI_GetCash"})
      assets_.Write(std::string("Prefabs/UIPanelPrefabs/") + window + ".json",
                    PopupTemplate(window));
    assets_.Write("Tables/DrawReward_DrawRewardBase.csv", kDrawRewardBase);
    GameOptions options = GameHarness::Defaults();
    options.extra_asset_roots = {StandInWindows::TemplateRoot(), assets_.path()};
    return options;
  }

  // Fetched anew on each call, so a test changes the live save data that the draws read.
  static GameData& Data() { return *SaveManager::Instance().Data; }

  // How often each amount comes in `draws` draws.
  static std::map<int, int> Amounts(const std::string& type, int draws) {
    std::map<int, int> seen;
    for (int i = 0; i < draws; ++i) ++seen[GameUtil::RandomRewardNum(type)];
    return seen;
  }

  // Also checks that the game takes up the stored value at once, without a restart.
  static void SetPackB(bool on) {
    PrefsUtil::SetBool(PackBManager::kPackBKey, on);
    ASSERT_EQ(MainController::IsPackB(), on);
  }

  // The argument of the only opening of `window` since the test began.
  template <class Args>
  static const Args* OpenedWith(const std::string& window) {
    // Gives nullptr if the window was opened never or more than once, and also if its argument has
    // another type than Args. The pointer leads into the list of openings, so it must not be used
    // after that list is cleared.
    if (StandInWindows::CountOpenings(window) != 1) return nullptr;
    for (const standin::Opening& opening : StandInWindows::Openings())
      if (opening.window == window) return std::any_cast<Args>(&opening.msg);
    return nullptr;
  }

  // Has to be declared before game_: members are built in this order, and Options() writes into
  // this folder to build game_. It is also removed only after the game has ended.
  TempDir assets_;
  GameHarness game_;
};

// The ceilings are 100, 1000 and -1, where -1 means no ceiling. A balance of 100 still belongs to
// the first tier, 101 moves to the second and 5000 to the third. The second range has weight 0 in
// each tier, so all 50 draws come from the first range.
TEST_F(GameUtilRewardsTest, TheFirstTierWhoseCeilingTheBalanceDoesNotPassGivesTheAmount) {
  struct Case {
    int gold;
    int amount;
  };
  // Coins drop their last digit: 1231 to 1239 all give 1230.
  for (Case c : {Case{0, 1230}, Case{100, 1230}, Case{101, 2000}, Case{500, 2000}, Case{1000, 2000},
                 Case{5000, 3000}}) {
    SCOPED_TRACE(c.gold);
    Data().Gold = c.gold;
    EXPECT_EQ(Amounts("Gold", 50), (std::map<int, int>{{c.amount, 50}}));
  }
}

TEST_F(GameUtilRewardsTest, TheTierWeightsChooseTheRangeAndCashKeepsItsLastDigit) {
  Data().Cash = 50;
  // The first cash tier weighs a fixed 1237 against 5000 to 5009 at 3 to 1, so about 3000 of 4000
  // draws should give 1237. The allowance of 150 is over five standard deviations, which keeps
  // chance failures very rare.
  std::map<int, int> seen = Amounts("Cash", 4000);
  int low = seen[1237];
  int high = 0;
  for (auto [amount, times] : seen)
    if (amount != 1237) {
      EXPECT_GE(amount, 5000);
      EXPECT_LE(amount, 5009);
      high += times;
    }
  EXPECT_EQ(low + high, 4000) << "nothing outside the two ranges";
  EXPECT_NEAR(low, 3000, 150) << "weights 3 to 1";
  // One of the distinct amounts is 1237, so more than five means at least five different ones from
  // the second range.
  EXPECT_GT(seen.size(), 5u) << "the whole second range is drawn from";

  // 500 is over the first ceiling of 100 and under the second of 1000, so the tier with weights 0
  // and 1 applies.
  Data().Cash = 500;
  for (auto [amount, times] : Amounts("Cash", 200)) {
    EXPECT_GE(amount, 7000) << "a zero first weight always takes the second range";
    EXPECT_LE(amount, 7009);
  }
}

// The cash row ends at a ceiling of 1000 and has no open tier, so a balance of 1001 matches none
// and the amount is 0.
TEST_F(GameUtilRewardsTest, NoTierOrNoRowGivesNothing) {
  Data().Cash = 1001;
  EXPECT_EQ(Amounts("Cash", 20), (std::map<int, int>{{0, 20}})) << "every ceiling passed";
  EXPECT_EQ(GameUtil::RandomRewardNum("Key"), 0) << "no row";
  EXPECT_EQ(GameUtil::RandomRewardNum("gold"), 0) << "names are case-sensitive";
}

TEST_F(GameUtilRewardsTest, TheMultiplierFollowsItsWeights) {
  // The shipped row: 2|3|4|5|10 weighted 45|30|15|7|3.
  std::map<int, int> seen;
  // The weights add up to 100, so 10000 draws give 100 for each point of weight: 45 becomes 4500
  // and 3 becomes 300.
  for (int i = 0; i < 10000; ++i) ++seen[GameUtil::RandomMultiplicityRate("Gold")];
  // Checked before the lookups below, since indexing the map would add a missing rate with a count
  // of 0.
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_NEAR(seen[2], 4500, 200);
  EXPECT_NEAR(seen[3], 3000, 200);
  EXPECT_NEAR(seen[4], 1500, 150);
  EXPECT_NEAR(seen[5], 700, 100);
  EXPECT_NEAR(seen[10], 300, 80);
  EXPECT_EQ(GameUtil::RandomMultiplicityRate("Cash"), 1) << "no row: no multiplication";
}

TEST_F(GameUtilRewardsTest, AGiveawaysPrizeIsOneUnderItsLimit) {
  // All but two prizes have reached their shipped limits.
  auto rows = MainController::GetConfigRows<GiveawaysCommon_Record>();
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 11u) << "a row for every prize";
  // Puts every prize exactly at its limit, which already rules it out; the two exceptions are then
  // lowered through references into the same array.
  for (const GiveawaysCommon_Record* row : *rows)
    Data().FragmentNums[FragmentIndex(*ParseEnumName<RewardType>(row->Name()))] = row->Limit();
  int& sonyTv = Data().FragmentNums[FragmentIndex(RewardType::SonyTV)];
  int& perfume = Data().FragmentNums[FragmentIndex(RewardType::GucciPerfume)];
  const int sonyTvLimit = sonyTv;
  // One below the limit is the highest count at which a prize can still be drawn.
  sonyTv = sonyTvLimit - 1;
  perfume = 0;
  std::map<RewardType, int> seen;
  for (int i = 0; i < 400; ++i) ++seen[GameUtil::RandomGiveawaysPrize()];
  ASSERT_EQ(seen.size(), 2u);
  // Two prizes with equal chances share 400 draws, so each is expected about 200 times however
  // many fragments it still lacks.
  EXPECT_NEAR(seen[RewardType::SonyTV], 200, 40);
  EXPECT_NEAR(seen[RewardType::GucciPerfume], 200, 40);

  sonyTv = sonyTvLimit;
  perfume = 1000;
  EXPECT_EQ(GameUtil::RandomGiveawaysPrize(), RewardType::Macbook)
      << "every prize at its limit: the first row's prize";
}

// With SonyTV at its limit of 80 and Switch at 39 of 40, only Switch can be drawn. At 40 none is
// left, and the first row of this sheet is given, even though it is full.
TEST(GameUtilGiveawaysTest, WithEveryPrizeOfAShortSheetAtItsLimitTheFirstRowIsGiven) {
  TempDir assets;
  assets.Write("Tables/DrawReward_GiveawaysCommon.csv", kGiveawaysWithoutCashCard);
  GameOptions options = GameHarness::Defaults();
  options.extra_asset_roots = {assets.path()};
  GameHarness game(options);
  GameData& data = *SaveManager::Instance().Data;
  data.FragmentNums[FragmentIndex(RewardType::SonyTV)] = 80;
  data.FragmentNums[FragmentIndex(RewardType::Switch)] = 39;
  EXPECT_EQ(GameUtil::RandomGiveawaysPrize(), RewardType::Switch);
  data.FragmentNums[FragmentIndex(RewardType::Switch)] = 40;
  EXPECT_EQ(GameUtil::RandomGiveawaysPrize(), RewardType::SonyTV);
}

// Both lists are checked under both settings, so a plain reward that came to depend on the switch
// would be noticed too.
TEST_F(GameUtilRewardsTest, WithoutPackBNothingCashLikeIsOffered) {
  const std::vector<RewardType> cashLike = {
      RewardType::Cash,   RewardType::Amazon,         RewardType::Giveaways,
      RewardType::Gem,    RewardType::Macbook,        RewardType::SonyTV,
      RewardType::Switch, RewardType::ChanelLipstick, RewardType::CashCard};
  const std::vector<RewardType> plain = {RewardType::Gold, RewardType::Key, RewardType::Hammer,
                                         RewardType::PropPlus, RewardType::Empty};
  SetPackB(false);
  for (RewardType type : cashLike) EXPECT_FALSE(GameUtil::IsRewardAllowed(type)) << EnumName(type);
  for (RewardType type : plain) EXPECT_TRUE(GameUtil::IsRewardAllowed(type)) << EnumName(type);
  SetPackB(true);
  for (RewardType type : cashLike) EXPECT_TRUE(GameUtil::IsRewardAllowed(type)) << EnumName(type);
  for (RewardType type : plain) EXPECT_TRUE(GameUtil::IsRewardAllowed(type)) << EnumName(type);
}

TEST_F(GameUtilRewardsTest, AKeyOfferNeedsAnAdWhenTheRateIsNegative) {
  WindowClasses::Register<standin::UI_GetKey>();
  for (int rate : {-1, 0, 1}) {
    SCOPED_TRACE(rate);
    // OpenedWith accepts exactly one opening, so those of the previous rate have to be forgotten
    // first.
    StandInWindows::Openings().clear();
    GameUtil::OpenRewardWindow(RewardType::Key, 2, RewardSource::Wheel, rate);
    game_.Frames(1);
    const auto* args = OpenedWith<GetKeyArgs>("UI_GetKey");
    ASSERT_NE(args, nullptr);
    EXPECT_EQ(args->OpenBy, RewardSource::Wheel);
    EXPECT_EQ(args->Num, 2);
    EXPECT_EQ(args->NeedAd, rate < 0);
    // The window is closed and a frame is run so that the next rate opens it afresh.
    MainController::CloseWindow<standin::UI_GetKey>();
    game_.Frames(1);
  }
}

// With rate 0 and no list, both come from the Gold row. With rate 7 and the list 1, 7, 9, they are
// passed on unchanged.
TEST_F(GameUtilRewardsTest, CoinsSpinTheReelOnTheGivenRateOrOnTheGoldRow) {
  WindowClasses::Register<claim_popups::UI_MultiplicityReward>();
  GameUtil::OpenRewardWindow(RewardType::Gold, 100, RewardSource::DrawBox, 0);
  game_.Frames(1);
  const auto* args = OpenedWith<MultiplicityRewardArgs>("UI_MultiplicityReward");
  ASSERT_NE(args, nullptr);
  EXPECT_EQ(args->OpenBy, RewardSource::DrawBox);
  EXPECT_EQ(args->RewardType, RewardType::Gold);
  EXPECT_EQ(args->RewardNum, 100);
  EXPECT_EQ(args->Rates, (std::vector<int>{2, 3, 4, 5, 10})) << "the reel of the Gold row";
  // The rate is drawn at random, so the test can only ask that it is one of those on the reel.
  EXPECT_NE(std::find(args->Rates.begin(), args->Rates.end(), args->Rate), args->Rates.end());
  MainController::CloseWindow<claim_popups::UI_MultiplicityReward>();
  game_.Frames(1);

  // Clearing the list ends the life of the argument that args points to, so it is looked up again
  // after the second opening.
  StandInWindows::Openings().clear();
  GameUtil::OpenRewardWindow(RewardType::Gold, 300, RewardSource::Wheel, 7, {1, 7, 9});
  game_.Frames(1);
  args = OpenedWith<MultiplicityRewardArgs>("UI_MultiplicityReward");
  ASSERT_NE(args, nullptr);
  EXPECT_EQ(args->OpenBy, RewardSource::Wheel);
  EXPECT_EQ(args->RewardNum, 300);
  EXPECT_EQ(args->Rate, 7);
  EXPECT_EQ(args->Rates, (std::vector<int>{1, 7, 9}));
}

// Cash and Amazon share one popup and one argument type, while prizes use another. The branch
// below is needed because reading an argument as the wrong type gives nullptr.
TEST_F(GameUtilRewardsTest, CashAndPrizesOpenTheirClaimPopups) {
  WindowClasses::Register<claim_popups::UI_GetCash>();
  WindowClasses::Register<claim_popups::UI_GetReward>();
  struct Case {
    RewardType type;
    const char* window;
  };
  for (Case c :
       {Case{RewardType::Cash, "UI_GetCash"}, Case{RewardType::Amazon, "UI_GetCash"},
        Case{RewardType::Macbook, "UI_GetReward"}, Case{RewardType::CashCard, "UI_GetReward"}}) {
    SCOPED_TRACE(EnumName(c.type));
    StandInWindows::Openings().clear();
    GameUtil::OpenRewardWindow(c.type, 25, RewardSource::FlyBalloon, 0);
    game_.Frames(1);
    if (c.type == RewardType::Cash || c.type == RewardType::Amazon) {
      const auto* args = OpenedWith<GetCashArgs>(c.window);
      ASSERT_NE(args, nullptr);
      EXPECT_EQ(args->RewardType, c.type);
      EXPECT_EQ(args->RewardNum, 25);
      EXPECT_EQ(args->OpenBy, RewardSource::FlyBalloon);
      EXPECT_FALSE(args->NoRate);
      MainController::CloseWindow<claim_popups::UI_GetCash>();
    } else {
      const auto* args = OpenedWith<GetRewardArgs>(c.window);
      ASSERT_NE(args, nullptr);
      EXPECT_EQ(args->RewardType, c.type);
      EXPECT_EQ(args->RewardNum, 25);
      EXPECT_EQ(args->OpenBy, RewardSource::FlyBalloon);
      MainController::CloseWindow<claim_popups::UI_GetReward>();
    }
    game_.Frames(1);
  }
}

TEST_F(GameUtilRewardsTest, AGiveawaysRewardOpensAsARandomPrizeUnderItsLimit) {
  WindowClasses::Register<claim_popups::UI_GetReward>();
  // A count of 100 has to reach every prize's limit for the draw to be certain. Only the iPad, put
  // back to 3, is then left to choose.
  for (int& fragments : Data().FragmentNums) fragments = 100;
  Data().FragmentNums[FragmentIndex(RewardType::iPad)] = 3;
  GameUtil::OpenRewardWindow(RewardType::Giveaways, 4, RewardSource::Giveaways, 0, {}, true);
  game_.Frames(1);
  const auto* args = OpenedWith<GetRewardArgs>("UI_GetReward");
  ASSERT_NE(args, nullptr);
  // The popup is given the prize that was drawn, not the Giveaways type that was asked for, while
  // the amount of 4 stays as it was.
  EXPECT_EQ(args->RewardType, RewardType::iPad);
  EXPECT_EQ(args->RewardNum, 4);
  EXPECT_EQ(args->OpenBy, RewardSource::Giveaways);
}

TEST_F(GameUtilRewardsTest, TypesWithoutAClaimPopupOpenNothingAndCreditNothing) {
  // A full copy, so that later changes to the live data show up as differences.
  const GameData before = Data();
  int64_t mark = StandInWindows::LogMark();
  for (RewardType type : {RewardType::Gem, RewardType::Empty, RewardType::Hammer,
                          RewardType::PropPlus, RewardType::Rate, RewardType::GameAllScore})
    GameUtil::OpenRewardWindow(type, 5, RewardSource::Wheel, 2);
  game_.Frames(1);
  // Missing opens and recorded openings are both checked: a window that was asked for but could
  // not be made would appear only in the first.
  EXPECT_TRUE(StandInWindows::MissingOpensSince(mark).empty());
  EXPECT_TRUE(StandInWindows::Openings().empty());
  EXPECT_EQ(Data().Gem, before.Gem);
  EXPECT_EQ(Data().Gold, before.Gold);
  EXPECT_EQ(Data().FragmentNums, before.FragmentNums);
}

TEST_F(GameUtilRewardsTest, AClaimPopupThatCannotBeMadeIsLoggedAndCreditsNothing) {
  // Overwrites the good template with JSON that breaks off, after the game has started but before
  // the popup is asked for.
  assets_.Write("Prefabs/UIPanelPrefabs/UI_GetCash.json", "{\"name\": ");
  const int cash = Data().Cash;
  int64_t mark = StandInWindows::LogMark();
  GameUtil::OpenRewardWindow(RewardType::Cash, 5000, RewardSource::FBReward, 0);
  game_.Frames(1);
  // The failed popup has to be reported once and under its own name, and the 5000 must not reach
  // the balance without a claim.
  EXPECT_EQ(StandInWindows::MissingOpensSince(mark), std::vector<std::string>{"UI_GetCash"});
  EXPECT_EQ(Data().Cash, cash);
}

// Coins get a thousands separator and prize counts do not. Money texts are compared with
// MoneyFormat's own result, so the test does not depend on how a currency is written.
TEST_F(GameUtilRewardsTest, RewardNamesAndAmounts) {
  EXPECT_EQ(GameUtil::GetRewardName(RewardType::Gold), "Coins");
  EXPECT_EQ(GameUtil::GetRewardName(RewardType::CashCard),
            MoneyFormat::FormatCash(20000, true) + " Cash Card");
  EXPECT_EQ(GameUtil::FormatRewardNum(RewardType::Gold, 12345), "12,345");
  EXPECT_EQ(GameUtil::FormatRewardNum(RewardType::Key, 3), "3");
  EXPECT_EQ(GameUtil::FormatRewardNum(RewardType::Macbook, 1234), "1234");
  EXPECT_EQ(GameUtil::FormatRewardNum(RewardType::Cash, 250), MoneyFormat::FormatCash(250));
  EXPECT_EQ(GameUtil::FormatRewardNum(RewardType::Amazon, 250), MoneyFormat::FormatAmazon(250));
}

}  // namespace
