// The rewards the chip game hands out from the board: a key at the end of every tenth move, the
// score wheel when the lifetime score passes another 100000 or a merge makes a level-9 chip, and
// the nine-box draw once three keys are held. The reward windows themselves come later: until
// they exist opening one only logs the missing template, and neither its popup flag nor the board
// may be left waiting for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "core/controller/MainController.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/Messages.h"
#include "core/save/GameData.h"
#include "core/windows/UIManager.h"
#include "core/windows/WindowClasses.h"
#include "engine/base/Random.h"
#include "merge/MergeBoard.h"
#include "merge/UI_Game_Merge.h"
#include "support/ChipGameTest.h"
#include "support/StandInWindows.h"

namespace {

using standin::StandInWindows;

// A plus or delete prop on one cell.
struct PropUse {
  PropSelectStatus prop;
  ChipCell cell;
};

class MoveRewardsTest : public ChipGameTest {
 protected:
  MoveRewardsTest() : ChipGameTest("Organic", "en", 540, 960, {StandInWindows::TemplateRoot()}) {}

  static GameData& Data() { return *MainController::UserData(); }

  // A later game on a random board, by default past the new player's first moves.
  UI_Game_Merge& OpenLaterGame(int newPlayerSteps = 0) {
    Data().GuideStep = 5;
    Data().NewPlayerSteps = newPlayerSteps;
    return WaitForGame();
  }

  void Settle(UI_Game_Merge& window) {
    for (int i = 0; i < 600 && !window.IsAtRest(); ++i) game_.Frames(1);
    game_.Advance(1);  // the key's flight
  }

  static int64_t LogMark() { return StandInWindows::LogMark(); }
  // How often since `mark` the game tried to open `window`, which does not exist yet.
  static int MissingOpens(const std::string& window, int64_t mark) {
    const std::vector<std::string> missing = StandInWindows::MissingOpensSince(mark);
    return static_cast<int>(std::count(missing.begin(), missing.end(), window));
  }

  void CloseWheelIfShown() {
    if (!game_.IsActive("UI_Wheel")) return;
    UIManager::Instance().CloseWindow("UI_Wheel");
    game_.Advance(0.5);
  }

  // A swipe the rules play as a swap, with or without a merge; false when the board has none.
  bool SwipeSwapping(UI_Game_Merge& window, bool merging) {
    if (!SwipeFirstWanted(window, [merging](const MoveReport& report) {
          return report.merges.empty() != merging;
        }))
      return false;
    Settle(window);
    return true;
  }

  // Swipes upwards from the top row move nothing but count as moves of the board.
  void CountMovesOffTheBoard(int moves) {
    for (int move = 0; move < moves; ++move) ASSERT_TRUE(Swipe(0, 4, "up")["ok"]);
  }

  // Props that take three neighbouring chips of a row to level 8 one after the other, so that
  // the last one completes a level-9 merge and no merge happens before it. Plus and delete use
  // no random draw when they merge nothing, so the real board follows the trial exactly.
  static std::vector<PropUse> PlanLevelNineMerge(const MergeBoard& board) {
    for (int y = 0; y < ChipGrid::kVisibleRows; ++y)
      for (int x = 0; x + 2 < ChipGrid::kColumns; ++x) {
        std::vector<PropUse> uses;
        for (int i = 0; i < 3; ++i)
          for (int level = board.grid().Level({x + i, y}); level != 8;) {
            const bool up = level < 8;
            uses.push_back({up ? PropSelectStatus::Plus : PropSelectStatus::Delete, {x + i, y}});
            level += up ? 2 : -1;
          }
        if (MakesOnlyALastLevelNineMerge(board, uses)) return uses;
      }
    return {};
  }

  static bool MakesOnlyALastLevelNineMerge(MergeBoard trial, const std::vector<PropUse>& uses) {
    engine::Random draws(1);
    for (size_t i = 0; i < uses.size(); ++i) {
      const PropReport report = trial.UseProp(uses[i].prop, uses[i].cell, draws, true);
      const bool last = i + 1 == uses.size();
      if (!report.applied || report.merges.empty() != !last) return false;
      if (last && report.merges.front().newLevel != 9) return false;
    }
    return true;
  }

  // Plays every use but the last, which it leaves for the test.
  PropUse PrepareLevelNineMerge(UI_Game_Merge& window) {
    Data().PropPlus = 100;
    Data().PropDelete = 100;
    const std::vector<PropUse> uses = PlanLevelNineMerge(window.board());
    EXPECT_FALSE(uses.empty()) << "no row can be taken to a level-9 merge";
    if (uses.empty()) return {};
    for (size_t i = 0; i + 1 < uses.size(); ++i) {
      UseProp(window, uses[i]);
      Settle(window);
    }
    return uses.back();
  }

  static void UseProp(UI_Game_Merge& window, const PropUse& use) {
    const int chip = window.ChipShownAt(use.cell);
    if (use.prop == PropSelectStatus::Plus) {
      window.OnClickBtAdd();
      window.PlusChip(chip);
    } else {
      window.OnClickBtDelete();
      window.DeleteChip(chip);
    }
  }
};

TEST_F(MoveRewardsTest, TheTenthMoveOfABoardGrantsAKeyAtItsEnd) {
  UI_Game_Merge& window = OpenLaterGame();
  CountMovesOffTheBoard(9);
  ASSERT_TRUE(SwipeSwapping(window, false));
  EXPECT_EQ(Data().Key, 1);
  EXPECT_TRUE(game_.IsActive("UI_Game_Merge/Top/score/key/imgKey0/imgKeyS"));
  EXPECT_FALSE(game_.IsActive("UI_Game_Merge/Top/score/key/imgKey1/imgKeyS"));

  ASSERT_TRUE(SwipeSwapping(window, false));
  EXPECT_EQ(Data().Key, 1) << "the eleventh move earns none";
}

// The hammer's cascade ends like a move: it must not grant the key of the move before it again.
TEST_F(MoveRewardsTest, AHammerAfterTheTenthMoveGrantsNoSecondKey) {
  UI_Game_Merge& window = OpenLaterGame();
  Data().Hammer = 1;
  CountMovesOffTheBoard(9);
  ASSERT_TRUE(SwipeSwapping(window, false));
  ASSERT_EQ(Data().Key, 1);
  window.OnClickBtHammer();
  window.BomeChipFromContainer(window.ChipShownAt({2, 2}));
  Settle(window);
  ASSERT_EQ(Data().Hammer, 0) << "the hammer was used";
  EXPECT_EQ(Data().Key, 1);
}

// A new save starts with twelve new-player moves: the tenth move of its first board is one of
// them, the twentieth is not.
TEST_F(MoveRewardsTest, ANewPlayersFirstMovesEarnNoKey) {
  UI_Game_Merge& window = OpenLaterGame(12);
  CountMovesOffTheBoard(9);
  ASSERT_TRUE(SwipeSwapping(window, false));
  EXPECT_EQ(Data().Key, 0);
  CountMovesOffTheBoard(9);
  ASSERT_TRUE(SwipeSwapping(window, false));
  EXPECT_EQ(Data().Key, 1);
}

TEST_F(MoveRewardsTest, ANewBoardCountsItsMovesFromTheStart) {
  UI_Game_Merge& window = OpenLaterGame();
  CountMovesOffTheBoard(9);
  EventCenter::Send(RestartGameMsg{0});
  ASSERT_TRUE(SwipeSwapping(window, false));
  EXPECT_EQ(Data().Key, 0) << "the first move of the new board";
}

// With LastWheelGrade at 0 a lifetime score of 100000 earns nothing and 100001 the wheel; a score
// far ahead earns one wheel per move. The wheel is a stand-in, closed after each move, which
// clears its flag.
TEST_F(MoveRewardsTest, TheLifetimeScorePassingTheNextHundredThousandAsksForTheWheel) {
  WindowClasses::Register<standin::UI_Wheel>();
  struct Case {
    int allScore;
    int lastWheel;
    bool wheel;
    int lastWheelAfter;
  };
  const Case cases[] = {
      {100000, 0, false, 0},
      {100001, 0, true, 100000},
      {350000, 100000, true, 200000},
  };
  UI_Game_Merge& window = OpenLaterGame();
  for (const Case& c : cases) {
    Data().GameAllScore = c.allScore;
    Data().LastWheelGrade = c.lastWheel;
    const int wheels = StandInWindows::CountOpenings("UI_Wheel");
    ASSERT_TRUE(SwipeSwapping(window, false)) << c.allScore;
    EXPECT_EQ(StandInWindows::CountOpenings("UI_Wheel") - wheels, c.wheel ? 1 : 0) << c.allScore;
    EXPECT_EQ(Data().LastWheelGrade, c.lastWheelAfter) << c.allScore;
    CloseWheelIfShown();
    EXPECT_FALSE(MainController::GameWheelToShow) << c.allScore;
  }
}

// A merge making a level-9 chip asks for the wheel at once, unless a new player's first moves are
// still on or another reward window is up or pending. The wheel is a stand-in; once it is closed
// the cascade goes on.
TEST_F(MoveRewardsTest, ALevelNineMergeAsksForTheWheelUnlessGuarded) {
  WindowClasses::Register<standin::UI_Wheel>();
  struct Case {
    const char* name;
    bool gemRewardToShow;
    int newPlayerSteps;
    bool wheel;
  };
  const Case cases[] = {
      {"the gem reward is up", true, 0, false},
      {"a new player's first moves", false, 1, false},
      {"nothing in the way", false, 0, true},
  };
  UI_Game_Merge& window = OpenLaterGame();
  for (const Case& c : cases) {
    const PropUse last = PrepareLevelNineMerge(window);
    MainController::GemRewardToShow = c.gemRewardToShow;
    Data().NewPlayerSteps = c.newPlayerSteps;
    const int wheels = StandInWindows::CountOpenings("UI_Wheel");
    UseProp(window, last);
    game_.Advance(2);
    ASSERT_FALSE(window.lastProp().merges.empty()) << c.name;
    EXPECT_EQ(window.lastProp().merges.front().newLevel, 9) << c.name;
    EXPECT_EQ(StandInWindows::CountOpenings("UI_Wheel") - wheels, c.wheel ? 1 : 0) << c.name;
    CloseWheelIfShown();
    Settle(window);
    EXPECT_FALSE(MainController::GameWheelToShow) << c.name << ": no flag waits for a wheel";
    EXPECT_TRUE(window.IsAtRest()) << c.name << ": the cascade went on";
    EXPECT_TRUE(window.IsInputOpen()) << c.name;
  }
}

// Once the wheel exists it opens with the message 1, keeps its flag while it is up and holds the
// cascade until it closes.
TEST_F(MoveRewardsTest, AnOpenWheelHoldsTheCascadeAndItsFlagUntilItCloses) {
  WindowClasses::Register<standin::UI_Wheel>();
  UI_Game_Merge& window = OpenLaterGame();
  const PropUse last = PrepareLevelNineMerge(window);
  UseProp(window, last);
  game_.Advance(2);
  ASSERT_EQ(StandInWindows::CountOpenings("UI_Wheel"), 1);
  const std::any& msg = StandInWindows::Openings().back().msg;
  ASSERT_NE(std::any_cast<int>(&msg), nullptr);
  EXPECT_EQ(std::any_cast<int>(msg), 1);
  EXPECT_TRUE(MainController::GameWheelToShow);
  EXPECT_FALSE(window.IsAtRest()) << "the fall waits for the wheel";

  UIManager::Instance().CloseWindow("UI_Wheel");
  Settle(window);
  EXPECT_FALSE(MainController::GameWheelToShow);
  EXPECT_TRUE(window.IsAtRest());
}

// Three keys in the record: showing the game window opens the nine-box draw (a stand-in here) at
// once, unless the draw is already open.
TEST_F(MoveRewardsTest, ThreeKeysAtShowAskForTheDrawBoxUnlessItIsOpen) {
  WindowClasses::Register<standin::UI_DrawBox>();
  Data().Key = 3;
  UI_Game_Merge& window = OpenLaterGame();
  EXPECT_EQ(StandInWindows::CountOpenings("UI_DrawBox"), 1);
  EXPECT_TRUE(MainController::DrawBoxToShow);
  for (const char* slot : GameBars::kKeySlotPaths)
    EXPECT_TRUE(game_.IsActive(std::string("UI_Game_Merge/") + slot)) << slot;
  UIManager::Instance().CloseWindow("UI_DrawBox");
  game_.Advance(1);
  EXPECT_FALSE(MainController::DrawBoxToShow);
  ASSERT_TRUE(SwipeSwapping(window, false));
  EXPECT_TRUE(window.IsInputOpen()) << "nothing waits for the closed draw";

  game_.Restart();
  WindowClasses::Register<standin::UI_DrawBox>();
  MainController::IsInDrawBox = true;
  WaitForGame();
  ASSERT_EQ(Data().Key, 3);
  EXPECT_EQ(StandInWindows::CountOpenings("UI_DrawBox"), 0)
      << "not asked for while the draw is open";
}

// The third key's landing opens the draw; while it is up and flagged, another key message asks
// for no second one.
TEST_F(MoveRewardsTest, TheThirdKeyOpensTheDrawBoxOnce) {
  WindowClasses::Register<standin::UI_DrawBox>();
  Data().Key = 2;
  UI_Game_Merge& window = OpenLaterGame();
  ASSERT_EQ(StandInWindows::CountOpenings("UI_DrawBox"), 0);
  CountMovesOffTheBoard(9);
  ASSERT_TRUE(SwipeSwapping(window, false));
  ASSERT_EQ(Data().Key, 3);
  EXPECT_EQ(StandInWindows::CountOpenings("UI_DrawBox"), 1);
  EXPECT_TRUE(MainController::DrawBoxToShow);
  EventCenter::SendNew<KeyChangedMsg>();
  EXPECT_EQ(StandInWindows::CountOpenings("UI_DrawBox"), 1);
  UIManager::Instance().CloseWindow("UI_DrawBox");
  game_.Advance(1);
  EXPECT_FALSE(MainController::DrawBoxToShow);
}

}  // namespace
