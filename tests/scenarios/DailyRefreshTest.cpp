// The day changes while the game runs: the daily refresh runs within a frame, once.
#include <gtest/gtest.h>

#include "core/controller/MainController.h"
#include "core/save/SaveManager.h"
#include "support/GameHarness.h"

namespace {

TEST(DailyRefreshTest, RunsOnceAcrossMidnight) {
  GameOptions options = GameHarness::Defaults();
  options.now = engine::DateTime::FromFields(2027, 1, 1, 23, 59, 58);
  GameHarness game(options);
  game.Frames(1);
  ASSERT_NE(MainController::UserData(), nullptr);
  int login_day = MainController::UserData()->LoginDay;
  game.Advance(1.5);
  EXPECT_EQ(MainController::UserData()->LoginDay, login_day);
  game.Advance(0.6);
  EXPECT_EQ(MainController::UserData()->LoginDay, login_day + 1) << "refreshed after midnight";
  game.Advance(5);
  EXPECT_EQ(MainController::UserData()->LoginDay, login_day + 1) << "only once";
}

}  // namespace
