/*
 * Shows notices through the running game and steps the clock to watch the banner slide down, wait
 * and slide back. ShowDown is the common start: it leaves the banner fully down with a click
 * action that only counts, so a test can tell a notice that was tapped from one that timed out or
 * was swiped away. The tests read showing() first and look at the banner's resting state only
 * after the slide up has had time to end.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/effects/NoticeManager.h"
#include "engine/platform/InputEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "support/GameHarness.h"

namespace {

class NoticeManagerTest : public ::testing::Test {
 protected:
  engine::GameObject& Banner() { return *notices.banner(); }
  float BannerY() { return Banner().transform().anchoredPosition().y; }
  std::string BannerText() {
    return Banner().Find("Content")->GetComponent<engine::Text>()->text();
  }
  // Shows a notice and waits until it is down.
  void ShowDown(const std::string& text, float duration) {
    notices.ShowNotice(
        text, [this] { ++clicks; }, duration);
    game.Advance(NoticeManager::kSlideInSeconds + 0.05);
    // A failure here ends only this helper; the calling test goes on.
    ASSERT_TRUE(notices.showing());
  }

  GameHarness game;
  NoticeManager& notices = NoticeManager::Instance();
  int clicks = 0;
};

TEST_F(NoticeManagerTest, ANoticeSlidesDownStaysItsTimeAndSlidesBackUp) {
  ASSERT_NE(notices.canvas(), nullptr) << "built at start-up";
  EXPECT_EQ(notices.canvas()->name(), NoticeManager::kObjectName);
  EXPECT_FALSE(Banner().activeSelf());
  float rest = BannerY();
  ShowDown("Your reward is waiting", 2);
  EXPECT_EQ(BannerText(), "Your reward is waiting");
  EXPECT_FLOAT_EQ(BannerY(), rest - NoticeManager::kSlideDistance);
  game.Advance(1.5);
  EXPECT_TRUE(notices.showing());
  // 1.5 + 0.6 = 2.1 s, just past the notice's 2 s.
  game.Advance(0.6);
  EXPECT_FALSE(notices.showing());
  game.Advance(NoticeManager::kSlideOutSeconds + 0.05);
  EXPECT_FLOAT_EQ(BannerY(), rest);
  EXPECT_FALSE(Banner().activeSelf());
  EXPECT_EQ(clicks, 0);
}

TEST_F(NoticeManagerTest, TappingTheNoticeRunsItsActionAndHidesIt) {
  ShowDown("Tap me", 5);
  game.Tap("NoticeManager/Bg");
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(notices.showing());
  game.Advance(NoticeManager::kSlideOutSeconds + 0.05);
  EXPECT_FALSE(Banner().activeSelf());
}

TEST_F(NoticeManagerTest, ANoticeShownWhileOneIsDownKeepsTheBannerDownAndRestartsItsTime) {
  ShowDown("first", 2);
  float down = BannerY();
  game.Advance(1.5);
  notices.ShowNotice("second", nullptr, 2);
  game.Frames(2);
  EXPECT_FLOAT_EQ(BannerY(), down) << "the banner does not move";
  EXPECT_EQ(BannerText(), "second");
  // By now 2.5 s have passed since the first notice was down, more than its 2 s, but only about 1
  // s since the second was shown.
  game.Advance(1);
  EXPECT_TRUE(notices.showing()) << "the first notice's time no longer counts";
  game.Advance(1.1);
  EXPECT_FALSE(notices.showing());
}

TEST_F(NoticeManagerTest, ASwipeUpOrSidewaysHidesTheNoticeASmallOrDownwardMoveDoesNot) {
  struct Case {
    engine::Vec2 move;  // canvas units, y down
    bool hides;
  };
  // The harness screen is half the canvas's size: 2 canvas units per pixel.
  for (Case c : {Case{{0, -60}, true}, Case{{60, 0}, true}, Case{{-60, 0}, true},
                 Case{{0, 60}, false}, Case{{20, -20}, false}}) {
    SCOPED_TRACE(testing::Message() << c.move.x << "," << c.move.y);
    ShowDown("swipe", 10);
    engine::Vec2 press{540, 1400};
    game.session().Pointer(engine::PointerAction::kDown, press);
    game.session().Pointer(engine::PointerAction::kMove, press + c.move);
    game.Frames(2);
    // Read before the finger is lifted: the move itself hides the notice.
    EXPECT_EQ(notices.showing(), !c.hides);
    game.session().Pointer(engine::PointerAction::kUp, press + c.move);
    // Outlasts the 10 s, so a notice the move did not hide is gone before the next case.
    game.Advance(11);
    ASSERT_FALSE(notices.showing());
  }
  // No release after a move counted as a tap, not even for the two notices that stayed.
  EXPECT_EQ(clicks, 0);
}

}  // namespace
