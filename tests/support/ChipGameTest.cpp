/*
 * Starts a whole chip game with a chosen attribution, language and screen size, and plays it the
 * way a driver client would. WaitForGame comes first and yields the window that the other steps
 * take. Moves and board reads go through the session, while candidate moves are tried on copies of
 * the window's board, so the search itself leaves the game untouched.
 */
#include "support/ChipGameTest.h"

#include <filesystem>
#include <utility>

#include "app/Driver.h"
#include "core/controller/MainController.h"
#include "core/windows/UIManager.h"
#include "engine/base/Random.h"
#include "merge/UI_Game_Merge.h"
#include "merge/UI_GemReward.h"
#include "support/ShotsFolder.h"

namespace {

GameOptions Options(const std::string& attribution, const std::string& language, int width,
                    int height, std::vector<std::filesystem::path> extraAssetRoots) {
  GameOptions options = GameHarness::Defaults();
  options.sdk.attribution.status = attribution;
  options.sdk.attribution.delaySeconds = 0.5;
  options.language = language;
  options.width = width;
  options.height = height;
  options.extra_asset_roots = std::move(extraAssetRoots);
  return options;
}

}  // namespace

ChipGameTest::ChipGameTest(const std::string& attribution, const std::string& language, int width,
                           int height, std::vector<std::filesystem::path> extraAssetRoots)
    : game_(Options(attribution, language, width, height, std::move(extraAssetRoots))) {}

UI_Game_Merge& ChipGameTest::WaitForGame() {
  // Bounded to 1200 frames, so a game that hangs in loading fails the expectation below instead of
  // blocking the run.
  for (int i = 0; i < 60 * 20 && !UIManager::Instance().IsLoaded("UI_Game_Merge"); ++i)
    game_.Frames(1);
  auto* window =
      dynamic_cast<UI_Game_Merge*>(UIManager::Instance().GetLoadedWindow("UI_Game_Merge"));
  EXPECT_NE(window, nullptr);
  return *window;
}

nlohmann::json ChipGameTest::Send(const nlohmann::json& command) {
  bool quit = false;
  // Built anew for each command, because a Driver kept across a restart would still refer to the
  // ended session.
  Driver driver(game_.session());
  return driver.Handle(command, quit);
}

nlohmann::json ChipGameTest::Swipe(int col, int row, const char* dir) {
  return Send({{"cmd", "swipe"}, {"col", col}, {"row", row}, {"dir", dir}});
}

nlohmann::json ChipGameTest::Board() {
  return game_.session().State()["board"];
}

bool ChipGameTest::SwipeFirstWanted(UI_Game_Merge& window,
                                    const std::function<bool(const MoveReport&)>& wanted) {
  // The two arrays go together by index. Right and up are enough: each neighbouring pair is then
  // met once, from its left or its lower chip.
  static constexpr const char* kDirs[] = {"right", "up"};
  static constexpr ChipCell kSteps[] = {{1, 0}, {0, 1}};
  for (int cell = 0; cell < ChipGrid::kColumns * ChipGrid::kVisibleRows; ++cell)
    for (int d = 0; d < 2; ++d) {
      MergeBoard trial = window.board();
      // The trial has its own generator, so it takes no draws from the one the running game uses.
      engine::Random draws(1);
      // Cells run along a row before moving to the next: with 5 columns, cell 7 would be column 2,
      // row 1.
      const int col = cell % ChipGrid::kColumns;
      const int row = cell / ChipGrid::kColumns;
      const MoveReport report = trial.SwapChips({col, row}, kSteps[d].x, kSteps[d].y, draws, true);
      if (report.swapped && wanted(report)) return Swipe(col, row, kDirs[d])["ok"].get<bool>();
    }
  return false;
}

void ChipGameTest::PlayOutDecliningGemRewards(UI_Game_Merge& window) {
  // Added up from the window's own constants, so the wait follows when the animation's timing is
  // changed.
  constexpr double kGemInTheBox = 2 * UI_GemReward::kGemFlySeconds + UI_GemReward::kBoxPopSeconds +
                                  UI_GemReward::kBoxSettleSeconds;
  // Stops after 1800 loop frames even when the board is still moving, so a caller that needs it at
  // rest should check.
  for (int i = 0; i < 60 * 30 && !window.IsAtRest(); ++i) {
    game_.Frames(1);
    if (!MainController::GemRewardToShow || !game_.IsActive("UI_GemReward")) continue;
    game_.Advance(kGemInTheBox);
    game_.Tap("UI_GemReward/Panel/BoxObj/BtNo");
  }
}

void ChipGameTest::Shot(const std::string& folder, const std::string& name) {
  if (auto dir = ShotsFolder(folder)) {
    EXPECT_TRUE(game_.session().Screenshot((*dir / name).string()));
  }
}
