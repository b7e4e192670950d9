/*
 * Starts the particle effects that the running game built at start-up and compares live particles
 * with the count in each burst's settings. Fireworks are four bursts played together; money is a
 * separate burst, found by its path on the same canvas.
 */
#include <gtest/gtest.h>

#include "core/effects/ParticleEffectsManager.h"
#include "engine/anim/ParticleBurst.h"
#include "engine/scene/GameObject.h"
#include "support/GameHarness.h"

namespace {

TEST(ParticleEffectsManagerTest, FireworksReplayFromACleanBurstEachTime) {
  GameHarness game;
  ParticleEffectsManager& effects = ParticleEffectsManager::Instance();
  ASSERT_NE(effects.canvas(), nullptr) << "built at start-up";
  EXPECT_EQ(effects.canvas()->name(), ParticleEffectsManager::kObjectName);
  ASSERT_EQ(effects.fireworks().size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    ASSERT_TRUE(effects.fireworks()[i]) << ParticleEffectsManager::kFireworkPaths[i];
    EXPECT_EQ(effects.fireworks()[i]->liveCount(), 0) << "idle until played";
  }
  effects.PlayFireworks();
  game.Frames(1);
  for (const auto& band : effects.fireworks()) {
    EXPECT_EQ(band->liveCount(), band->settings().count);
  }
  game.Advance(0.5);
  effects.PlayFireworks();
  // Half a second in, particles of the first play may still live; without a clear the count could
  // be above the setting. No frame runs in between, so the restart fills the burst at once.
  for (const auto& band : effects.fireworks())
    EXPECT_EQ(band->liveCount(), band->settings().count) << "the old particles were cleared";
  game.Advance(3);
  for (const auto& band : effects.fireworks()) EXPECT_EQ(band->liveCount(), 0);
}

TEST(ParticleEffectsManagerTest, TheMoneyShowerPlaysOnItsOwn) {
  GameHarness game;
  ParticleEffectsManager& effects = ParticleEffectsManager::Instance();
  effects.PlayMoney();
  auto* money = effects.canvas()
                    ->Find(ParticleEffectsManager::kMoneyPath)
                    ->GetComponent<engine::ParticleBurst>();
  EXPECT_GT(money->liveCount(), 0);
  for (const auto& band : effects.fireworks()) EXPECT_EQ(band->liveCount(), 0);
}

}  // namespace
