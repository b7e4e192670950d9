// The first game of a new save: the fixed board walks the player through two guided swipes (the
// chips of each step lifted above the guide's dim, only the step's direction taken), then the
// game is played freely to its end and a new game starts on a random board. Around it: a guide
// cut short by closing the game is skipped at the next start, a tap on the dim does nothing, a
// gift-card guide outside pack B closes at once, and in pack B the first cash leads to the cash
// guide on the PayPal button.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/controller/GameConst.h"
#include "core/controller/MainController.h"
#include "core/effects/InputController.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/Messages.h"
#include "core/runtime/ResLoader.h"
#include "core/save/GameData.h"
#include "core/save/SaveManager.h"
#include "core/text/LanguageManager.h"
#include "core/windows/UIManager.h"
#include "engine/scene/GameObject.h"
#include "merge/ChipItem.h"
#include "merge/ChipRuleTables.h"
#include "merge/GameController.h"
#include "merge/UI_Game_Merge.h"
#include "support/ChipGameTest.h"

namespace {

constexpr const char* kGuideShotDir = "guide-shots";

using Rows = std::vector<std::vector<int>>;

// The fixed first board, bottom row first.
Rows GuideLayoutRows() {
  Rows rows;
  for (const auto& row : kGuideLayout) rows.emplace_back(row.begin(), row.end());
  return rows;
}

class FirstGameGuideTest : public ChipGameTest {
 protected:
  explicit FirstGameGuideTest(const std::string& attribution = "Organic",
                              const std::string& language = "en")
      : ChipGameTest(attribution, language) {}

  // The game window with its first guide step up (the guide opens a frame after the board).
  UI_Game_Merge& OpenFirstGame() {
    UI_Game_Merge& window = WaitForGame();
    game_.Frames(2);
    return window;
  }

  static GameData& Data() { return *MainController::UserData(); }
  Rows Levels() { return Board()["levels"].get<Rows>(); }

  nlohmann::json Windows() { return game_.session().State()["windows"]; }
  bool GuideShows() { return Windows().contains("40"); }

  std::vector<int> GuideEvents() {
    const nlohmann::json reply = Send({{"cmd", "events"}});
    std::vector<int> ids;
    for (const auto& e : reply["events"])
      if (e["name"] == "guide") ids.push_back(e["properties"]["id"].get<int>());
    return ids;
  }

  // Taps at a canvas point through the real input routing.
  void PointerTap(const nlohmann::json& rect) {
    const double x = rect["x"].get<double>() + rect["w"].get<double>() / 2;
    const double y = rect["y"].get<double>() + rect["h"].get<double>() / 2;
    Send({{"cmd", "pointer"}, {"action", "down"}, {"x", x}, {"y", y}});
    Send({{"cmd", "pointer"}, {"action", "up"}, {"x", x}, {"y", y}});
    game_.Frames(1);
  }

  static engine::GameObject& Catcher(UI_Game_Merge& window) {
    return window.inputCatcher()->gameObject();
  }

  // The chips of `cells`, in order, are the catcher's children and nothing else is.
  static void ExpectLifted(UI_Game_Merge& window, const std::vector<ChipCell>& cells) {
    engine::GameObject& catcher = Catcher(window);
    ASSERT_EQ(catcher.childCount(), cells.size());
    for (size_t i = 0; i < cells.size(); ++i)
      EXPECT_EQ(catcher.GetChild(i), &window.ViewAt(cells[i])->gameObject()) << i;
  }

  // Swipes that the step does not take change nothing and leave the guide where it is.
  void ExpectIgnored(const std::vector<std::pair<ChipCell, const char*>>& swipes, int step) {
    const Rows before = Levels();
    for (const auto& [cell, dir] : swipes) {
      EXPECT_EQ(Swipe(cell.x, cell.y, dir)["ok"], true) << dir;
      game_.Advance(0.5);
      EXPECT_EQ(Levels(), before) << cell.x << "," << cell.y << " " << dir;
      EXPECT_EQ(Data().GuideStep, step) << dir;
      EXPECT_EQ(Board()["life"], 5) << "an ignored swipe costs no life";
    }
  }

  void Shot(const std::string& name) { ChipGameTest::Shot(kGuideShotDir, name); }
};

TEST_F(FirstGameGuideTest, TwoGuidedSwipesThenFreePlayToGameOverAndANewGame) {
  UI_Game_Merge& window = OpenFirstGame();
  ASSERT_EQ(Levels(), GuideLayoutRows());
  EXPECT_EQ(Data().GuideStep, 2) << "outside pack B the first board goes straight to the swipes";
  EXPECT_EQ(Windows()["40"], nlohmann::json::array({"UI_Guide"}));
  ExpectLifted(window, {{1, 4}, {2, 4}, {3, 4}, {4, 4}});
  EXPECT_EQ(Catcher(window).parent()->name(), "UI_Guide") << "the lifted chips show above the dim";
  EXPECT_EQ(GuideEvents(), std::vector<int>{100});
  game_.Advance(0.7);
  Shot("drag1_en.png");

  // Only a right swipe of the lifted level-1 chip is taken: the other directions, and chips
  // whose touch the guide switched off, do nothing.
  ExpectIgnored(
      {{{1, 4}, "left"}, {{1, 4}, "up"}, {{1, 4}, "down"}, {{3, 4}, "right"}, {{0, 0}, "right"}},
      2);
  ASSERT_EQ(Swipe(1, 4, "right")["ok"], true);
  game_.Advance(1.5);
  EXPECT_EQ(Data().GuideStep, 3);
  EXPECT_EQ(Levels()[4], (std::vector<int>{3, 3, 2, 1, 4})) << "the three level-1 chips merged";
  ExpectLifted(window, {{2, 1}, {2, 2}, {0, 2}, {1, 2}});
  for (ChipCell cell : {ChipCell{1, 4}, ChipCell{2, 4}})
    EXPECT_EQ(window.ViewAt(cell)->gameObject().parent(), window.BoardObject())
        << "the first step's chips are back on the board";
  EXPECT_EQ(GuideEvents(), (std::vector<int>{100, 101}));
  game_.Advance(0.7);
  Shot("drag2_en.png");

  ExpectIgnored({{{2, 1}, "right"}, {{2, 1}, "down"}, {{2, 4}, "up"}}, 3);
  ASSERT_EQ(Swipe(2, 1, "up")["ok"], true);
  game_.Advance(1.5);
  EXPECT_EQ(Data().GuideStep, 5);
  EXPECT_EQ(Levels()[2], (std::vector<int>{5, 6, 3, 3, 2})) << "three level-2 chips merged";
  EXPECT_FALSE(GuideShows()) << "the guide window is gone after the refill";
  EXPECT_EQ(Catcher(window).parent()->name(), "GameCore") << "the catcher is back on the board";
  EXPECT_EQ(Catcher(window).childCount(), 0u);
  EXPECT_TRUE(window.IsInputOpen());
  EXPECT_EQ(GuideEvents(), (std::vector<int>{100, 101}));

  // Free play: any direction is taken now, until the lives run out (a swipe waits for the move
  // before it to end, and is refused once that move has ended the run).
  const char* dirs[] = {"left", "down", "right", "up"};
  int swipes = 0;
  for (; swipes < 400 && !GameController::Instance().isFail; ++swipes) {
    const int col = 1 + swipes % 3, row = 1 + (swipes / 3) % 3;
    const nlohmann::json reply = Swipe(col, row, dirs[swipes % 4]);
    if (GameController::Instance().isFail) break;
    ASSERT_EQ(reply["ok"], true) << swipes << " " << reply.dump();
  }
  ASSERT_TRUE(GameController::Instance().isFail) << "no game over in " << swipes << " swipes";
  game_.Advance(1);
  game_.Tap("UI_GameOver/base/btnOpen");
  game_.Advance(1);
  EXPECT_FALSE(GameController::Instance().isFail);
  EXPECT_EQ(Board()["life"], 5);
  EXPECT_NE(Levels(), GuideLayoutRows()) << "a later board is a random one";
  EXPECT_FALSE(GuideShows());
  EXPECT_EQ(Data().GuideStep, 5);
  EXPECT_EQ(Swipe(2, 2, "down")["ok"], true) << "the new game takes swipes";
}

// Closed during the guide, the game starts the next time past it, on a random board; a save
// still at step 0 has its first board again.
TEST_F(FirstGameGuideTest, AGuideCutShortIsSkippedAtTheNextStart) {
  WaitForGame();
  for (int step : {1, 2, 3, 4, 5, 0}) {
    Data().GuideStep = step;
    game_.Restart();
    UI_Game_Merge& window = OpenFirstGame();
    const int expected = step == 0 ? 2 : 5;
    EXPECT_EQ(Data().GuideStep, expected) << "from " << step;
    EXPECT_EQ(GuideShows(), step == 0) << "from " << step;
    EXPECT_EQ(Levels() == GuideLayoutRows(), step == 0) << "from " << step;
    EXPECT_EQ(Catcher(window).childCount(), step == 0 ? 4u : 0u) << "from " << step;
  }
}

TEST_F(FirstGameGuideTest, ATapOnTheDimOutsideTheHoleDoesNothing) {
  OpenFirstGame();
  const nlohmann::json setting = Send({{"cmd", "node"}, {"path", "UI_Game_Merge/Top/setting"}});
  PointerTap(setting["rect"]);
  EXPECT_FALSE(Windows().contains("50")) << "the settings under the dim stay closed";
  EXPECT_EQ(Data().GuideStep, 2);
  EXPECT_TRUE(GuideShows());
  const nlohmann::json tap = Send({{"cmd", "tap"}, {"path", "UI_Game_Merge/Top/setting"}});
  EXPECT_EQ(tap["ok"], false);
  EXPECT_NE(tap["error"].get<std::string>().find("UI_Guide"), std::string::npos) << tap.dump();
}

TEST_F(FirstGameGuideTest, OutsidePackBAGiftCardGuideClosesAtOnce) {
  OpenFirstGame();
  Data().GuideStep = 5;
  game_.Restart();
  WaitForGame();
  std::vector<GuideClosedMsg> closed;
  int owner = 0;
  EventCenter::Subscribe<GuideClosedMsg>(&owner,
                                         [&](const GuideClosedMsg& m) { closed.push_back(m); });
  SaveManager::Instance().AddReward(RewardType::Amazon, 100);
  game_.Advance(0.5);
  EventCenter::Unsubscribe<GuideClosedMsg>(&owner);
  EXPECT_TRUE(Data().FirstGetAmazon);
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_EQ(closed[0].guideType, GuideType::Cashout_Amazon);
  EXPECT_FALSE(closed[0].IsClickGuideArea);
  EXPECT_FALSE(GuideShows());
  for (int id : GuideEvents()) EXPECT_NE(id, 104) << "a guide that never showed is not reported";
  EXPECT_EQ(Swipe(2, 2, "up")["ok"], true) << "the board goes on";
}

class CashGuideTest : public FirstGameGuideTest, public ::testing::WithParamInterface<const char*> {
 protected:
  CashGuideTest() : FirstGameGuideTest("Non-organic", GetParam()) {}
};

// The first cash (the first gem reward's close) points at the PayPal button; a tap in the hole
// counts the step and opens the new-player activity, whose close leads on to the guided swipes.
// Taps on the dim beside it do nothing.
TEST_P(CashGuideTest, TheFirstCashPointsAtThePaypalButtonAndLeadsOnToTheSwipes) {
  UI_Game_Merge& window = WaitForGame();
  ASSERT_TRUE(MainController::IsPackB());
  ASSERT_EQ(Data().GuideStep, 0);
  EventCenter::Send(ShowCashOutGuideMsg{GuideType::Cashout_Cash});
  game_.Frames(1);
  EXPECT_TRUE(Data().FirstGetCash);
  EXPECT_EQ(Data().GuideStep, 1);
  EXPECT_TRUE(GuideShows());
  EXPECT_TRUE(game_.IsActive("UI_Guide/cashGuide"));
  EXPECT_EQ(GuideEvents(), std::vector<int>{103});
  const auto paypal = Send({{"cmd", "node"}, {"path", "UI_Game_Merge/bottom/btnNode/shop/Image"}});
  const auto hole = Send({{"cmd", "node"}, {"path", "UI_Guide/ClickArea"}});
  ASSERT_EQ(paypal["exists"], true);
  for (const char* axis : {"x", "y"})
    EXPECT_NEAR(hole["rect"][axis].get<double>(), paypal["rect"][axis].get<double>() - 25, 1)
        << "the hole reaches 25 beyond the button on each side";
  game_.Advance(0.3);
  Shot(std::string("cash_") + GetParam() + ".png");
  const bool payoutLogo =
      ResLoader::Instance().GetSprite(GameConst::AtlasCashOutCard,
                                      "card_logo_" + LanguageManager::Instance().GetPayoutName()) !=
      nullptr;
  EXPECT_EQ(game_.IsActive("UI_Guide/cashGuide/Icon"), payoutLogo)
      << "the payout logo shows when the cash-out art has it";
  if (std::string(GetParam()) != "en") return;
  EXPECT_TRUE(payoutLogo) << LanguageManager::Instance().GetPayoutName();

  const nlohmann::json tap = Send({{"cmd", "tap"}, {"path", "UI_Game_Merge/Top/setting"}});
  EXPECT_EQ(tap["ok"], false) << "the dim takes the tap";
  EXPECT_EQ(Data().GuideStep, 1);
  game_.Tap("UI_Guide/ClickArea");
  EXPECT_EQ(Data().GuideStep, 2);
  game_.Advance(0.6);
  ASSERT_TRUE(game_.IsActive("UI_NewPlayerActive"));
  EXPECT_FALSE(GuideShows()) << "the swipes wait for the activity to close";
  game_.Tap("UI_NewPlayerActive/Panel/CloseBtn");
  game_.Advance(0.5);
  EXPECT_FALSE(game_.IsActive("UI_NewPlayerActive"));
  EXPECT_TRUE(GuideShows());
  ExpectLifted(window, {{1, 4}, {2, 4}, {3, 4}, {4, 4}});
  EXPECT_EQ(GuideEvents(), (std::vector<int>{103, 100}));
  const auto board = Send({{"cmd", "node"}, {"path", "UI_Game_Merge/center/GameCore"}});
  const auto boardHole = Send({{"cmd", "node"}, {"path", "UI_Guide/ClickArea"}});
  for (const char* axis : {"x", "y"})
    EXPECT_NEAR(boardHole["rect"][axis].get<double>(), board["rect"][axis].get<double>() - 25, 1)
        << "the hole is round the board, which pack B raises";
}

INSTANTIATE_TEST_SUITE_P(Languages, CashGuideTest, ::testing::Values("en", "ja", "hi", "th"));

class GiftCardGuideTest : public FirstGameGuideTest {
 protected:
  GiftCardGuideTest() : FirstGameGuideTest("Non-organic") {}
};

// The first gift card waits for the popups to close, points at the gift-card counter, and a tap
// in the hole leads on to the gift-card cash-out.
TEST_F(GiftCardGuideTest, TheFirstGiftCardWaitsForNoPopupAndPointsAtTheCounter) {
  WaitForGame();
  Data().GuideStep = 5;
  Data().HasReceiveSignReward = true;  // no sign-in calendar at the board
  game_.Restart();
  WaitForGame();
  game_.Advance(1);
  game_.Tap("UI_Game_Merge/Top/setting");
  SaveManager::Instance().AddReward(RewardType::Amazon, 100);
  game_.Advance(0.5);
  EXPECT_FALSE(Data().FirstGetAmazon) << "the settings window is up";
  EXPECT_FALSE(GuideShows());
  game_.Tap("UI_Setting/Panel/CloseBtn");
  game_.Advance(0.5);
  EXPECT_TRUE(Data().FirstGetAmazon);
  ASSERT_TRUE(GuideShows());
  EXPECT_TRUE(game_.IsActive("UI_Guide/amazonGuide"));
  EXPECT_FALSE(game_.IsActive("UI_Guide/cashGuide"));
  EXPECT_EQ(GuideEvents().back(), 104);
  Shot("amazon_en.png");
  game_.Tap("UI_Guide/ClickArea");
  EXPECT_EQ(Data().GuideStep, 6);
  EXPECT_FALSE(GuideShows());
  game_.Frames(2);
  EXPECT_TRUE(game_.IsActive("UI_AmazonCashOut")) << "the tap leads on to the gift-card cash-out";
}

class DragGuideShotTest : public FirstGameGuideTest,
                          public ::testing::WithParamInterface<const char*> {
 protected:
  DragGuideShotTest() : FirstGameGuideTest("Organic", GetParam()) {}
};

TEST_P(DragGuideShotTest, BothGuidedSwipesLookRight) {
  OpenFirstGame();
  game_.Advance(0.7);
  Shot(std::string("drag1_") + GetParam() + ".png");
  ASSERT_EQ(Swipe(1, 4, "right")["ok"], true);
  game_.Advance(2.2);
  ASSERT_EQ(Data().GuideStep, 3);
  Shot(std::string("drag2_") + GetParam() + ".png");
}

INSTANTIATE_TEST_SUITE_P(Languages, DragGuideShotTest, ::testing::Values("ja", "hi", "th"));

}  // namespace
