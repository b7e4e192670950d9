/*
 * Covers two lookups that depend on the running game: a component that exists once per scene, and
 * the advertising identifier, which is answered some frames after it is asked for. Each case runs
 * in its own harness, so scene objects and answers start afresh.
 */
#include <gtest/gtest.h>

#include "core/controller/SceneSingleton.h"
#include "core/device/AdIdUtil.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "sdk/AndroidBridge.h"
#include "support/GameHarness.h"

namespace {

class Board : public SceneSingleton<Board> {};

TEST(SceneSingletonTest, FindsTheOneInTheSceneOrCreatesIt) {
  GameHarness game;
  engine::Scene& scene = engine::Engine::Current().scene();
  EXPECT_EQ(scene.Find("Board"), nullptr);
  Board& created = Board::Instance();
  EXPECT_EQ(&created.gameObject(), scene.Find("Board")) << "a new object named after the class";
  EXPECT_EQ(&Board::Instance(), &created);
}

TEST(SceneSingletonTest, KeepsTheFirstOfTwoAndWarns) {
  GameHarness game;
  engine::Scene& scene = engine::Engine::Current().scene();
  Board* first = scene.CreateObject("first")->AddComponent<Board>();
  scene.CreateObject("second")->AddComponent<Board>();
  // Lines kept from building the scene are cleared, so the last line has to come from the lookup
  // below.
  engine::Log::ClearKeptLines();
  EXPECT_EQ(&Board::Instance(), first);
  auto lines = engine::Log::LinesSince(0);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back().text, "[Singleton] Board should never be more than 1 in scene!");
}

TEST(AdIdUtilTest, TheIdentifierArrivesLaterAndOnlyWithTracking) {
  {
    GameHarness game;
    EXPECT_EQ(AdIdUtil::ADID(), "") << "asked at start-up, not yet answered";
    game.Frames(2);
    EXPECT_EQ(AdIdUtil::ADID(), AndroidBridge::Instance().device().advertisingId);
  }
  AndroidBridge::Device limited = AndroidBridge::Instance().device();
  limited.trackingEnabled = false;
  GameHarness game;
  // The device without tracking is set before the first frame runs. Three frames, one more than
  // the identifier needed above, still leave it empty.
  AndroidBridge::Instance().Configure(limited);
  game.Frames(3);
  EXPECT_EQ(AdIdUtil::ADID(), "");
}

}  // namespace
