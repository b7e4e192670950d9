// The chip game window as a player meets it: the loading screen hands over to the board, a swipe
// plays the move the rules decided (swap, merges, fall, refill) with the board input closed until
// the move has ended, and the run ends when no life is left.
#include <gtest/gtest.h>

#include <string>

#include "core/controller/MainController.h"
#include "core/save/GameData.h"
#include "core/save/SaveManager.h"
#include "core/windows/UIManager.h"
#include "core/windows/UI_Setting.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "merge/ChipItem.h"
#include "merge/ChipRuleTables.h"
#include "merge/GameController.h"
#include "merge/NewbieGuide.h"
#include "merge/UI_Game_Merge.h"
#include "support/ChipGameTest.h"

namespace {

using nlohmann::json;

constexpr const char* kWindowShotDir = "game-shots";

// The attribution decides which pack the game runs: the default gives pack A, and "Non-organic"
// gives pack B. It must be passed at construction.
class ChipGameWindowTest : public ChipGameTest {
 protected:
  explicit ChipGameWindowTest(const std::string& attribution = "Organic")
      : ChipGameTest(attribution) {}

  // The first board played freely: the guided swipes are called off before they start (a frame
  // after the board), so the fixed layout's moves are the test's to make.
  UI_Game_Merge& OpenGame() {
    // A test that restarts the game calls this again and works with the window it returns then.
    UI_Game_Merge& window = WaitForGame();
    MainController::UserData()->GuideStep = NewbieGuide::kDoneStep;
    return window;
  }

  static int Gold() { return SaveManager::Instance().GetBalance(RewardType::Gold); }

  // Every cell shows the chip the rules put there, at its level and position.
  static void ExpectViewsMatchTheRules(const UI_Game_Merge& window) {
    // A failed ASSERT in here leaves this helper but not the test that called it, so a caller that
    // must stop has to ask HasFailure itself.
    const ChipGrid& grid = window.board().grid();
    // Goes over kRows, not kVisibleRows, so the hidden rows need views in place too.
    for (int y = 0; y < ChipGrid::kRows; ++y)
      for (int x = 0; x < ChipGrid::kColumns; ++x) {
        ChipItem* view = window.ViewAt({x, y});
        ASSERT_NE(view, nullptr) << x << "," << y;
        EXPECT_EQ(view->Data, grid.ChipAt({x, y})) << x << "," << y;
        EXPECT_EQ(view->level(), grid.Level({x, y})) << x << "," << y;
        // Positions are compared at rest: a chip still shaking or falling would fail, so tests let
        // the time of the shake pass before calling this.
        const engine::Vec2 at = view->transform().localPosition();
        const engine::Vec2 cell = UI_Game_Merge::GetChipPos({x, y});
        EXPECT_NEAR(at.x, cell.x, 0.01f) << x << "," << y;
        EXPECT_NEAR(at.y, cell.y, 0.01f) << x << "," << y;
      }
  }

  void Shot(const std::string& name) { ChipGameTest::Shot(kWindowShotDir, name); }
};

class ChipGameWindowPackBTest : public ChipGameWindowTest {
 protected:
  ChipGameWindowPackBTest() : ChipGameWindowTest("Non-organic") {}
};

TEST_F(ChipGameWindowTest, TheLoadingScreenHandsOverToTheFirstBoardOfANewPlayer) {
  UI_Game_Merge& window = OpenGame();
  // The window lists are keyed by number as text: the game window stands under "0", while
  // CloseThePopups reads "50".
  EXPECT_EQ(game_.session().Windows()["windows"]["0"][0], "UI_Game_Merge");
  json board = Board();
  for (int y = 0; y < ChipGrid::kRows; ++y)
    for (int x = 0; x < ChipGrid::kColumns; ++x)
      EXPECT_EQ(board["levels"][y][x], kGuideLayout[y][x]) << x << "," << y;
  // The test of the run's end counts on these five lives.
  EXPECT_EQ(board["life"], 5);
  EXPECT_EQ(board["score"], 0);
  EXPECT_TRUE(board["atRest"]);
  EXPECT_TRUE(board["inputOpen"]);
  EXPECT_TRUE(board["propEnable"]);
  EXPECT_EQ(board["selectStatus"], "None");
  ExpectViewsMatchTheRules(window);
  EXPECT_EQ(window.nMaxLevel(), 6) << "the best chip of the visible rows";
  // The icon beside the score follows the best chip, so level 6 gives q_6.
  EXPECT_EQ(game_.session().NodeInfo("UI_Game_Merge/Top/score/Image/Image")["sprite"], "Game/q_6");
  EXPECT_FALSE(game_.IsActive("UI_Game_Merge/Top/Panel/Cash")) << "pack A shows no cash";
  EXPECT_FLOAT_EQ(window.gameObject().Find("center")->transform().localPosition().y,
                  UI_Game_Merge::kCenterYPackA);
  Shot("game_rest_pack_a.png");
}

TEST_F(ChipGameWindowTest, ALaterGameStartsOnARandomBoardWithAnOpeningMerge) {
  OpenGame();
  // Written before the restart, so the next start finds a player past the first board and does not
  // deal the guide layout.
  MainController::UserData()->GuideStep = 5;
  game_.Restart();
  UI_Game_Merge& window = OpenGame();
  const ChipGrid& grid = window.board().grid();
  EXPECT_TRUE(grid.IsAtRest());
  // Turns false at the first cell that differs, so one different chip is enough to tell the board
  // from the guide layout.
  bool guideLayout = true;
  int levelOnes = 0;
  for (int y = 0; y < ChipGrid::kRows; ++y)
    for (int x = 0; x < ChipGrid::kColumns; ++x) {
      guideLayout = guideLayout && grid.Level({x, y}) == kGuideLayout[y][x];
      // Adds 1 for a visible level-1 chip and 0 otherwise; the hidden rows are compared with the
      // layout but not counted here.
      levelOnes += y < ChipGrid::kVisibleRows && grid.Level({x, y}) == 1;
    }
  EXPECT_FALSE(guideLayout);
  EXPECT_GE(levelOnes, 3) << "at least one planted near match of level 1";
  ExpectViewsMatchTheRules(window);
}

// Levels given to one chip view in turn; the view follows them as the chip rules say.
TEST_F(ChipGameWindowTest, AChipViewShowsItsLevelAndAnimatesLevelTen) {
  UI_Game_Merge& window = OpenGame();
  ChipItem& chip = *window.ViewAt({0, 0});
  // A missing node, image or sprite gives an empty string, so the test reports a wrong name
  // instead of crashing.
  auto sprite = [&](const char* part) {
    engine::GameObject* node = chip.gameObject().Find(part);
    auto* image = node ? node->GetComponent<engine::Image>() : nullptr;
    return image && image->sprite() ? image->sprite()->FullName() : std::string();
  };
  // Has to be false first, or the check after level 7 would prove nothing. The best visible chip
  // of this board is level 6.
  EXPECT_FALSE(MainController::UserData()->ShowIV);
  chip.SetLevel(7, false);
  EXPECT_EQ(sprite("Icon"), "Game/q_7");
  EXPECT_TRUE(MainController::UserData()->ShowIV) << "a level-7 chip allows interstitials";
  chip.SetLevel(10, false);
  EXPECT_TRUE(chip.gameObject().Find("ImgYuan")->activeSelf());
  // Stops between two steps of the animation, so small timing differences cannot change the frame.
  // Three steps have passed by 0.35 s, which gives frame 3.
  game_.Advance(0.35);
  EXPECT_EQ(sprite("ImgYuan"), "Game/yuan_3") << "a frame every 0.1 s";
  // 1.65 s in total makes sixteen steps, and 16 - 15 brings the first frame back.
  game_.Advance(1.3);
  EXPECT_EQ(sprite("ImgYuan"), "Game/yuan_1") << "after the fifteenth frame, the first again";
  chip.SetLevel(3, false);
  EXPECT_FALSE(chip.gameObject().Find("ImgYuan")->activeSelf());
  EXPECT_TRUE(MainController::UserData()->ShowIV) << "it stays set";
  chip.SetLevel(ChipGrid::kCashChip, false);
  EXPECT_TRUE(chip.gameObject().Find("Cash")->activeSelf());
  // An ordinary level given to a cash chip is ignored, so this call must leave the view unchanged.
  chip.SetLevel(4, false);
  EXPECT_EQ(chip.level(), ChipGrid::kCashChip) << "a cash chip keeps its kind";
}

TEST_F(ChipGameWindowTest, AMergingSwipePlaysTheRulesMoveWithTheInputClosedUntilItEnds) {
  UI_Game_Merge& window = OpenGame();
  const int goldBefore = Gold();
  ASSERT_TRUE(Swipe(2, 0, "right")["ok"]);

  // The report is complete as soon as the swipe is accepted: merges, points and the life after the
  // move are known while the views have yet to play them.
  const MoveReport& move = window.lastMove();
  ASSERT_TRUE(move.swapped);
  ASSERT_FALSE(move.merges.empty()) << "the three level-1 chips of the bottom row merge";
  EXPECT_FALSE(window.IsAtRest());
  EXPECT_FALSE(Board()["inputOpen"]);
  EXPECT_FALSE(Board()["propEnable"]);
  EXPECT_EQ(Board()["life"], 4) << "the move has spent its life, no merge has given it back";

  game_.Frames(10);
  Shot("game_mid_cascade.png");
  // Taken in the middle of the animation and compared again at the end. They match because the
  // rules settle the whole move at the swipe and the views only catch up.
  const json levelsDuringMove = Board()["levels"];
  // Swipes by screen position, because the driver's own swipe would wait for the cascade to end
  // and never meet the closed input.
  game_.session().Swipe({130, 1250}, {330, 1250});
  EXPECT_EQ(window.lastMove().from, move.from) << "no second move while the first plays";

  game_.Advance(3);
  EXPECT_TRUE(window.IsAtRest());
  json board = Board();
  EXPECT_TRUE(board["inputOpen"]);
  EXPECT_TRUE(board["propEnable"]);
  EXPECT_EQ(board["levels"], levelsDuringMove);
  EXPECT_EQ(board["score"], move.points);
  EXPECT_EQ(board["life"], move.lifeAfter);
  EXPECT_EQ(MainController::UserData()->GameAllScore, move.points);
  // The balance is compared as a difference, so the gold the player started with does not matter.
  // Two merges would have to add 100.
  EXPECT_EQ(Gold() - goldBefore, 50 * static_cast<int>(move.merges.size()))
      << "pack A pays 50 gold per merge";
  EXPECT_EQ(MainController::UserData()->ClearUpTimes, static_cast<int>(move.merges.size()));
  // Only one move is counted although a second swipe was made while the first played.
  EXPECT_EQ(MainController::UserData()->MoveStep, 1);
  EXPECT_EQ(game_.Text("UI_Game_Merge/Top/score/Image/num"), std::to_string(move.points));
  ExpectViewsMatchTheRules(window);
}

TEST_F(ChipGameWindowTest, APopupOpenedDuringTheMoveHoldsTheFallUntilItCloses) {
  UI_Game_Merge& window = OpenGame();
  ASSERT_TRUE(Swipe(2, 0, "right")["ok"]);
  // Opened straight after the swipe, while the move is still playing.
  ASSERT_NE(MainController::OpenWindow<UI_Setting>(), nullptr);
  // Three seconds are enough for the same swipe to finish in the test above, so a board not at
  // rest here is being held by the popup.
  game_.Advance(3);
  EXPECT_FALSE(window.IsAtRest()) << "the merge waits for the popup before its fall";
  EXPECT_FALSE(window.IsInputOpen());
  UIManager::Instance().CloseWindow("UI_Setting");
  game_.Advance(3);
  EXPECT_TRUE(window.IsAtRest());
  EXPECT_TRUE(window.IsInputOpen());
  // Gives the views a moment to settle before their positions are compared.
  game_.Advance(0.25);
  ExpectViewsMatchTheRules(window);
}

// Two level-1 chips swapped: no merge, so the failure shake runs when the move ends.
TEST_F(ChipGameWindowTest, AQuickSwipeDuringTheFailureShakeLeavesEveryChipOnItsCell) {
  UI_Game_Merge& window = OpenGame();
  ASSERT_TRUE(Swipe(0, 0, "right")["ok"]);
  // Stops at the first frame at rest, when the shake has only begun. The limit of 600 frames turns
  // a move that never ends into a failure instead of a hang.
  for (int i = 0; i < 600 && !window.IsAtRest(); ++i) game_.Frames(1);
  game_.session().Swipe({130, 1250}, {330, 1250}, 1);  // cell (0, 0) to the right, at once
  // Shows that the swipe was taken as a move; otherwise the test would pass without disturbing the
  // shake.
  ASSERT_FALSE(window.IsAtRest());
  // Long enough for the second move and its own shake to run out, so any offset left on a chip
  // would be a lasting one.
  game_.Advance(1);
  ExpectViewsMatchTheRules(window);
}

TEST_F(ChipGameWindowTest, ASwipeOffTheBoardMovesNothingButLocksThePropsUntilAMoveEnds) {
  UI_Game_Merge& window = OpenGame();
  const json before = Board();
  // Row 4 is the top visible row, so "up" points into the hidden rows. The driver still answers
  // ok, since that says the swipe was made and not that a chip moved.
  ASSERT_TRUE(Swipe(0, 4, "up")["ok"]);
  json board = Board();
  EXPECT_EQ(board["levels"], before["levels"]);
  EXPECT_EQ(board["life"], 5);
  EXPECT_TRUE(board["atRest"]);
  EXPECT_TRUE(board["inputOpen"]);
  // The props have a lock of their own: they stay closed here while the board is at rest and takes
  // swipes.
  EXPECT_FALSE(board["propEnable"]);
  EXPECT_EQ(MainController::UserData()->NewPlayerSteps, 11);

  // A swap of two level-1 chips is a real move although it merges nothing, and its end opens the
  // props again.
  ASSERT_TRUE(Swipe(0, 0, "right")["ok"]);
  game_.Advance(1);
  EXPECT_TRUE(Board()["propEnable"]) << "the next real move's end unlocks them";
  ExpectViewsMatchTheRules(window);
}

// Two level-1 chips swapped change nothing and merge nothing: each such move costs a life.
TEST_F(ChipGameWindowTest, TheRunEndsWhenAMoveLeavesNoLife) {
  UI_Game_Merge& window = OpenGame();
  // The same two chips are swapped back and forth, so the board offers the same fruitless move
  // five times and life goes 4, 3, 2, 1, 0.
  for (int move = 1; move <= 5; ++move) {
    // The next swipe comes while the failure shake of the last one still runs.
    ASSERT_TRUE(Swipe(0, 0, "right")["ok"]) << move;
    for (int i = 0; i < 600 && !window.IsAtRest(); ++i) game_.Frames(1);
    EXPECT_EQ(Board()["life"], 5 - move);
    // Checked after every move, so a run that ended too early would be caught as well as one that
    // went on.
    EXPECT_EQ(GameController::Instance().isFail, move == 5) << move;
  }
  // Nothing merged in this run, so the best chip is still the level 6 of the starting layout.
  EXPECT_EQ(MainController::UserData()->GameCurMergeMaxNum, 6);
  const json ended = Board();
  json refused = Swipe(2, 0, "right");
  EXPECT_FALSE(refused["ok"]);
  EXPECT_NE(refused["error"].get<std::string>().find("ended"), std::string::npos) << refused;
  // The driver has just refused, so this swipe goes by screen position to show that the window
  // itself takes no move either.
  game_.session().Swipe({540, 1250}, {740, 1250});
  game_.Advance(1);
  EXPECT_EQ(Board()["levels"], ended["levels"]) << "an ended run takes no move";
  EXPECT_EQ(Board()["life"], 0);
  EXPECT_FALSE(MainController::GameWheelToShow.value());
  game_.Advance(0.25);
  ExpectViewsMatchTheRules(window);
}

TEST_F(ChipGameWindowTest, TheComboBannerPraisesMovesOfTwoMergesOrMoreHalfASecondAfterTheirEnd) {
  OpenGame();
  const std::string banner = "UI_Game_Merge/center/ItemBlock/textGood";
  GameController& controller = GameController::Instance();
  struct Case {
    int merges;
    const char* text;
  };
  // The cases sit on both sides of the limits: one merge shows nothing, two is "GOOD!", three to
  // five is "GREAT!", and six or more is "WONDERFUL!". A null text means no banner.
  for (Case c : {Case{1, nullptr}, Case{2, "GOOD!"}, Case{3, "GREAT!"}, Case{5, "GREAT!"},
                 Case{6, "WONDERFUL!"}, Case{9, "WONDERFUL!"}}) {
    controller.ShowCombo(c.merges);
    // The checks at 0.4 s and 0.6 s lie on either side of the half-second wait.
    game_.Advance(0.4);
    EXPECT_FALSE(game_.session().FindNode(banner)) << c.merges << ": not before 0.5 s";
    game_.Advance(0.2);
    if (c.text)
      EXPECT_EQ(game_.Text(banner), c.text) << c.merges;
    else
      EXPECT_FALSE(game_.session().FindNode(banner)) << c.merges;
    if (c.merges == 6) Shot("game_combo_banner.png");
    // This brings the time to 1.7 s, past the banner's end at 1.5 s, so the next case starts
    // without one.
    game_.Advance(1.1);
    EXPECT_FALSE(game_.session().FindNode(banner)) << c.merges << ": gone after a second";
  }
  // The first banner would be due at 0.5 s. The second call at 0.3 s moves that to 0.8 s, so
  // nothing shows at 0.6 s and the second text shows at 0.9 s.
  controller.ShowCombo(2);
  game_.Advance(0.3);
  controller.ShowCombo(6);
  game_.Advance(0.3);
  EXPECT_FALSE(game_.session().FindNode(banner)) << "the later banner starts its own wait";
  game_.Advance(0.3);
  EXPECT_EQ(game_.Text(banner), "WONDERFUL!");
}

// A swipe that the rules say merges, when the board offers one; else any swipe.
struct CellSwipe {
  int col;
  int row;
  // An index from 0 to 3 for left, right, up, down. The steps in PickSwipe and the names in kDirs
  // must keep this same order, or the swipe played would not be the one tried out.
  int dir;
};
CellSwipe PickSwipe(const MergeBoard& board, engine::Random& random) {
  static constexpr ChipCell kSteps[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
  // The fallback is drawn before the search. The ranges must leave out their upper end, since 0 to
  // 4 indexes just four steps.
  CellSwipe any{random.Range(0, 5), random.Range(0, 5), random.Range(0, 4)};
  // Forty random tries, not a full search, so a board that does have a merging swipe can still end
  // up with the fallback.
  for (int tries = 0; tries < 40; ++tries) {
    CellSwipe s{random.Range(0, 5), random.Range(0, 5), random.Range(0, 4)};
    // The swap is tried on a copy, so the game's board stays as it is.
    MergeBoard trial = board;
    // The trial draws its new chips from a generator of its own, so trying a swipe uses up nothing
    // from the sequence that picks the swipes.
    engine::Random draws(static_cast<uint64_t>(tries));
    if (!trial.SwapChips({s.col, s.row}, kSteps[s.dir].x, kSteps[s.dir].y, draws, true)
             .merges.empty())
      return s;
  }
  return any;
}

void CloseThePopups(GameHarness& game) {
  // The names are copied before the first window closes, so closing cannot disturb the loop. With
  // no popup list the default is an empty array and nothing happens.
  const json popups = game.session().State()["windows"].value("50", json::array());
  for (const json& name : popups) UIManager::Instance().CloseWindow(name.get<std::string>());
}

// Swipes (merging ones where the board has them) until the run ends: after every move the views
// stand where the rules put the chips, the score is the sum of the moves' points and the bar shows
// the rules' life.
TEST_F(ChipGameWindowTest, EveryMoveOfARunEndsWithTheViewsOnTheRulesBoard) {
  OpenGame();
  // Both values are set before the restarts below, so the two runs begin as later games and not
  // with the guide.
  MainController::UserData()->GuideStep = 5;
  MainController::UserData()->NewPlayerSteps = 0;
  static const char* kDirs[] = {"left", "right", "up", "down"};
  for (uint64_t seed : {3u, 17u}) {
    SCOPED_TRACE(seed);
    game_.Restart();
    UI_Game_Merge& window = OpenGame();
    // The seed fixes the choice of swipes, and the trace above names it when a check fails.
    engine::Random random(seed);
    int points = 0;
    int moves = 0;
    // The limit of 200 moves keeps a lucky run, whose merges go on giving lives back, from lasting
    // without end.
    for (; moves < 200 && !GameController::Instance().isFail; ++moves) {
      const CellSwipe s = PickSwipe(window.board(), random);
      ASSERT_TRUE(Swipe(s.col, s.row, kDirs[s.dir])["ok"]);
      points += window.lastMove().points;
      // The third key opens the nine-box draw, which holds the move's end until it closes; so
      // does the wheel of a level-9 merge, and the wheel of a score step opens at the move's end.
      for (int i = 0; i < 600 && !window.IsAtRest(); ++i) {
        // The two windows are closed inside the wait, frame by frame: the move cannot end while
        // they are open, so closing them afterwards would be too late.
        game_.Frames(1);
        if (game_.IsActive("UI_DrawBox")) UIManager::Instance().CloseWindow("UI_DrawBox");
        if (game_.IsActive("UI_Wheel")) UIManager::Instance().CloseWindow("UI_Wheel");
      }
      ASSERT_TRUE(window.IsAtRest());
      // The rewards of the move's end (wheel, gift boxes and their claims) would take the next
      // swipe.
      CloseThePopups(game_);
      game_.Advance(0.25);  // the failure shake
      ExpectViewsMatchTheRules(window);
      // Stops at the first bad board; later moves would only repeat the same failures.
      if (HasFailure()) return;
      // Compares the life the window shows with the one the rules hold; they may differ while a
      // move plays but not after it.
      EXPECT_EQ(window.nCurLife(), window.board().life());
      // The score belongs to the current run, which is why points starts from 0 again for each
      // seed.
      EXPECT_EQ(MainController::UserData()->GameCurScore, points);
    }
  }
}

TEST_F(ChipGameWindowTest, TheDriverSwipeRefusesWhatItCannotPlay) {
  // Sent before OpenGame, while the game window is not there yet.
  json early = Swipe(2, 0, "right");
  EXPECT_FALSE(early["ok"]);
  EXPECT_NE(early["error"].get<std::string>().find("not open"), std::string::npos) << early;
  OpenGame();
  // Columns run from 0 to 4, so 5 is the first one off the board.
  EXPECT_FALSE(Swipe(5, 0, "right")["ok"]);
  EXPECT_FALSE(Swipe(0, 5, "right")["ok"]) << "hidden rows take no swipe";
  EXPECT_FALSE(Swipe(0, 0, "sideways")["ok"]);
  // Sent as a raw command to give a fractional column, which must be refused and not cut down to
  // 1.
  EXPECT_FALSE(Send({{"cmd", "swipe"}, {"col", 1.5}, {"row", 0}, {"dir", "up"}})["ok"]);

  ASSERT_TRUE(Swipe(2, 0, "right")["ok"]);
  EXPECT_FALSE(Board()["atRest"]);
  ASSERT_TRUE(Swipe(0, 0, "right")["ok"]) << "waits for the cascade to end";
  // Two moves are counted: both accepted swipes were played, and none of the refused ones left a
  // trace.
  EXPECT_EQ(MainController::UserData()->MoveStep, 2);
}

TEST_F(ChipGameWindowPackBTest, PackBShowsTheCashBalanceAndRaisesTheBoard) {
  UI_Game_Merge& window = OpenGame();
  // Fatal, since the checks below mean nothing if the attribution did not lead to pack B.
  ASSERT_TRUE(MainController::IsPackB());
  EXPECT_TRUE(game_.IsActive("UI_Game_Merge/Top/Panel/Cash"));
  EXPECT_TRUE(game_.IsActive("UI_Game_Merge/Top/Panel/Amazon"));
  EXPECT_FLOAT_EQ(window.gameObject().Find("center")->transform().localPosition().y,
                  UI_Game_Merge::kCenterYPackB);
  Shot("game_rest_pack_b.png");
  const int goldBefore = Gold();
  const int cashBefore = SaveManager::Instance().GetBalance(RewardType::Cash);
  ASSERT_TRUE(Swipe(2, 0, "right")["ok"]);
  // Plays the move to its end and turns the gem rewards down, because accepting one would change
  // the balances that are counted below.
  PlayOutDecliningGemRewards(window);  // a declined gem reward pays nothing
  const int merges = static_cast<int>(window.lastMove().merges.size());
  // Turns the gains back into numbers of merges. With three merges, two paid in gold and one in
  // cash, 100 / 50 + 5 / 5 = 3.
  const int goldPays = (Gold() - goldBefore) / 50;
  const int cashPays = (SaveManager::Instance().GetBalance(RewardType::Cash) - cashBefore) / 5;
  EXPECT_EQ(goldPays + cashPays, merges) << "every merge pays 50 gold or 5 cash";
}

}  // namespace
