// How long the loading screen takes with and without an attribution answer: fifteen seconds when
// none comes, about one second more once the answer is known.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/windows/UIManager.h"
#include "core/windows/UI_Loading.h"
#include "monetisation/PackBManager.h"
#include "support/GameHarness.h"
#include "support/LocalHttpServer.h"

namespace {

class LoadingTimingTest : public ::testing::Test {
 protected:
  // The remote switch answers "off" at once, so only the attribution answer decides the speed.
  GameOptions Options(std::optional<std::string> attributionStatus) {
    server_.Answer("/switch", 200, R"({"data":{"status":false}})");
    GameOptions options = GameHarness::Defaults();
    options.sdk.remoteSwitch.url = server_.Url("/switch");
    options.sdk.attribution.status = std::move(attributionStatus);
    options.sdk.attribution.delaySeconds = 1.0;
    return options;
  }
  static bool LoadingOpen() { return UIManager::Instance().IsLoaded("UI_Loading"); }
  static float Progress() {
    auto* loading = dynamic_cast<UI_Loading*>(UIManager::Instance().GetLoadedWindow("UI_Loading"));
    return loading ? loading->progress() : -1.f;
  }

  LocalHttpServer server_;
};

TEST_F(LoadingTimingTest, WithoutAnAttributionAnswerTheBarRunsItsFifteenSeconds) {
  GameHarness game(Options(std::nullopt));
  game.Advance(7.5);
  EXPECT_NEAR(Progress(), 0.5f, 0.01f);
  game.Advance(7.4);
  EXPECT_TRUE(LoadingOpen());
  EXPECT_FALSE(PackBManager::Instance().HasRealSet());
  game.Advance(0.3);
  EXPECT_FALSE(LoadingOpen());
  EXPECT_TRUE(PackBManager::Instance().IsSetOver());
}

TEST_F(LoadingTimingTest, TheAnswerAfterOneSecondSpeedsTheBarUp) {
  GameHarness game(Options("Organic"));
  game.Advance(0.9);
  EXPECT_NEAR(Progress(), 0.9f / 15, 0.01f) << "normal speed until the answer";
  game.Advance(0.6);
  EXPECT_TRUE(PackBManager::Instance().HasRealSet());
  EXPECT_GT(Progress(), 0.5f) << "half a second at the fast speed fills half the bar";
  game.Advance(0.7);
  EXPECT_FALSE(LoadingOpen()) << "done well before fifteen seconds";
  EXPECT_TRUE(PackBManager::Instance().IsSetOver());
  EXPECT_FALSE(PackBManager::Instance().IsPackB());
}

}  // namespace
