// What the game reports to the outside services and asks of them from start-up, the windows and
// the frame loop: the launch events, the stuck-screen report, the banner, the interstitial on the
// return from the background and the attribution counters saved with the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/controller/MainController.h"
#include "core/save/GameData.h"
#include "core/save/PrefsUtil.h"
#include "core/windows/MySelector.h"
#include "core/windows/UI_Setting.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/EventSystem.h"
#include "monetisation/AdManager.h"
#include "monetisation/AdShowHelper.h"
#include "monetisation/PackBManager.h"
#include "sdk/AdNetwork.h"
#include "sdk/SdkServices.h"
#include "support/GameHarness.h"

namespace {

// The tests push the game with touches, focus changes and window calls, then look at what reached
// the service event log, the ad network and the preferences file. For events, `NextIndex` marks a
// place in the log before an action and `SentSince` returns what was added from there.
// `BackgroundReturnTest` sets the game up so that an interstitial may show, and `AwayFor` plays
// one whole trip to the background; its tests differ in what was going on when focus was lost.
std::vector<ServiceEventLog::Entry> SentSince(int64_t index) {
  return SdkServices::Current().sentEvents().Since(index);
}

// Order and repeats are kept, so a position in the names is also the position of its entry; the
// start-up test relies on this to reach an event's properties.
std::vector<std::string> Names(const std::vector<ServiceEventLog::Entry>& entries) {
  std::vector<std::string> names;
  for (const auto& entry : entries) names.push_back(entry.name);
  return names;
}

// The size serves as the next index, which holds as long as the log keeps its entries from the
// very first one.
int64_t NextIndex() {
  return static_cast<int64_t>(SdkServices::Current().sentEvents().entries().size());
}

AdNetwork& Ads() {
  return SdkServices::Current().ads();
}

TEST(ServiceHooksTest, StartUpReportsTheLaunchThenTheLoadingPage) {
  GameHarness game;
  game.Advance(0.5);
  auto sent = SentSince(0);
  std::vector<std::string> names = Names(sent);
  auto open = std::find(names.begin(), names.end(), "open");
  ASSERT_NE(open, names.end());
  // "open" could be the last event, and the next line dereferences the one after it.
  ASSERT_NE(open + 1, names.end());
  EXPECT_EQ(*(open + 1), "show_page");
  EXPECT_EQ(sent[open + 1 - names.begin()].properties["id"], "UI_Loading");
  EXPECT_NE(std::find(names.begin(), names.end(), "af_open"), names.end())
      << "the launch also reaches the attribution milestones";
}

TEST(ServiceHooksTest, TwentyTouchesWithoutAWindowChangeReportAStuckScreenUntilOneOpens) {
  GameHarness game;
  game.Advance(0.5);
  int64_t from = NextIndex();
  for (int i = 0; i < 20; ++i) {
    game.session().Pointer(engine::PointerAction::kDown, {540, 300});
    game.session().Pointer(engine::PointerAction::kUp, {540, 300});
  }
  auto reports = SentSince(from);
  // The whole list is compared, so the 20 taps must give exactly one report and nothing else.
  ASSERT_EQ(Names(reports), std::vector<std::string>{"maybe_bug"});
  std::string id = reports[0].properties["id"];
  MainController::OpenWindow<UI_Setting>();
  // Starts one past `from` to leave out the "maybe_bug" entry itself.
  auto after = SentSince(from + 1);
  auto recover = std::find_if(after.begin(), after.end(),
                              [](const auto& e) { return e.name == "bug_recover"; });
  ASSERT_NE(recover, after.end()) << "opening a window ends the report";
  EXPECT_EQ(recover->properties["id"], id);
}

TEST(ServiceHooksTest, TheSettingsWindowShowsTheBannerAndClosingItHidesIt) {
  GameHarness game;
  game.Advance(1.5);
  MainController::OpenWindow<UI_Setting>();
  game.Advance(0.5);
  EXPECT_TRUE(Ads().bannerVisible()) << "the settings window asks for the banner";
  MainController::CloseWindow<UI_Setting>();
  game.Advance(0.5);
  EXPECT_FALSE(Ads().bannerVisible());
}

class BackgroundReturnTest : public ::testing::Test {
 protected:
  // The game member is already built here but has not run a frame, so both flags are in place
  // before its first one.
  void SetUp() override {
    PrefsUtil::SetBool(PackBManager::kPackBKey, true);
    MainController::UserData()->ShowIV = true;
    game.Advance(1.5);  // the ads load
  }
  void AwayFor(double seconds) {
    game.session().Focus(false);
    game.Advance(seconds);
    game.session().Focus(true);
    // The return is handled in the frame loop, so callers can check for an ad only after these
    // frames.
    game.Frames(2);
  }
  bool InterstitialShowing() const { return Ads().showing() == AdKind::kInterstitial; }

  GameHarness game;
};

// Whole seconds are rounded up, and the two focus notifications take a frame each: 3.9 s of
// absence count as 4.
TEST_F(BackgroundReturnTest, FiveSecondsAwayInPackBShowAnInterstitialFourDoNot) {
  // Not 4.0: the extra frames would push that just over four seconds, and rounding up would make
  // it 5, enough for the ad.
  AwayFor(3.9);
  EXPECT_FALSE(InterstitialShowing());
  AwayFor(5.0);
  EXPECT_TRUE(InterstitialShowing());
}

TEST_F(BackgroundReturnTest, AnAbsenceCausedByTheGamesOwnRewardedAdShowsNone) {
  AdShowHelper::ShowRewarded([] {}, "游戏获取锤子道具");
  game.Frames(2);
  ASSERT_EQ(Ads().showing(), AdKind::kRewarded);
  // Six seconds is over the limit, so the length of the absence cannot be why no interstitial
  // appears.
  AwayFor(6.0);
  // The rewarded ad has to end first; while it is showing, `InterstitialShowing` is false whatever
  // the game asked for.
  ASSERT_TRUE(Ads().FinishShowing());
  game.Frames(2);
  EXPECT_FALSE(InterstitialShowing());
  EXPECT_FALSE(AdManager::IsRvBack) << "cleared at the return";
  EXPECT_EQ(AdShowHelper::mIVCount.value(), 0) << "no interstitial was asked for";
  AwayFor(6.0);
  EXPECT_EQ(AdShowHelper::mIVCount.value(), 1)
      << "the next return asks the pacing rule again (which skips it after a rewarded ad)";
}

TEST_F(BackgroundReturnTest, TheKeyboardOfATextFieldShowsNoInterstitialOnItsReturn) {
  engine::GameObject* field = engine::Engine::Current().scene().CreateObject("Field");
  field->AddComponent<MySelector>();
  // A selected object with `MySelector` plays the text field being edited. The test never clears
  // the selection, yet only the first return is excused.
  engine::Engine::Current().eventSystem().SetSelected(field);
  AwayFor(6.0);
  EXPECT_FALSE(InterstitialShowing());
  EXPECT_FALSE(AdManager::IsRvBack) << "cleared at the return";
  AwayFor(6.0);
  EXPECT_TRUE(InterstitialShowing()) << "the next return is judged as usual";
}

TEST(ServiceHooksTest, TheAttributionCountersAreSavedWhenTheGameLosesFocus) {
  GameHarness game;
  game.Frames(1);
  game.session().Focus(false);
  // The file is opened a second time while the game still runs, so the key is found only if the
  // loss of focus really wrote it out, without waiting for a quit.
  auto store = engine::KeyValueStore::Open(game.dataDir() / "prefs.sqlite");
  ASSERT_TRUE(store);
  EXPECT_TRUE(store->HasKey("sta_af_event_info"));
}

}  // namespace
