// The start-up sequence as a player meets it: the loading screen fills, hands over to the game
// window, and the controller saves when the application loses focus, pauses or quits.
#include <gtest/gtest.h>

#include "core/controller/MainController.h"
#include "core/save/PrefsUtil.h"
#include "core/windows/UIManager.h"
#include "core/windows/UI_Loading.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "monetisation/PackBManager.h"
#include "support/GameHarness.h"

namespace {

// Matches a substring in any kept line, whatever its level. The search starts at mark 0, so lines
// from an earlier test would count too if SetUp did not clear them.
bool Logged(const std::string& text) {
  for (const auto& line : engine::Log::LinesSince(0))
    if (line.text.find(text) != std::string::npos) return true;
  return false;
}

// What another process would read from the store file right now.
std::optional<int64_t> StoredOnDisk(const std::filesystem::path& dir, const std::string& key) {
  // Opens the store file through its own handle instead of asking PrefsUtil, so a value that is
  // set but not yet saved does not show up. A store that cannot be opened and a missing key both
  // give nullopt.
  auto store = engine::KeyValueStore::Open(dir / "prefs.sqlite");
  if (!store || !store->HasKey(key)) return std::nullopt;
  return store->GetInt(key);
}

class StartUpTest : public ::testing::Test {
 protected:
  // The log outlives a single test, so a line left by one case could satisfy Logged in the next.
  void SetUp() override { engine::Log::ClearKeptLines(); }
};

TEST_F(StartUpTest, LoadingScreenFillsInFifteenSecondsWithoutADecision) {
  GameHarness game;
  game.Frames(1);
  EXPECT_EQ(game.session().Windows()["windows"]["30"][0], "UI_Loading");
  // Half of the fifteen seconds. The text may still read 49% here, so the test accepts both
  // neighbours and checks the exact progress with a tolerance of 0.01.
  game.Advance(7.5);
  std::string percent = game.Text("UI_Loading/ProgressBar/Text");
  EXPECT_TRUE(percent == "49%" || percent == "50%") << percent;
  auto* loading = dynamic_cast<UI_Loading*>(UIManager::Instance().GetLoadedWindow("UI_Loading"));
  ASSERT_NE(loading, nullptr);
  EXPECT_NEAR(loading->progress(), 0.5f, 0.01f);
  EXPECT_FALSE(PackBManager::Instance().IsSetOver());
  // 7.5 + 7.4 = 14.9 seconds, just short of a full bar. The 0.2 that follows takes it to 15.1, so
  // the two checks close in on the fifteen-second mark from both sides.
  game.Advance(7.4);
  EXPECT_TRUE(UIManager::Instance().IsLoaded("UI_Loading"));
  game.Advance(0.2);
  EXPECT_TRUE(PackBManager::Instance().IsSetOver()) << "the decision freezes when the bar is full";
  EXPECT_FALSE(UIManager::Instance().IsLoaded("UI_Loading")) << "closed with destroy";
  EXPECT_EQ(game.session().Windows()["windows"]["0"][0], "UI_Game_Merge")
      << "the chip game comes next, on the background layer";
}

TEST_F(StartUpTest, LoadingTakesAboutOneSecondOnceTheDecisionIsKnown) {
  GameHarness game;
  // Stored before the test runs its first frame, so the decision is there from the start of
  // loading. The checks at 0.9 and 1.2 seconds bracket the one second.
  PrefsUtil::SetBool(PackBManager::kRealSetKey, true);
  game.Advance(0.9);
  EXPECT_TRUE(UIManager::Instance().IsLoaded("UI_Loading"));
  game.Advance(0.3);
  EXPECT_FALSE(UIManager::Instance().IsLoaded("UI_Loading"));
  EXPECT_TRUE(PackBManager::Instance().IsSetOver());
}

TEST_F(StartUpTest, TenthDebugTapOpensTheTestPanel) {
  GameHarness game;
  game.Frames(1);
  for (int i = 0; i < 9; ++i) game.Tap("UI_Loading/DebugBtn");
  EXPECT_FALSE(Logged("Prefabs/GameBugTest/GameSet"));
  game.Tap("UI_Loading/DebugBtn");
  EXPECT_TRUE(Logged("Prefabs/GameBugTest/GameSet")) << "the tenth tap asks for the panel";
}

TEST_F(StartUpTest, SavesOnFocusLossAndOnPauseOnlyWhenPausing) {
  GameHarness game;
  game.Frames(1);
  // The probe takes a new value before each later save, so finding 2 or 3 on disk proves that this
  // very event wrote it and not an earlier one.
  PrefsUtil::SetInt("probe", 1);
  game.session().Pause(false);
  EXPECT_FALSE(StoredOnDisk(game.dataDir(), "probe")) << "resuming saves nothing";
  game.session().Pause(true);
  EXPECT_EQ(StoredOnDisk(game.dataDir(), "probe"), 1);
  PrefsUtil::SetInt("probe", 2);
  game.session().Focus(false);
  EXPECT_EQ(StoredOnDisk(game.dataDir(), "probe"), 2);
  PrefsUtil::SetInt("probe", 3);
  game.session().Quit();
  EXPECT_EQ(StoredOnDisk(game.dataDir(), "probe"), 3);
}

TEST_F(StartUpTest, BackgroundInterstitialNeedsFiveSecondsAwayAndPackB) {
  GameHarness game;
  game.Frames(1);
  auto* controller =
      engine::Engine::Current().scene().Find("Canvas")->GetComponent<MainController>();
  ASSERT_NE(controller, nullptr);
  EXPECT_FALSE(controller->IsBackgroundInterstitialDue(false)) << "pack A shows none";
  PrefsUtil::SetBool(PackBManager::kPackBKey, true);
  // No focus loss has happened yet at this point, so this covers the case without any recorded
  // absence.
  EXPECT_TRUE(controller->IsBackgroundInterstitialDue(false))
      << "the first return after launch counts as a long absence";
  // Losing focus starts the count afresh: 4.0 seconds are too few, and 4.0 + 1.0 reach the five
  // that are needed.
  game.session().Focus(false);
  game.Advance(4.0);
  EXPECT_FALSE(controller->IsBackgroundInterstitialDue(false));
  game.Advance(1.0);
  EXPECT_TRUE(controller->IsBackgroundInterstitialDue(false));
  // The absence is still long enough, as the line above shows, so the argument alone turns the
  // answer to false.
  EXPECT_FALSE(controller->IsBackgroundInterstitialDue(true)) << "our own ad caused the absence";
}

}  // namespace
