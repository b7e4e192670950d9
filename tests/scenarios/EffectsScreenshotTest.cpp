/*
 * Plays each shared effect through its manager, advances the game to a moment when the effect
 * should be on screen, and saves a PNG in the test output folder. A check on the result follows:
 * the icon and notice tests read a pixel back from the graphics device at the effect's world
 * position, while the firework test looks only at the size of the saved file. gtest builds a new
 * fixture, and so a new harness, for each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/effects/FlyIconManager.h"
#include "core/effects/NoticeManager.h"
#include "core/effects/ParticleEffectsManager.h"
#include "core/windows/UIManager.h"
#include "engine/Engine.h"
#include "engine/platform/GraphicsDevice.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "support/GameHarness.h"

namespace {

// The shared effects over the loading screen, as pictures to look at: icons in flight, a notice
// and a firework burst.
class EffectsScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(Folder()); }
  static std::string Folder() {
    return (std::filesystem::path(TEST_OUTPUT_DIR) / "effects").string();
  }
  // Converts through the first root canvas, so at least one must exist, and the casts drop the
  // fraction of a pixel.
  engine::Color PixelAt(engine::Vec2 world) {
    engine::Vec2 pixel = game.session().engine().RootCanvases().front()->WorldToScreen(world);
    return engine::Engine::Current().platform().graphics().ReadPixel(static_cast<int>(pixel.x),
                                                                     static_cast<int>(pixel.y));
  }

  GameHarness game;
};

TEST_F(EffectsScreenshotTest, GoldIconsInFlight) {
  engine::GameObject* canvas = UIManager::Instance().UiCanvas();
  engine::GameObject* counter = canvas->CreateChild("GoldCounter");
  counter->transform().SetLocalPosition({-340, 820});
  // The target is registered before the flight is asked for, so the icons have a counter to head
  // to.
  FlyIconManager::Instance().RegisterTarget(RewardType::Gold, counter->transform());
  ASSERT_TRUE(FlyIconManager::Instance().FlyReward(RewardType::Gold, 5000, {0, -2}));
  game.Advance(0.42);
  ASSERT_TRUE(game.session().Screenshot(Folder() + "/fly-icons.png"));
  // Inactive icons are passed over and the last active one wins; null means none was in flight.
  engine::GameObject* last = nullptr;
  for (const auto& child : canvas->children())
    if (child->name() == "FlyIcon" && child->activeSelf()) last = child.get();
  ASSERT_NE(last, nullptr);
  engine::Color gold = PixelAt(last->transform().position());
  EXPECT_GT(gold.r, 0.8f) << "a gold coin is drawn where the icon is";
  // Red alone would also pass for white: r 1.0 and b 1.0 differ by 0, which fails here.
  EXPECT_GT(gold.r - gold.b, 0.2f) << gold.r << " " << gold.g << " " << gold.b;
}

TEST_F(EffectsScreenshotTest, ANoticeBanner) {
  NoticeManager::Instance().ShowNotice("Your daily reward is ready: tap to collect it!", nullptr,
                                       5);
  game.Advance(0.4);
  ASSERT_TRUE(game.session().Screenshot(Folder() + "/notice.png"));
  engine::GameObject* banner = NoticeManager::Instance().banner();
  // The banner's local origin is the middle of its lower edge.
  engine::Vec2 right = banner->transform().TransformPoint({400, 120});
  // Samples 400 right of the middle and 120 above the lower edge.
  engine::Color face = PixelAt(right);
  EXPECT_GT(face.r, 0.95f) << "the banner's cream face, not the sky " << face.r << " " << face.g
                           << " " << face.b;
  EXPECT_GT(face.g, 0.85f);
}

TEST_F(EffectsScreenshotTest, AFireworkBurst) {
  ParticleEffectsManager::Instance().PlayFireworks();
  game.Advance(0.5);
  std::string file = Folder() + "/fireworks.png";
  ASSERT_TRUE(game.session().Screenshot(file));
  // A rough check: PNG packs a flat picture small, so a larger file means there is detail in it.
  EXPECT_GT(std::filesystem::file_size(file), 10000u);
}

}  // namespace
