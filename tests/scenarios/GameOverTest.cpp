// The end of a run as a player meets it: the last life spent opens the game-over window with the
// run's score and winnings, and its new-game button (or the settings' restart) starts a new run on
// a new board.
#include <gtest/gtest.h>

#include <string>

#include "core/controller/MainController.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/Messages.h"
#include "core/save/GameData.h"
#include "core/save/SaveManager.h"
#include "core/text/MoneyFormat.h"
#include "core/windows/UIManager.h"
#include "engine/base/Random.h"
#include "merge/ChipItem.h"
#include "merge/GameController.h"
#include "merge/MergeBoard.h"
#include "merge/NewbieGuide.h"
#include "merge/UI_Game_Merge.h"
#include "sdk/SdkServices.h"
#include "support/ChipGameTest.h"

namespace {

using nlohmann::json;

constexpr const char* kGameOverShotDir = "gameover-shots";
constexpr const char* kWindow = "UI_GameOver";

struct Setting {
  const char* attribution;
  const char* language;
};

class GameOverTest : public ChipGameTest {
 protected:
  explicit GameOverTest(Setting setting = {"Organic", "en"})
      : ChipGameTest(setting.attribution, setting.language) {}

  // The first board played freely: the guided swipes are called off before they start (a frame
  // after the board), so the fixed layout's moves are the test's to make.
  UI_Game_Merge& OpenGame() {
    UI_Game_Merge& window = WaitForGame();
    MainController::UserData()->GuideStep = NewbieGuide::kDoneStep;
    return window;
  }

  void Settle(UI_Game_Merge& window) {
    for (int i = 0; i < 600 && !window.IsAtRest(); ++i) game_.Frames(1);
    game_.Advance(0.5);  // the pop-in of a window the move's end opened
  }

  // Swipes that the rules say swap two chips and merge nothing, until no life is left.
  void SpendEveryLife(UI_Game_Merge& window) {
    static constexpr const char* kDirs[] = {"right", "up"};
    static constexpr ChipCell kSteps[] = {{1, 0}, {0, 1}};
    for (int move = 0; move < 5 && !GameController::Instance().isFail; ++move) {
      bool swiped = false;
      for (int cell = 0; cell < 25 && !swiped; ++cell)
        for (int d = 0; d < 2 && !swiped; ++d) {
          MergeBoard trial = window.board();
          engine::Random draws(1);
          const MoveReport report =
              trial.SwapChips({cell % 5, cell / 5}, kSteps[d].x, kSteps[d].y, draws, true);
          if (!report.swapped || !report.merges.empty()) continue;
          ASSERT_TRUE(Swipe(cell % 5, cell / 5, kDirs[d])["ok"]);
          swiped = true;
        }
      ASSERT_TRUE(swiped) << "no swipe without a merge on this board";
      Settle(window);
    }
    ASSERT_TRUE(GameController::Instance().isFail);
  }

  static int Count(const std::string& event) {
    int n = 0;
    for (const auto& entry : SdkServices::Current().sentEvents().entries())
      n += entry.kind == ServiceEventLog::Kind::kStatistics && entry.name == event;
    return n;
  }
  static GameData& Data() { return *MainController::UserData(); }
  static bool WindowOpen() { return UIManager::Instance().IsLoaded(kWindow); }
  std::string Text(const std::string& part) {
    return game_.Text(std::string(kWindow) + "/" + part);
  }

  void Shot(const std::string& name) { ChipGameTest::Shot(kGameOverShotDir, name); }
};

// On the first board two level-1 chips swapped merge nothing: five such swipes end the run.
TEST_F(GameOverTest, FiveSwipesWithoutAMergeEndTheRunAndOpenTheWindow) {
  UI_Game_Merge& window = OpenGame();
  const int roundEnds = Count("round_end");
  for (int move = 1; move <= 5; ++move) {
    ASSERT_TRUE(Swipe(0, 0, "right")["ok"]) << move;
    Settle(window);
    EXPECT_EQ(WindowOpen(), move == 5) << move;
  }
  EXPECT_TRUE(GameController::Instance().isFail);
  EXPECT_EQ(Count("round_end"), roundEnds + 1);
  EXPECT_EQ(Text("base/textScore"), "0");
  EXPECT_EQ(Text("base/scoreT/gold/num"), "0");
  EXPECT_EQ(Text("base/textTips"), "Score") << "0 is no new best";
  EXPECT_EQ(Text("base/btnOpen/Text"), "New Game");
  EXPECT_FALSE(game_.IsActive("UI_GameOver/base/scoreT/cash")) << "pack A shows no cash";
  EXPECT_FALSE(Swipe(2, 0, "right")["ok"]) << "the ended run takes no move";
}

// A merging opening move, then swipes without merges until the run ends: the window shows what
// this run added since its start, and a score above the best is stored as the new best.
TEST_F(GameOverTest, TheWindowShowsTheRunsScoreAndGoldAndANewBest) {
  UI_Game_Merge& window = OpenGame();
  Data().GameBestScore = 1;
  const int goldBefore = SaveManager::Instance().GetBalance(RewardType::Gold);
  ASSERT_TRUE(Swipe(2, 0, "right")["ok"]);
  const MoveReport opening = window.lastMove();
  ASSERT_FALSE(opening.merges.empty());
  Settle(window);
  SpendEveryLife(window);
  ASSERT_TRUE(WindowOpen());
  const int gold = SaveManager::Instance().GetBalance(RewardType::Gold) - goldBefore;
  EXPECT_EQ(gold, 50 * static_cast<int>(opening.merges.size()));
  EXPECT_EQ(Text("base/textScore"), std::to_string(opening.points));
  EXPECT_EQ(Text("base/scoreT/gold/num"), std::to_string(gold));
  EXPECT_EQ(Text("base/textTips"), "New Best Score!");
  EXPECT_EQ(Data().GameBestScore, opening.points);
  Shot("gameover_en.png");
}

TEST_F(GameOverTest, NewGameStartsAFreshRunOnANewBoardAndCountsTheNextRunFromThere) {
  UI_Game_Merge& window = OpenGame();
  ASSERT_TRUE(Swipe(2, 0, "right")["ok"]);
  Settle(window);
  SpendEveryLife(window);
  Data().GuideStep = 5;  // past the guide: a new board is a random one
  const json ended = Board();
  const int allScore = Data().GameAllScore;
  const int gold = SaveManager::Instance().GetBalance(RewardType::Gold);
  const int roundStarts = Count("round_start");

  game_.Tap("UI_GameOver/base/btnOpen");
  game_.Advance(1);
  EXPECT_FALSE(WindowOpen()) << "the window is destroyed when it closes";
  EXPECT_FALSE(GameController::Instance().isFail);
  EXPECT_EQ(Count("round_start"), roundStarts + 1);
  json board = Board();
  EXPECT_EQ(board["life"], 5);
  EXPECT_EQ(board["score"], 0);
  EXPECT_TRUE(board["inputOpen"]);
  EXPECT_NE(board["levels"], ended["levels"]);
  EXPECT_EQ(game_.Text("UI_Game_Merge/Top/score/Image/num"), "0");
  EXPECT_EQ(Data().GameAllScore, allScore) << "the lifetime score is untouched";
  EXPECT_EQ(SaveManager::Instance().GetBalance(RewardType::Gold), gold);
  EXPECT_EQ(Data().oldScoreAllTemp, allScore);
  EXPECT_EQ(Data().oldGoldTemp, gold);
  EXPECT_TRUE(Data().GameIsCanContinue);
  for (int y = 0; y < ChipGrid::kRows; ++y)
    for (int x = 0; x < ChipGrid::kColumns; ++x) {
      ChipItem* view = window.ViewAt({x, y});
      ASSERT_NE(view, nullptr) << x << "," << y;
      EXPECT_EQ(view->level(), window.board().grid().Level({x, y})) << x << "," << y;
    }

  SpendEveryLife(window);
  ASSERT_TRUE(WindowOpen());
  EXPECT_EQ(Text("base/textScore"), std::to_string(Data().GameAllScore - allScore));
  EXPECT_EQ(Text("base/scoreT/gold/num"),
            std::to_string(SaveManager::Instance().GetBalance(RewardType::Gold) - gold));
}

// The settings' restart during a cascade: the board is rebuilt once the move has ended.
TEST_F(GameOverTest, ARestartDuringAMoveWaitsForTheBoardToComeToRest) {
  UI_Game_Merge& window = OpenGame();
  ASSERT_TRUE(Swipe(2, 0, "right")["ok"]);
  game_.Frames(10);
  ASSERT_FALSE(window.IsAtRest());
  const int roundStarts = Count("round_start");
  EventCenter::Send(RestartGameMsg{0});
  EXPECT_EQ(Count("round_start"), roundStarts) << "nothing is rebuilt mid-move";
  Settle(window);
  EXPECT_EQ(Count("round_start"), roundStarts + 1);
  EXPECT_EQ(Board()["life"], 5);
  EXPECT_EQ(Board()["score"], 0);
  EXPECT_EQ(Data().oldScoreAllTemp, Data().GameAllScore) << "the move's points stay in the old run";
  for (int y = 0; y < ChipGrid::kRows; ++y)
    for (int x = 0; x < ChipGrid::kColumns; ++x) {
      ChipItem* view = window.ViewAt({x, y});
      ASSERT_NE(view, nullptr) << x << "," << y;
      const engine::Vec2 at = view->transform().localPosition();
      EXPECT_NEAR(at.x, UI_Game_Merge::GetChipPos({x, y}).x, 0.01f) << x << "," << y;
      EXPECT_NEAR(at.y, UI_Game_Merge::GetChipPos({x, y}).y, 0.01f) << x << "," << y;
    }
}

TEST_F(GameOverTest, ARestartWithANonZeroParamOnlyLiftsTheEndedState) {
  UI_Game_Merge& window = OpenGame();
  SpendEveryLife(window);
  const json ended = Board();
  const int roundStarts = Count("round_start");
  EventCenter::Send(RestartGameMsg{1});
  EXPECT_FALSE(GameController::Instance().isFail);
  EXPECT_EQ(Board()["levels"], ended["levels"]);
  EXPECT_EQ(Board()["life"], 0);
  EXPECT_EQ(Count("round_start"), roundStarts);
}

class GameOverPackBTest : public GameOverTest {
 protected:
  GameOverPackBTest() : GameOverTest({"Non-organic", "ja"}) {}
};

TEST_F(GameOverPackBTest, PackBShowsTheCashTheRunWon) {
  UI_Game_Merge& window = OpenGame();
  ASSERT_TRUE(MainController::IsPackB());
  const int cashBefore = SaveManager::Instance().GetBalance(RewardType::Cash);
  ASSERT_TRUE(Swipe(2, 0, "right")["ok"]);
  PlayOutDecliningGemRewards(window);
  Settle(window);
  SaveManager::Instance().AddReward(RewardType::Cash, 1234);  // as a reward window would
  SpendEveryLife(window);
  ASSERT_TRUE(WindowOpen());
  EXPECT_TRUE(game_.IsActive("UI_GameOver/base/scoreT/cash"));
  const int cash = SaveManager::Instance().GetBalance(RewardType::Cash) - cashBefore;
  EXPECT_EQ(Text("base/scoreT/cash/num"), MoneyFormat::FormatCash(cash));
  EXPECT_EQ(Text("base/btnOpen/Text"), "ニューゲーム");
  Shot("gameover_ja_pack_b.png");
}

}  // namespace
