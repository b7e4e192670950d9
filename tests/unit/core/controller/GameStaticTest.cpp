/*
 * Checks that state held in statics does not leak from one game to the next. GameStatic values are
 * set, SharedInstances::ResetAll() is called, and the initial values have to be back. The last
 * test does the same through two harness runs in a row, covering real game flags, the log level
 * and the window registry.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/controller/GameStatic.h"
#include "core/controller/MainController.h"
#include "core/controller/SharedInstances.h"
#include "core/runtime/LogUtil.h"
#include "core/windows/UIView.h"
#include "core/windows/WindowClasses.h"
#include "monetisation/GameSet.h"
#include "support/GameHarness.h"

namespace {

// The statics in these tests outlive the test body, so the reset here keeps their values from
// reaching the next test.
class GameStaticTest : public ::testing::Test {
 protected:
  void TearDown() override { SharedInstances::ResetAll(); }
};

TEST_F(GameStaticTest, AFreshGameFindsTheInitialValue) {
  static GameStatic<int> lives{5};
  static GameStatic<std::string> name;
  lives = 2;
  name->append("board");
  EXPECT_EQ(lives.value(), 2);
  EXPECT_EQ(name.value(), "board");
  SharedInstances::ResetAll();
  EXPECT_EQ(lives.value(), 5);
  EXPECT_EQ(name.value(), "");
  // The second round shows that one reset does not use up the static: a value set afterwards is
  // reset as well.
  lives = 3;
  SharedInstances::ResetAll();
  EXPECT_EQ(lives.value(), 5) << "it rejoins the reset list in every game";
}

// Writes its name into the journal when it goes.
struct Manager {
  // A reference, so the journal has to outlive the manager. The test empties both statics before
  // its local journal goes out of scope.
  std::vector<std::string>& journal;
  std::string name;
  ~Manager() { journal.push_back(name); }
};

// The order follows the assignments, not the declarations: second is filled first and therefore
// dropped last.
TEST_F(GameStaticTest, HeldInstancesAreDroppedNewestFirst) {
  std::vector<std::string> journal;
  static GameStatic<std::unique_ptr<Manager>> first;
  static GameStatic<std::unique_ptr<Manager>> second;
  second = std::unique_ptr<Manager>(new Manager{journal, "made first"});
  first = std::unique_ptr<Manager>(new Manager{journal, "made second"});
  EXPECT_TRUE(std::as_const(first).value());
  SharedInstances::ResetAll();
  EXPECT_EQ(journal, (std::vector<std::string>{"made second", "made first"}));
  EXPECT_FALSE(std::as_const(first).value());
  EXPECT_FALSE(std::as_const(second).value());
}

class UI_LeftOverTestWindow : public UIView {};

// The inner scope ends the first run completely before the second harness starts.
TEST(GameStaticHarnessTest, ValuesSetInOneRunAreBackToTheirDefaultsInTheNext) {
  {
    GameHarness game;
    game.Frames(1);
    MainController::IsInDrawBox = true;
    MainController::GemRewardToShow = true;
    MainController::ClearUpTimes = 7;
    LogUtil::LogLevel = 0;
    GameSet::mHasInGame = true;
    WindowClasses::Register<UI_LeftOverTestWindow>();
    ASSERT_NE(WindowClasses::Find("UI_LeftOverTestWindow"), nullptr);
  }
  GameHarness game;
  EXPECT_FALSE(MainController::IsInDrawBox);
  EXPECT_FALSE(MainController::GemRewardToShow);
  EXPECT_EQ(MainController::ClearUpTimes.value(), 0);
  EXPECT_EQ(LogUtil::LogLevel.value(), 31);
  EXPECT_FALSE(GameSet::mHasInGame);
  EXPECT_EQ(WindowClasses::Find("UI_LeftOverTestWindow"), nullptr);
  EXPECT_NE(WindowClasses::Find("UI_Loading"), nullptr) << "core registers its windows each start";
  EXPECT_NE(WindowClasses::Find("UI_Setting"), nullptr);
}

}  // namespace
