// The four gift boxes opened through the window manager on sheets of the test's own: the boxes'
// rewards by slot, weight, limit and pack, their headline faces, the flip and shuffle, opening
// free and through a rewarded ad (paid, closed early, missing), collecting with the bonus bar of
// pack B and its cash popup after the fourth box, and the statistics of a visit.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/controller/MainController.h"
#include "core/save/GameData.h"
#include "core/save/SaveManager.h"
#include "core/tables/records/GiftBox_Record.h"
#include "core/text/MoneyFormat.h"
#include "core/windows/GetCashArgs.h"
#include "core/windows/UIManager.h"
#include "core/windows/WindowClasses.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "merge/MergeBoard.h"
#include "merge/MoveReport.h"
#include "merge/UI_Game_Merge.h"
#include "rewards/GiftBoxRewardItem.h"
#include "rewards/UI_GiftBox.h"
#include "sdk/AdNetwork.h"
#include "sdk/SdkServices.h"
#include "sdk/SdkSettings.h"
#include "sdk/ServiceEventLog.h"
#include "support/ChipGameTest.h"
#include "support/StandInWindows.h"
#include "support/TempDir.h"

namespace gift_box_popups {

// The cash popup comes later; it notes what it was opened with.
class UI_GetCash : public standin::StandIn {};

}  // namespace gift_box_popups

namespace {

// Names of objects in the window's tree, joined with slashes from the window down. The two paths
// below are built from this one when the program starts, so it has to stay above them.
const std::string kGiftBox = "UI_GiftBox";
const std::string kBoxes = kGiftBox + "/Panel/MainPanel/Boxes/Box";
const std::string kBar = kGiftBox + "/Panel/MainPanel/Gift";

// Slot 1: cash 500 or gold 100 at 1.5 (3 to 1); slot 2: a key below three keys, or coins drawn
// by balance below 2000 coins; slot 3: seven gems.
const char* const kGiftBoxSheet =
    "Id,Name,Limit,Index,Num,Weight,Rate\n"
    "1,Cash,0,1,500,3,1\n"
    "2,Gold,0,1,100,1,1.5\n"
    "3,Key,3,2,1,1,1\n"
    "4,Gold,2000,2,0,1,1\n"
    "5,Gem,0,3,7,1,1\n";

// Coins drawn by balance are always 1231 to 1239, which coins make 1230.
const char* const kDrawRewardBase =
    "Name,Need,RandomConditionValue,Weight1,Weight2,MinNum1,MinNum2,MaxNum1,MaxNum2\n"
    "Gold,0,-1,1,0,1231,0,1239,0\n"
    "Cash,0,-1,1,0,300,0,300,0\n"
    "Amazon,0,-1,1,0,40,0,40,0\n"
    "Gem,0,-1,1,0,2,0,2,0\n";

// The whole opening show, from the faces appearing to the boxes landing: face up, the pause before
// the flip, two turns, gathering, resting together and scattering. It is built from the window's
// own constants, so a change of pace there carries over to the waits here.
constexpr double kShuffleSeconds = UI_GiftBox::kFaceUpSeconds + UI_GiftBox::kFlipDelaySeconds +
                                   2 * UI_GiftBox::kTurnSeconds + UI_GiftBox::kGatherSeconds +
                                   UI_GiftBox::kGatheredSeconds + UI_GiftBox::kScatterSeconds;

// Writes the test's own tables and the cash popup's prefab into a temporary folder and answers its
// path, which the fixture hands to the game as an extra asset folder. Both statics are set up on
// the first call only, so all tests share one folder that lasts until the program ends.
std::filesystem::path GiftBoxAssets() {
  static const TempDir root;
  static const bool written = [] {
    root.Write("Tables/DrawReward_GiftBox.csv", kGiftBoxSheet);
    root.Write("Tables/DrawReward_DrawRewardBase.csv", kDrawRewardBase);
    root.Write("Prefabs/UIPanelPrefabs/UI_GetCash.json",
               R"({"name":"UI_GetCash","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"size":[0,0]},
    "children":[
      {"name":"Bg","rect":{"anchorMin":[0,0],"anchorMax":[1,1],"size":[0,0]},
       "components":[{"type":"Image","color":"#000000b0"}]},
      {"name":"Panel","rect":{"size":[600,400]},"components":[{"type":"Image"}]},
      {"name":"Mask","active":false,"rect":{"anchorMin":[0,0],"anchorMax":[1,1],"size":[0,0]},
       "components":[{"type":"Image","color":"#00000000"}]}]})");
    return true;
  }();
  (void)written;
  return root.path();
}

// BoxPath(0, "Open/Num") gives "UI_GiftBox/Panel/MainPanel/Boxes/Box0/Open/Num"; without a part it
// names the box itself. Boxes count from 0.
std::string BoxPath(int box, const std::string& part = "") {
  return kBoxes + std::to_string(box) + (part.empty() ? "" : "/" + part);
}

// Drives the gift box window in a running game. Open or OpenShuffled brings the game to a later
// state, notes where the event log stands and opens the window; the tests then tap by path and
// compare the window's fields, the balances and the events sent since.
class GiftBoxTest : public ChipGameTest {
 protected:
  explicit GiftBoxTest(const std::string& attribution = "Non-organic")
      : ChipGameTest(attribution, "en", 540, 960, {GiftBoxAssets()}) {}

  static GameData& Data() { return *MainController::UserData(); }
  static int Balance(RewardType type) { return SaveManager::Instance().GetBalance(type); }

  // A later game, past the newbie guide, its first gem reward and today's sign-in, whose ad
  // network has `ads` from the start.
  UI_Game_Merge& OpenLaterGame(SdkSettings::Inventory ads = SdkSettings::Inventory::kReady) {
    // The first start gives the save its user data. The fields are changed there and the game
    // restarted, so that the second start already finds a player past the beginning.
    WaitForGame();
    Data().GuideStep = 5;
    Data().FirstGetCash = true;
    Data().GemRewardIndex = 5;
    Data().NewPlayerSteps = 0;
    Data().HasReceiveSignReward = true;
    game_.Restart();
    SdkServices::Current().ads().SetInventory(ads, ads);
    UI_Game_Merge& window = WaitForGame();
    WindowClasses::Register<gift_box_popups::UI_GetCash>();
    // Tells Open that the game is ready. A test that chose its own ad inventory would otherwise
    // have it replaced by the default when Open restarted the game.
    later_ = true;
    return window;
  }

  // The boxes as the chip game opens them, face up, in a later game.
  UI_GiftBox& Open() {
    if (!later_) OpenLaterGame();
    // Taken before the window opens, so the event of entering is counted with the visit while
    // those of the start and of earlier visits are left out.
    since_ = static_cast<int64_t>(SdkServices::Current().sentEvents().entries().size());
    MainController::GiftBoxToShow = true;
    auto* window = MainController::OpenWindow<UI_GiftBox>();
    EXPECT_NE(window, nullptr);
    game_.Frames(1);
    return *window;
  }
  // The boxes face down at their new places.
  UI_GiftBox& OpenShuffled() {
    UI_GiftBox& window = Open();
    // The extra tenth of a second carries the clock past the end of the last movement, after which
    // the boxes can be tapped.
    game_.Advance(kShuffleSeconds + 0.1);
    return window;
  }

  std::vector<ServiceEventLog::Entry> Sent(const std::string& name) const {
    std::vector<ServiceEventLog::Entry> sent;
    for (const auto& entry : SdkServices::Current().sentEvents().Since(since_))
      if (entry.kind == ServiceEventLog::Kind::kStatistics && entry.name == name)
        sent.push_back(entry);
    return sent;
  }

  // The reward rows the panel shows, in order.
  static std::vector<GiftBoxRewardItem*> ShownRows(const UI_GiftBox& window) {
    // Rows that are switched off stay in the window's list, so the list's own size does not tell
    // how many rewards are on show.
    std::vector<GiftBoxRewardItem*> shown;
    for (GiftBoxRewardItem* row : window.mRewardList)
      if (row->gameObject().activeSelf()) shown.push_back(row);
    return shown;
  }

  // Puts one entry of a sheet row into box 0 and shows its face again.
  static void GiveFirstBox(UI_GiftBox& window, int rowId) {
    // The entry starts with an amount of 0. FillPosList then shows the faces and starts the flip
    // and shuffle again, so a test has to wait kShuffleSeconds once more before it taps the box.
    window.BoxRewards[0] = {{MainController::GetConfigRow<GiftBox_Record>(rowId), 0}};
    window.FillPosList();
  }

  // A swipe whose move (played on a copy of the board with a copy of the game's random source)
  // scores at least `points`.
  static std::optional<std::pair<ChipCell, const char*>> FindSwipeScoring(
      const UI_Game_Merge& window, int points) {
    struct Direction {
      const char* name;
      int dx;
      int dy;
    };
    // Up is y + 1: rows count from the bottom. The names are the words Swipe takes, the steps are
    // what SwapChips takes.
    const Direction directions[] = {
        {"right", 1, 0}, {"left", -1, 0}, {"up", 0, 1}, {"down", 0, -1}};
    for (int y = 0; y < ChipGrid::kVisibleRows; ++y)
      for (int x = 0; x < ChipGrid::kColumns; ++x)
        for (const Direction& d : directions) {
          // Both copies are made afresh for each try, so no try changes the real board or uses up
          // its random numbers, and each sees the same chips falling in as the real move would. A
          // swap that the board refuses is passed over by report.swapped.
          MergeBoard copy = window.board();
          engine::Random random = engine::Engine::Current().random();
          const MoveReport report = copy.SwapChips({x, y}, d.dx, d.dy, random, true);
          if (report.swapped && report.points >= points)
            return std::make_pair(ChipCell{x, y}, d.name);
        }
    return std::nullopt;
  }

  // Stops after 1800 frames even if the board is still moving, so a board that does not come to
  // rest cannot hang the test. It reports nothing in that case.
  void Settle(UI_Game_Merge& window) {
    for (int i = 0; i < 60 * 30 && !window.IsAtRest(); ++i) game_.Frames(1);
  }

  // Rows by id, in the order of the slots a box fills, at balances of coins and keys.
  struct SlotCase {
    const char* name;
    int gold;
    int keys;
    // One set of row ids for each place in the box. A slot with nothing to offer has no set at
    // all, and the slots after it move up by one.
    std::vector<std::set<int>> rows;
  };
  static constexpr int kSlotFills = 100;
  // Fills every box again and again: each holds one of the slot's rows at each place, all of
  // them come up, and every box holds as many. Answers how often the first slot held cash.
  static int ExpectSlotRows(UI_GiftBox& window, const SlotCase& c) {
    // The balances are written straight into the save before the first fill, because the limits in
    // the sheet are compared with them.
    Data().Gold = c.gold;
    Data().Key = c.keys;
    std::vector<std::set<int>> seen(c.rows.size());
    int cashFirst = 0;
    for (int fill = 0; fill < kSlotFills; ++fill)
      for (int box = 0; box < UI_GiftBox::kBoxCount; ++box) {
        // Emptied before each fill, so that the size checked below is that of a single fill.
        auto& rewards = window.BoxRewards[static_cast<size_t>(box)];
        rewards.clear();
        window.FillBoxRewards(box);
        EXPECT_EQ(rewards.size(), c.rows.size());
        for (size_t slot = 0; slot < rewards.size() && slot < seen.size(); ++slot)
          seen[slot].insert(rewards[slot].giftBox_Record->Id());
        // The comparison adds 1 when the first reward is row 1, the cash row, and 0 otherwise. The
        // test for an empty box comes first, since it has no first reward to look at.
        cashFirst += !rewards.empty() && rewards[0].giftBox_Record->Id() == 1;
      }
    // Equal sets fail both ways: on a row that should have been left out and on an offered row
    // that did not come up in 400 fills.
    EXPECT_EQ(seen, c.rows);
    return cashFirst;
  }

  // Asks for the face's own switch, not whether it can be seen: while the reward panel is open the
  // main panel is hidden, and the faces with it.
  static bool FaceShown(const UI_GiftBox& window, int box, const char* face) {
    return window.mBoxItemList[static_cast<size_t>(box)]->Find(face)->activeSelf();
  }

  int64_t since_ = 0;
  bool later_ = false;
};

// The same fixture with an organic install, which puts the player in pack A.
class GiftBoxPackATest : public GiftBoxTest {
 protected:
  GiftBoxPackATest() : GiftBoxTest("Organic") {}
};

TEST_F(GiftBoxTest, TheBoxesShowTheirHeadlinesThenFlipGatherAndScatterToShuffledHomes) {
  UI_GiftBox& window = Open();
  EXPECT_EQ(Data().GetGiftTimes, 1);
  EXPECT_EQ(Sent("enter_fourbox").size(), 1u);
  EXPECT_TRUE(game_.IsActive(kBar)) << "pack B shows the bonus bar";
  EXPECT_EQ(game_.Text(kBar + "/LoadingBg/TextPercent"), "0/4");
  EXPECT_FALSE(game_.IsActive(kGiftBox + "/Panel/MainPanel/ContinueBtn"));
  EXPECT_FALSE(game_.IsActive(kGiftBox + "/Panel/RewardPanel"));
  ASSERT_NE(window.PayIcon, nullptr);
  ASSERT_NE(window.PayIcon->sprite(), nullptr) << "the payout's card";
  for (int box = 0; box < UI_GiftBox::kBoxCount; ++box) {
    EXPECT_TRUE(game_.IsActive(BoxPath(box, "Open"))) << box;
    EXPECT_FALSE(game_.IsActive(BoxPath(box, "Close"))) << box;
  }

  // A tenth of a second into the first turn: the homes and their centre are known by now, and the
  // box is narrower than at rest.
  game_.Advance(UI_GiftBox::kFaceUpSeconds + UI_GiftBox::kFlipDelaySeconds + 0.1);
  ASSERT_EQ(window.BoxPosList.size(), 4u);
  engine::Vec2 sum{};
  for (engine::Vec2 home : window.BoxPosList) sum = sum + home;
  EXPECT_NEAR(window.CenterPos.x, sum.x / 4, 0.01f);
  EXPECT_NEAR(window.CenterPos.y, sum.y / 4, 0.01f);
  EXPECT_LT(window.mBoxItemList[0]->transform().localScale().x, 0.9f) << "turning";
  EXPECT_FALSE(window.CanClick);

  // With the tenth already spent above, this brings the clock to kShuffleSeconds + 0.1 since the
  // opening.
  game_.Advance(kShuffleSeconds - UI_GiftBox::kFaceUpSeconds - UI_GiftBox::kFlipDelaySeconds);
  EXPECT_TRUE(window.CanClick);
  EXPECT_TRUE(game_.IsActive(kGiftBox + "/Panel/MainPanel/ContinueBtn"));
  // Collects the home each box stands on, within half a unit. Four boxes give four different homes
  // only if no two share one and none is left elsewhere.
  std::set<int> homes;
  for (int box = 0; box < UI_GiftBox::kBoxCount; ++box) {
    EXPECT_TRUE(game_.IsActive(BoxPath(box, "Close"))) << box;
    EXPECT_FLOAT_EQ(window.mBoxItemList[static_cast<size_t>(box)]->transform().localScale().x, 1);
    const engine::Vec2 at = window.mBoxItemList[static_cast<size_t>(box)]->transform().position();
    for (int home = 0; home < 4; ++home)
      if (std::abs(at.x - window.BoxPosList[static_cast<size_t>(home)].x) < 0.5f &&
          std::abs(at.y - window.BoxPosList[static_cast<size_t>(home)].y) < 0.5f)
        homes.insert(home);
  }
  EXPECT_EQ(homes.size(), 4u) << "each box at one of the four homes";
}

TEST_F(GiftBoxTest, EachSlotTakesOneOfferedRowByWeightAndEveryBoxHoldsAsMany) {
  UI_GiftBox& window = OpenShuffled();
  // With 3 keys, row 3 is at its limit of 3 and only row 4 is left for slot 2. With 2000 coins as
  // well, row 4 is out too, so the gems of slot 3 come second. With 1000000 coins, row 2 still
  // stands in slot 1, because its limit is 0.
  const SlotCase cases[] = {
      {"everything offered", 0, 0, {{1, 2}, {3, 4}, {5}}},
      {"three keys reach the key's limit", 0, 3, {{1, 2}, {4}, {5}}},
      {"limits reached leave slot 2 out", 2000, 3, {{1, 2}, {5}}},
      {"a limit below 1 never excludes", 1000000, 0, {{1, 2}, {3}, {5}}},
  };
  for (const SlotCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int cashFirst = ExpectSlotRows(window, c);
    // 100 fills of 4 boxes are 400 draws, and weights 3 to 1 make 300 of them cash. The spread of
    // such a count is about 9, so a margin of 40 leaves room for chance but not for equal weights,
    // which would give about 200.
    EXPECT_NEAR(cashFirst, kSlotFills * 4 * 3 / 4, 40) << "cash 3 to gold 1";
  }
}

TEST_F(GiftBoxTest, TheHeadlineIsTheFirstCashElseGiftCardElseTheFirstReward) {
  UI_GiftBox& window = OpenShuffled();
  auto row = [](int id) { return MainController::GetConfigRow<GiftBox_Record>(id); };
  struct Case {
    const char* name;
    std::vector<const GiftBox_Record*> rows;
    int headline;  // index into rows, -1 for none
  };
  const Case cases[] = {
      {"cash over what comes before", {row(3), row(1), row(5)}, 1},
      {"the first reward without cash", {row(3), row(4), row(5)}, 0},
      {"no rewards, no headline", {}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto& rewards = window.BoxRewards[0];
    rewards.clear();
    for (const GiftBox_Record* r : c.rows) rewards.push_back({r, 0});
    // The answer points into the window's own list and is compared by address. It is asked for
    // only after the list is filled, because adding an entry may move the others.
    GiftBoxRewardEntry* headline = window.HeadlineReward(0);
    if (c.headline < 0)
      EXPECT_EQ(headline, nullptr);
    else
      EXPECT_EQ(headline, &rewards[static_cast<size_t>(c.headline)]);
  }
}

// The face shows the amount times the whole part of the rate; the panel pays the amount times
// the rate, rounded up.
TEST_F(GiftBoxTest, FixedAndDrawnHeadlinesShowTheirAmountAndTheOpenedBoxPaysItTimesTheRate) {
  UI_GiftBox& window = OpenShuffled();
  struct Case {
    int row;
    RewardType type;
    std::string face;
    std::string panel;
    int paid;
  };
  // Row 2 is 100 at 1.5: the face takes 1 times 100 and the panel 150. Row 4 has no amount of its
  // own, so 1231 to 1239 is drawn and becomes 1230. Three cases are also as many as one visit can
  // take, since the fourth opened box ends it.
  const Case cases[] = {
      {2, RewardType::Gold, "+100", "150", 150},
      {4, RewardType::Gold, "+1230", MoneyFormat::FormatThousands(1230), 1230},
      {1, RewardType::Cash, "+" + MoneyFormat::FormatCash(500), MoneyFormat::FormatCash(500), 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    GiveFirstBox(window, c.row);
    EXPECT_EQ(game_.Text(BoxPath(0, "Open/Num")), c.face);
    game_.Advance(kShuffleSeconds + 0.1);
    // Read anew for each case, because two of the cases pay into the same gold balance and the
    // earlier payment is still in it.
    const int before = Balance(c.type);
    game_.Tap(BoxPath(0, "Close/Button"));
    ASSERT_EQ(ShownRows(window).size(), 1u);
    EXPECT_EQ(game_.Text(kGiftBox + "/Panel/RewardPanel/List/Item/Num"), c.panel);
    // Gives the row time to finish popping in before the tap on collect.
    game_.Advance(0.7);
    game_.Tap(kGiftBox + "/Panel/RewardPanel/CollectBtn");
    EXPECT_EQ(Balance(c.type), before + c.paid);
  }
}

// Row 1 is cash and row 5 gems, so slot 1 keeps only gold and slot 3 has nothing to offer: two
// rewards in a box, and a cash count of 0.
TEST_F(GiftBoxPackATest, WithoutPackBNoCashOrGemIsOfferedAndTheBoxesHoldLess) {
  UI_GiftBox& window = OpenShuffled();
  EXPECT_EQ(ExpectSlotRows(window, {"no cash, no gems", 0, 0, {{2}, {3, 4}}}), 0);
}

TEST_F(GiftBoxPackATest, WithoutPackBAFixedHeadlineIsEightHundredTo1199AndNoBarShows) {
  UI_GiftBox& window = OpenShuffled();
  EXPECT_FALSE(game_.IsActive(kBar));
  std::set<int> amounts;
  // Each round draws the headline again and writes it into the entry's Num. Twenty draws from 400
  // possible amounts seldom repeat, so more than ten different ones show that the amount is really
  // drawn.
  for (int visit = 0; visit < 20; ++visit) {
    GiveFirstBox(window, 2);
    const int amount = window.BoxRewards[0][0].Num;
    EXPECT_GE(amount, UI_GiftBox::kPackAMinHeadline);
    EXPECT_LE(amount, UI_GiftBox::kPackAMaxHeadline);
    EXPECT_EQ(game_.Text(BoxPath(0, "Open/Num")), "+" + std::to_string(amount));
    amounts.insert(amount);
  }
  EXPECT_GT(amounts.size(), 10u);

  // The last round above started the show again, so the box can be tapped only after another full
  // wait.
  game_.Advance(kShuffleSeconds + 0.1);
  const int amount = window.BoxRewards[0][0].Num;
  const int gold = Balance(RewardType::Gold);
  game_.Tap(BoxPath(0, "Close/Button"));
  game_.Advance(0.7);
  game_.Tap(kGiftBox + "/Panel/RewardPanel/CollectBtn");
  // The rate of row 2 applies to the drawn amount too, rounded up: 801 would pay 1202, from
  // 1201.5.
  EXPECT_EQ(Balance(RewardType::Gold), gold + static_cast<int>(std::ceil(amount * 1.5)));
  EXPECT_TRUE(game_.IsActive(kGiftBox + "/Panel/MainPanel"));
  EXPECT_FALSE(game_.IsActive(kBar));
}

TEST_F(GiftBoxTest, AnOpenedBoxCountsShowsItsRowsPoppingInAndPaysThemAllWithTheBar) {
  UI_GiftBox& window = OpenShuffled();
  // Six boxes opened before this one make it the seventh, which is the "type" the statistics are
  // expected to carry, while mOpenNum counts this visit alone and is 1.
  Data().OpenGiftBoxTimes = 6;
  const size_t rewards = window.BoxRewards[0].size();
  game_.Tap(BoxPath(0, "Close/Button"));
  EXPECT_EQ(window.mOpenNum, 1);
  EXPECT_TRUE(FaceShown(window, 0, "Open"));
  EXPECT_FALSE(game_.IsActive(kGiftBox + "/Panel/MainPanel"));
  EXPECT_TRUE(game_.IsActive(kGiftBox + "/Panel/RewardPanel"));
  const auto fourbox = Sent("fourbox");
  ASSERT_EQ(fourbox.size(), 1u);
  EXPECT_EQ(fourbox[0].properties["id"], 1);
  EXPECT_EQ(fourbox[0].properties["type"], 7);

  const std::vector<GiftBoxRewardItem*> rows = ShownRows(window);
  ASSERT_EQ(rows.size(), rewards);
  ASSERT_GE(rows.size(), 2u);
  game_.Frames(2);
  EXPECT_LT(rows[1]->transform().localScale().x, 0.6f) << "the second row waits its turn";
  // Rows start one after another, so the wait grows with their number; the rest is for the last
  // row to reach full size.
  game_.Advance(UI_GiftBox::kRowDelaySeconds * static_cast<double>(rows.size()) + 0.7);
  std::map<RewardType, int> expected;
  for (GiftBoxRewardItem* row : rows) {
    EXPECT_FLOAT_EQ(row->transform().localScale().x, 1.f);
    // The balance is taken once for each type and the rows are added to it, because two rows can
    // pay the same type. Gold in slots 1 and 2, for example, adds 150 and 1230 to one balance.
    if (!expected.count(row->mType)) expected[row->mType] = Balance(row->mType);
    expected[row->mType] += row->mRewardNum;
  }
  game_.Tap(kGiftBox + "/Panel/RewardPanel/CollectBtn");
  for (auto [type, balance] : expected) EXPECT_EQ(Balance(type), balance);
  EXPECT_TRUE(game_.IsActive(kGiftBox + "/Panel/MainPanel"));
  EXPECT_EQ(game_.Text(kBar + "/LoadingBg/TextPercent"), "1/4");
  EXPECT_FLOAT_EQ(window.LoadingFill->fillAmount(), 0.25f);
}

TEST_F(GiftBoxTest, AnAdBoxOpensOnlyOnceItsAdPays) {
  enum class Ad { kMissing, kPaid, kClosedEarly };
  for (Ad ad : {Ad::kMissing, Ad::kPaid, Ad::kClosedEarly}) {
    SCOPED_TRACE(static_cast<int>(ad));
    // The game is restarted for each case with the inventory it needs; for a missing ad every load
    // fails.
    OpenLaterGame(ad == Ad::kMissing ? SdkSettings::Inventory::kFail
                                     : SdkSettings::Inventory::kReady);
    UI_GiftBox& window = OpenShuffled();
    game_.Advance(2);  // the ads have loaded
    game_.Tap(BoxPath(1, "Close/AdButton"));
    game_.Frames(2);
    if (ad == Ad::kClosedEarly) {
      // Makes sure that the ad is really up before it is closed, or the case would pass without
      // having closed anything.
      ASSERT_EQ(game_.session().State()["ads"]["showing"], "rewarded");
      ASSERT_TRUE(SdkServices::Current().ads().CloseShowing());
    }
    // Long enough for an ad left alone to run to its end and pay. The other two cases wait as
    // long, so a box that opened late would be noticed.
    game_.Advance(6);
    const bool opened = ad == Ad::kPaid;
    EXPECT_EQ(window.mOpenNum, opened ? 1 : 0);
    EXPECT_EQ(FaceShown(window, 1, "Close"), !opened);
    EXPECT_EQ(game_.IsActive(kGiftBox + "/Panel/RewardPanel"), opened);
    EXPECT_EQ(Sent("fourbox").size(), opened ? 1u : 0u);
  }
}

TEST_F(GiftBoxTest, AnAdBoxTappedBeforeTheShuffleEndsAsksForNoAd) {
  UI_GiftBox& window = Open();
  // Face down, before the boxes gather.
  game_.Advance(UI_GiftBox::kFaceUpSeconds + UI_GiftBox::kFlipDelaySeconds +
                1.9 * UI_GiftBox::kTurnSeconds);
  ASSERT_FALSE(window.CanClick);
  // The button has to be on show already, so that the tap reaches it and it is CanClick that holds
  // the ad back.
  ASSERT_TRUE(game_.IsActive(BoxPath(1, "Close/AdButton")));
  game_.Tap(BoxPath(1, "Close/AdButton"));
  game_.Frames(2);
  // The state names the kind of ad while one is showing, as "rewarded" in the test above; without
  // one the value is not a string.
  EXPECT_FALSE(game_.session().State()["ads"]["showing"].is_string());
}

TEST_F(GiftBoxTest, TheFourthBoxFillsTheBarAndHalfASecondLaterOpensTheCashBonus) {
  UI_GiftBox& window = OpenShuffled();
  // Coins only: a third key would open the nine-box draw first, and the bonus would wait for it.
  for (auto& rewards : window.BoxRewards)
    rewards = {{MainController::GetConfigRow<GiftBox_Record>(2), 0}};
  for (int box = 0; box < UI_GiftBox::kBoxCount; ++box) {
    // Opened directly and not by a tap, so the boxes with an ad button open without an ad.
    window.OpenBox(box);
    game_.Advance(0.7);
    game_.Tap(kGiftBox + "/Panel/RewardPanel/CollectBtn");
  }
  EXPECT_EQ(game_.Text(kBar + "/LoadingBg/TextPercent"), "4/4");
  EXPECT_FLOAT_EQ(window.LoadingFill->fillAmount(), 1.f);
  // Just short of the delay the popup must not have opened; the second that follows covers the
  // rest of the delay and the closing of the boxes.
  game_.Advance(UI_GiftBox::kBonusDelaySeconds - 0.2);
  EXPECT_EQ(standin::StandInWindows::CountOpenings("UI_GetCash"), 0);
  game_.Advance(1);
  EXPECT_FALSE(game_.IsActive(kGiftBox));
  EXPECT_FALSE(MainController::GiftBoxToShow);
  ASSERT_EQ(standin::StandInWindows::CountOpenings("UI_GetCash"), 1);
  // Given a pointer, any_cast answers null for a message of another type, so the check below fails
  // plainly instead of throwing.
  const auto* args = std::any_cast<GetCashArgs>(&standin::StandInWindows::Openings().back().msg);
  ASSERT_NE(args, nullptr);
  EXPECT_EQ(args->RewardType, RewardType::Cash);
  EXPECT_EQ(args->RewardNum, 5000);
  EXPECT_EQ(args->OpenBy, RewardSource::GiftBox);
  EXPECT_TRUE(args->NoRate);
  const auto leave = Sent("leave_fourbox");
  ASSERT_EQ(leave.size(), 1u);
  EXPECT_EQ(leave[0].properties["type"], 4);
}

TEST_F(GiftBoxTest, LeavingAfterTwoBoxesReportsTwoAndClearsTheFlag) {
  UI_GiftBox& window = OpenShuffled();
  // Boxes 0 and 2 have the free button, so no ad is needed.
  for (int box : {0, 2}) {
    game_.Tap(BoxPath(box, "Close/Button"));
    game_.Advance(0.7);
    game_.Tap(kGiftBox + "/Panel/RewardPanel/CollectBtn");
  }
  EXPECT_EQ(window.mOpenNum, 2);
  EXPECT_EQ(Data().OpenGiftBoxTimes, 2);
  game_.Tap(kGiftBox + "/Panel/MainPanel/ContinueBtn");
  game_.Advance(1);
  EXPECT_FALSE(game_.IsActive(kGiftBox));
  EXPECT_FALSE(MainController::GiftBoxToShow);
  const auto leave = Sent("leave_fourbox");
  ASSERT_EQ(leave.size(), 1u);
  EXPECT_EQ(leave[0].properties["id"], 1);
  // The "type" on leaving is the number of boxes opened in this visit, 2 here and 4 when the bar
  // is filled.
  EXPECT_EQ(leave[0].properties["type"], 2);
  EXPECT_EQ(standin::StandInWindows::CountOpenings("UI_GetCash"), 0);

  MainController::GiftBoxToShow = true;
  MainController::OpenWindow<UI_GiftBox>();
  game_.Frames(1);
  // Read through the reference from the first visit, so it also relies on the window object being
  // kept and used again when the page reopens.
  EXPECT_EQ(window.mOpenNum, 0) << "a new visit";
  EXPECT_EQ(Data().GetGiftTimes, 2);
  EXPECT_TRUE(game_.IsActive(BoxPath(0, "Open")));
}

TEST_F(GiftBoxTest, AMoveOfTwentyThousandPointsInTheChipGameOpensTheBoxes) {
  UI_Game_Merge& window = OpenLaterGame();
  // Moves that score less change the board until a move of 20000 points comes up.
  for (int move = 0; move < 30 && !MainController::GiftBoxToShow; ++move) {
    // Looked for anew on each round, since every move changes the board. The loop ends as soon as
    // the game itself raises the flag, and gives up after 30 moves.
    if (auto big = FindSwipeScoring(window, 20000))
      ASSERT_TRUE(Swipe(big->first.x, big->first.y, big->second)["ok"]);
    else
      ASSERT_TRUE(SwipeFirstWanted(window, [](const MoveReport&) { return true; }));
    // Gem rewards that come up are declined, then the board is left to come to rest, so the next
    // search starts from a still board. The extra second gives the boxes time to open.
    PlayOutDecliningGemRewards(window);
    Settle(window);
    game_.Advance(1);
  }
  EXPECT_TRUE(MainController::GiftBoxToShow);
  EXPECT_TRUE(game_.IsActive(kGiftBox));
  EXPECT_EQ(Data().GetGiftTimes, 1);
}

}  // namespace
