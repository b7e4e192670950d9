/*
 * Tests the waiting mask shown while an ad loads: its layer, its spinner, its growing text and its
 * closing by itself after three seconds. The fixture opens the window in a running test game, and
 * the tests move the game clock by frames or seconds and read the sprite and text from the scene.
 */
#include <string>

#include "core/runtime/TimerManager.h"
#include "monetisation/UI_ADMask.h"
#include "unit/monetisation/AdTestGame.h"

namespace {

// Keeps the opened window for each test. The game must be started before a window can be opened.
class AdMaskWindowTest : public AdTestGame {
 protected:
  void SetUp() override {
    Start();
    mask = MainController::OpenWindow<UI_ADMask>();
    ASSERT_NE(mask, nullptr);
  }
  std::string Sprite() {
    return game().session().NodeInfo("UI_ADMask/Image").value("sprite", std::string());
  }
  // Builds the expected text from the localised tip, so the tests do not depend on its wording.
  std::string Loading(const std::string& dots) {
    return MainController::GetText(LanguageEnum::ad_loading_tip) + dots;
  }

  UI_ADMask* mask = nullptr;
};

TEST_F(AdMaskWindowTest, SitsOnTheLoadingLayerAboveEverything) {
  EXPECT_EQ(mask->Layer(), UILayer::LoadingLayer);
  EXPECT_EQ(mask->gameObject().parent()->name(), LayerName(UILayer::LoadingLayer) + "Parent");
}

// Frames of 1/60 s: the n-th step is due at n * 0.04 s.
TEST_F(AdMaskWindowTest, SpinnerStepsEveryFourHundredthsOfASecondAndWrapsAround) {
  EXPECT_EQ(Sprite(), "AdMask/loading_icon1");
  game().Frames(2);  // 0.033 s
  EXPECT_EQ(mask->frame(), 1);
  game().Frames(1);  // 0.05 s
  EXPECT_EQ(mask->frame(), 2);
  EXPECT_EQ(Sprite(), "AdMask/loading_icon2");
  // With 34 frames in all, 14 steps are due, and frame 1 plus 14 is 15.
  game().Frames(31);  // 0.567 s: 14 steps
  EXPECT_EQ(mask->frame(), 15);
  game().Frames(2);  // 0.6 s
  EXPECT_EQ(mask->frame(), 1) << "after frame 15 comes frame 1";
}

TEST_F(AdMaskWindowTest, TextGainsADotEachSecondAndTheWindowClosesAfterThree) {
  EXPECT_EQ(game().Text("UI_ADMask/Text"), Loading("."));
  game().Advance(1.01);
  EXPECT_EQ(game().Text("UI_ADMask/Text"), Loading(".."));
  game().Advance(1);
  EXPECT_EQ(game().Text("UI_ADMask/Text"), Loading("..."));
  // The clock is now at 2.96 s, just short of closing, and the next 0.1 s takes it past 3 s.
  game().Advance(0.95);
  EXPECT_TRUE(game().IsActive("UI_ADMask"));
  game().Advance(0.1);
  EXPECT_FALSE(game().IsActive("UI_ADMask"));
  EXPECT_FALSE(TimerManager::Instance().HasTimer(mask)) << "its timers went with it";
  // Further frames show that no timer is registered again after the window has closed.
  game().Frames(2);
  EXPECT_FALSE(TimerManager::Instance().HasTimer(mask));
}

TEST_F(AdMaskWindowTest, ShowingAgainStartsOver) {
  game().Advance(2.5);
  MainController::CloseWindow<UI_ADMask>();
  game().Frames(1);
  MainController::OpenWindow<UI_ADMask>();
  EXPECT_EQ(game().Text("UI_ADMask/Text"), Loading("."));
  EXPECT_EQ(mask->frame(), 1);
  // Only 0.5 s was left of the first showing, so a timer surviving from it would have closed the
  // window by now.
  game().Advance(2.5);
  EXPECT_TRUE(game().IsActive("UI_ADMask"));
}

}  // namespace
