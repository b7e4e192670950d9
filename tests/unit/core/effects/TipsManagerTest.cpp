/*
 * Shows short tips in the running game and follows them from pop-in through rise and fade back to
 * the idle pool. What is on screen is read from the tip canvas: its active children are the shown
 * tips, and the first child of each holds the text. The phases are stepped with the manager's own
 * constants where it has them, so the tests follow if those times change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/controller/MainController.h"
#include "core/effects/TipsManager.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "support/GameHarness.h"

namespace {

class TipsManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { tips.InitTips(); }

  // The texts of the tips on screen, bottom first.
  std::vector<std::string> ShownTexts() {
    std::vector<std::string> texts;
    for (const auto& tip : tips.canvas()->children())
      if (tip->activeSelf())
        texts.push_back(tip->GetChild(0)->GetComponent<engine::Text>()->text());
    return texts;
  }
  engine::GameObject* Tip(size_t i) { return tips.canvas()->GetChild(i); }

  GameHarness game;
  TipsManager& tips = TipsManager::Instance();
};

TEST_F(TipsManagerTest, StartsWithOneHiddenIdleTipOnItsOwnCanvas) {
  ASSERT_NE(tips.canvas(), nullptr);
  EXPECT_EQ(tips.canvas()->name(), TipsManager::kObjectName);
  EXPECT_EQ(tips.canvas()->parent(), nullptr);
  EXPECT_EQ(tips.idleCount(), 1u);
  EXPECT_TRUE(ShownTexts().empty());
  // SetUp has already called this once, so a second canvas would show up among the scene's roots.
  tips.InitTips();
  int canvases = 0;
  for (const auto& root : game.session().engine().scene().roots())
    canvases += root->name() == TipsManager::kObjectName;
  EXPECT_EQ(canvases, 1) << "built once";
}

TEST_F(TipsManagerTest, ATipPopsInRisesFadesAndReturnsToThePool) {
  MainController::ShowTip("hello", 5);
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{"hello"});
  engine::RectTransform& rect = Tip(0)->transform();
  EXPECT_FLOAT_EQ(rect.localPosition().y, TipsManager::kShowY);
  // The tip starts flat and reaches full size within 0.1 s.
  EXPECT_FLOAT_EQ(rect.localScale().y, 0);
  game.Advance(0.1);
  EXPECT_FLOAT_EQ(rect.localScale().y, 1);
  game.Advance(TipsManager::kRiseDelay + TipsManager::kRiseWait + TipsManager::kRiseSeconds);
  EXPECT_NEAR(rect.localPosition().y, TipsManager::kRiseY, 1);
  EXPECT_FLOAT_EQ(Tip(0)->GetComponent<engine::CanvasGroup>()->alpha(), 1);
  game.Advance(TipsManager::kFadeWait + TipsManager::kFadeSeconds);
  EXPECT_TRUE(ShownTexts().empty());
  EXPECT_EQ(tips.idleCount(), 1u);
}

TEST_F(TipsManagerTest, TipsWithinTheRiseDelayReplaceEachOtherLaterOnesStack) {
  MainController::ShowTip("one");
  game.Advance(0.1);
  MainController::ShowTip("two");
  game.Advance(0.1);
  MainController::ShowTip("three");
  // The tips came at 0, 0.1 and 0.2 s, each while the one before was still waiting to rise, so
  // each took over its place.
  EXPECT_EQ(ShownTexts(), std::vector<std::string>{"three"});
  game.Advance(0.3);
  // 0.3 s after "three" the rise delay is over, so this one gets a tip of its own.
  MainController::ShowTip("four");
  EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"three", "four"}));
  EXPECT_EQ(tips.canvas()->childCount(), 2u) << "a copy of the tip was made for the second toast";
  game.Advance(5);
  EXPECT_TRUE(ShownTexts().empty());
  EXPECT_EQ(tips.idleCount(), 2u);
  MainController::ShowTip("five");
  EXPECT_EQ(tips.canvas()->childCount(), 2u) << "idle tips are reused";
}

}  // namespace
