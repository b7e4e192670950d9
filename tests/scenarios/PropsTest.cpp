// The three props from the player's side: a prop button turns its selection on (markers on the
// chips it takes, the board closed to swipes), a tap on a marker uses it and its cascade plays
// with the input closed until it ends; at count 0 the button earns one more prop for gold in
// pack A or for a rewarded ad in pack B.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/controller/MainController.h"
#include "core/effects/TipsManager.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/Messages.h"
#include "core/save/GameData.h"
#include "core/save/SaveManager.h"
#include "core/windows/UIManager.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "merge/ChipItem.h"
#include "merge/PropRules.h"
#include "merge/UI_Game_Merge.h"
#include "sdk/AdNetwork.h"
#include "sdk/SdkServices.h"
#include "support/ChipGameTest.h"
#include "support/ShownToasts.h"

namespace {

constexpr const char* kPropsShotDir = "props-shots";
// Paths of the three prop buttons. The tests append child names: "Cancel" shows during a
// selection, "imgNum" holds the count, and "Gold" or "imgV" takes its place at count 0 in pack A
// or pack B.
constexpr const char* kHammer = "UI_Game_Merge/bottom/btnNode/item";
constexpr const char* kPlus = "UI_Game_Merge/bottom/btnNode/BtAdd";
constexpr const char* kDelete = "UI_Game_Merge/bottom/btnNode/BtDelete";

// The attribution answer goes in through the constructor because the pack is settled while the
// game loads; a test body would be too late to choose it.
class PropsTest : public ChipGameTest {
 protected:
  explicit PropsTest(const std::string& attribution = "Organic") : ChipGameTest(attribution) {}

  // A later game on a random board, past the newbie guide.
  UI_Game_Merge& OpenGame() {
    WaitForGame();
    MainController::UserData()->GuideStep = 5;
    MainController::UserData()->HasReceiveSignReward = true;  // no sign-in calendar at the board
    game_.Restart();
    return WaitForGame();
  }

  // Presses and releases on the centre of a visible cell.
  void TapCell(UI_Game_Merge& window, ChipCell cell) {
    ChipItem* view = window.ViewAt(cell);
    ASSERT_NE(view, nullptr);
    GameSession& session = game_.session();
    engine::Canvas* canvas = session.engine().RootCanvases().front();
    // Starts from the cell's resting position in the chips' parent, not from the view's current
    // position, so the tap lands on the cell's centre.
    const engine::Vec2 world =
        view->transform().parent()->TransformPoint(UI_Game_Merge::GetChipPos(cell));
    // Goes from world to screen pixels to canvas units, the space in which Swipe takes its points.
    const engine::Vec2 point = session.PixelToCanvas(canvas->WorldToScreen(world));
    // Start and end are the same point, which makes the swipe a plain press and release.
    session.Swipe(point, point, 1);
  }

  static bool Shows(ChipItem& view, const char* marker) {
    return view.gameObject().Find(marker)->activeSelf();
  }

  // Every visible chip shows `marker` exactly when the prop takes its level.
  static void ExpectMarkers(UI_Game_Merge& window, PropSelectStatus prop, const char* marker,
                            bool on) {
    for (int y = 0; y < ChipGrid::kVisibleRows; ++y)
      for (int x = 0; x < ChipGrid::kColumns; ++x) {
        ChipItem* shown = window.ViewAt({x, y});
        if (!shown) continue;
        ChipItem& view = *shown;
        EXPECT_EQ(Shows(view, marker), on && PropRules::TakesProp(prop, view.level()))
            << marker << " on " << x << "," << y << " level " << view.level();
      }
  }

  // Compares the views with the rules' grid over all of kRows, not only the visible rows. Chip,
  // level and height must agree, and the 0.01 tolerance on y catches a chip that has not finished
  // falling. Call it only at rest, since moving chips are off their cells.
  static void ExpectViewsMatchTheRules(const UI_Game_Merge& window) {
    const ChipGrid& grid = window.board().grid();
    for (int y = 0; y < ChipGrid::kRows; ++y)
      for (int x = 0; x < ChipGrid::kColumns; ++x) {
        ChipItem* view = window.ViewAt({x, y});
        ASSERT_NE(view, nullptr) << x << "," << y;
        EXPECT_EQ(view->Data, grid.ChipAt({x, y})) << x << "," << y;
        EXPECT_EQ(view->level(), grid.Level({x, y})) << x << "," << y;
        EXPECT_NEAR(view->transform().localPosition().y, UI_Game_Merge::GetChipPos({x, y}).y,
                    0.01f);
      }
  }

  // The texts of the tips on screen.
  static std::vector<std::string> ShownTips() { return ShownToasts(); }

  void Shot(const std::string& name) { ChipGameTest::Shot(kPropsShotDir, name); }
};

// Same fixture with a non-organic attribution, which puts the game into pack B.
class PropsPackBTest : public PropsTest {
 protected:
  PropsPackBTest() : PropsTest("Non-organic") {}
};

TEST_F(PropsTest, TheHammerMarksEveryChipAndStrikesTheTappedOne) {
  UI_Game_Merge& window = OpenGame();
  GameData& data = *MainController::UserData();
  // The test relies on a new save holding one hammer; with none, the tap would try to buy instead
  // of starting a selection.
  ASSERT_EQ(data.Hammer, 1);
  EXPECT_EQ(game_.Text(std::string(kHammer) + "/imgNum/num"), "1");
  game_.Tap(kHammer);
  // Bome is the hammer's selection status, and BomeObj its marker on the chips.
  EXPECT_EQ(window.SelectStatus(), PropSelectStatus::Bome);
  EXPECT_EQ(game_.session().State()["board"]["selectStatus"], "Bome");
  EXPECT_TRUE(game_.IsActive(std::string(kHammer) + "/Cancel"));
  EXPECT_FALSE(window.IsInputOpen()) << "no swipe during a selection";
  ExpectMarkers(window, PropSelectStatus::Bome, "BomeObj", true);
  game_.Advance(0.15);
  Shot("hammer_selection.png");

  // Tapping another prop during a selection neither switches to it nor cancels the one that is on.
  game_.Tap(kPlus);
  EXPECT_EQ(window.SelectStatus(), PropSelectStatus::Bome) << "the other props wait";
  EXPECT_FALSE(game_.IsActive(std::string(kPlus) + "/Cancel"));

  const ChipCell struck{2, 2};
  // Read before the tap, because the strike removes the chip and the report can then only be
  // compared with a remembered value.
  const int chip = window.board().grid().ChipAt(struck);
  TapCell(window, struck);
  ASSERT_TRUE(window.lastProp().applied);
  EXPECT_EQ(window.lastProp().chip, chip);
  EXPECT_EQ(data.Hammer, 0);
  EXPECT_EQ(window.SelectStatus(), PropSelectStatus::None);
  EXPECT_FALSE(game_.IsActive(std::string(kHammer) + "/Cancel"));
  ExpectMarkers(window, PropSelectStatus::Bome, "BomeObj", false);
  // The selection has ended by now, but props and swipes stay locked for the cascade. These are
  // separate states: SelectStatus returns to None at once, PropEnable and IsInputOpen only when
  // the board has settled.
  EXPECT_FALSE(window.PropEnable());
  EXPECT_EQ(game_.session().State()["board"]["selectStatus"], "None");
  EXPECT_FALSE(game_.session().State()["board"]["propEnable"]);
  EXPECT_FALSE(window.IsInputOpen()) << "closed until the hammer's cascade has ended";
  EXPECT_EQ(window.ChipShownAt(struck), ChipGrid::kNoChip) << "the chip is gone at once";
  game_.Advance(0.18);
  Shot("hammer_strike.png");

  // Long enough for the cascade to finish, which IsAtRest confirms before the views are compared
  // with the grid.
  game_.Advance(3);
  EXPECT_TRUE(window.IsAtRest());
  EXPECT_TRUE(window.IsInputOpen());
  EXPECT_TRUE(window.PropEnable());
  EXPECT_EQ(window.nCurLife(), window.lastProp().lifeAfter);
  EXPECT_EQ(window.nCurLife(), 5) << "a prop costs no life";
  ExpectViewsMatchTheRules(window);
  // The count went from 1 to 0, so the badge with the number gives way to the price.
  EXPECT_FALSE(game_.IsActive(std::string(kHammer) + "/imgNum"));
  EXPECT_TRUE(game_.IsActive(std::string(kHammer) + "/Gold")) << "count 0 in pack A: the price";
  EXPECT_EQ(game_.Text(std::string(kHammer) + "/Gold/num"), "10000");
  EXPECT_FALSE(game_.IsActive(std::string(kHammer) + "/num")) << "the price replaces the label";
}

TEST_F(PropsTest, ASecondTapOnThePropButtonCancelsTheSelection) {
  UI_Game_Merge& window = OpenGame();
  game_.Tap(kDelete);
  ExpectMarkers(window, PropSelectStatus::Delete, "DeleteObj", true);
  game_.Tap(kDelete);
  EXPECT_EQ(window.SelectStatus(), PropSelectStatus::None);
  EXPECT_FALSE(game_.IsActive(std::string(kDelete) + "/Cancel"));
  ExpectMarkers(window, PropSelectStatus::Delete, "DeleteObj", false);
  // A cancelled selection starts no cascade, so the input opens again without any waiting.
  EXPECT_TRUE(window.IsInputOpen());
  EXPECT_EQ(MainController::UserData()->PropDelete, 1) << "nothing was used";
}

TEST_F(PropsTest, ANewGameEndsASelectionThatIsOn) {
  UI_Game_Merge& window = OpenGame();
  game_.Tap(kPlus);
  ASSERT_EQ(window.SelectStatus(), PropSelectStatus::Plus);
  // Starts a new game on the board through the event centre, unlike game_.Restart, which restarts
  // the whole game. The selection must not carry over, or the new board would open closed to
  // swipes.
  EventCenter::Send(RestartGameMsg{});
  game_.Frames(2);
  EXPECT_EQ(window.SelectStatus(), PropSelectStatus::None);
  EXPECT_FALSE(game_.IsActive(std::string(kPlus) + "/Cancel"));
  ExpectMarkers(window, PropSelectStatus::Plus, "AddObj", false);
  EXPECT_TRUE(window.IsInputOpen());
  // Ending a selection this way costs nothing: the count stays at 1.
  EXPECT_EQ(MainController::UserData()->PropPlus, 1);
}

// Plus raises the chip by two, delete lowers one by one; each cascade ends at rest on the rules'
// board with the input open again.
TEST_F(PropsTest, PlusAndDeleteChangeTheTappedChipsLevel) {
  UI_Game_Merge& window = OpenGame();
  struct Use {
    const char* button;
    PropSelectStatus prop;
    const char* marker;
    // Expected difference in level: a level 3 chip becomes 5 with plus (+2) and 2 with delete
    // (-1).
    int change;
  };
  // The delete round plays on the board that the plus round left behind, so each round has to end
  // at rest with the input open before the next can begin.
  for (const Use& use : {Use{kPlus, PropSelectStatus::Plus, "AddObj", 2},
                         Use{kDelete, PropSelectStatus::Delete, "DeleteObj", -1}}) {
    game_.Tap(use.button);
    ExpectMarkers(window, use.prop, use.marker, true);
    // A negative x means "none found yet". It also stops both loops, so the first marked cell
    // wins, searching row by row from the top index 0.
    ChipCell target{-1, -1};
    for (int y = 0; y < ChipGrid::kVisibleRows && target.x < 0; ++y)
      for (int x = 0; x < ChipGrid::kColumns && target.x < 0; ++x)
        if (Shows(*window.ViewAt({x, y}), use.marker)) target = {x, y};
    ASSERT_GE(target.x, 0);
    // Remembered before the tap, since the cascade may change or replace the chip in that cell.
    const int level = window.ViewAt(target)->level();
    TapCell(window, target);
    const PropReport& report = window.lastProp();
    ASSERT_TRUE(report.applied);
    EXPECT_EQ(report.prop, use.prop);
    EXPECT_EQ(report.newLevel, level + use.change);
    EXPECT_FALSE(window.IsInputOpen());
    game_.Advance(3);
    EXPECT_TRUE(window.IsAtRest());
    EXPECT_TRUE(window.IsInputOpen());
    ExpectViewsMatchTheRules(window);
  }
  // Each prop started at 1 and was used once.
  EXPECT_EQ(MainController::UserData()->PropPlus, 0);
  EXPECT_EQ(MainController::UserData()->PropDelete, 0);
}

TEST_F(PropsTest, PropButtonsAreDeadWhileChipsMoveAndAfterASwipeAgainstTheEdge) {
  UI_Game_Merge& window = OpenGame();
  std::string error;
  ASSERT_TRUE(game_.session().SwipeBoard({1, 1}, 1, 0, error)) << error;
  // Makes sure that the hammer is tapped during the movement; on a resting board the tap would
  // start a selection and the test would show nothing.
  ASSERT_FALSE(window.IsAtRest());
  game_.Tap(kHammer);
  EXPECT_EQ(window.SelectStatus(), PropSelectStatus::None);
  game_.Advance(3);
  ASSERT_TRUE(window.IsAtRest());

  // From column 0 a step of -1 leads to column -1, outside the grid. No chips are exchanged, yet
  // the props stay locked.
  window.SwapChips(*window.ViewAt({0, 0}), -1, 0);
  EXPECT_FALSE(window.PropEnable());
  game_.Tap(kHammer);
  EXPECT_EQ(window.SelectStatus(), PropSelectStatus::None) << "locked until the next move ends";
}

TEST_F(PropsTest, AtCountZeroPackABuysOneForTenThousandGold) {
  UI_Game_Merge& window = OpenGame();
  GameData& data = *MainController::UserData();
  data.Hammer = 0;
  // One short of the price of 10000, the largest amount that must still be refused.
  data.Gold = 9999;
  // The count was changed directly in the data, so the button has to be told to redraw.
  window.RefreshHammerView();
  game_.Tap(kHammer);
  EXPECT_EQ(data.Hammer, 0);
  EXPECT_EQ(data.Gold, 9999);
  EXPECT_EQ(ShownTips(),
            std::vector<std::string>{MainController::GetText(LanguageEnum::Tip_CashoutNotEnough)});

  // Exactly the price, which must be enough: 10000 - 10000 leaves 0.
  data.Gold = 10000;
  game_.Tap(kHammer);
  EXPECT_EQ(data.Hammer, 1);
  EXPECT_EQ(data.Gold, 0);
  // The whole list is compared, so the earlier refusal tip must be off the screen by now.
  EXPECT_EQ(ShownTips(),
            std::vector<std::string>{MainController::GetText(LanguageEnum::Buy_Item1)});
  EXPECT_EQ(window.SelectStatus(), PropSelectStatus::None) << "the selection needs another tap";
  EXPECT_EQ(game_.Text(std::string(kHammer) + "/imgNum/num"), "1");
  EXPECT_FALSE(game_.IsActive(std::string(kHammer) + "/Gold"));
}

TEST_F(PropsPackBTest, AtCountZeroPackBEarnsOneByARewardedAd) {
  UI_Game_Merge& window = OpenGame();
  // Checked first, because in pack A the same tap would spend gold and the expectations below
  // would fail for a misleading reason.
  ASSERT_TRUE(MainController::IsPackB());
  GameData& data = *MainController::UserData();
  data.PropPlus = 0;
  window.RefreshPropViews();
  EXPECT_TRUE(game_.IsActive(std::string(kPlus) + "/imgV"));
  EXPECT_FALSE(game_.IsActive(std::string(kPlus) + "/Gold"));
  Shot("pack_b_ad_badge.png");
  // Kept to show that the prop is paid for with the ad alone.
  const int gold = data.Gold;
  game_.Advance(2);
  game_.Tap(kPlus);
  game_.Frames(2);
  EXPECT_EQ(game_.session().State()["ads"]["showing"], "rewarded");
  // The prop is granted once the ad has finished, not when it opens, so the count is read after
  // this and two more frames.
  ASSERT_TRUE(SdkServices::Current().ads().FinishShowing());
  game_.Frames(2);
  EXPECT_EQ(data.PropPlus, 1);
  EXPECT_EQ(data.Gold, gold) << "no gold is spent in pack B";
  EXPECT_EQ(game_.Text(std::string(kPlus) + "/imgNum/num"), "1");
  EXPECT_EQ(window.SelectStatus(), PropSelectStatus::None);
}

}  // namespace
