/*
 * Loads the encrypted SDK configuration through a full game start, once with the default password
 * and once with a wrong one, and checks the sections read or the error logged.
 */
#include <gtest/gtest.h>

#include "core/controller/GameSettings.h"
#include "engine/base/Log.h"
#include "monetisation/SdkConfig.h"
#include "support/GameHarness.h"

namespace {

TEST(SdkConfigLoadTest, TheShippedConfigurationDecryptsIntoEverySection) {
  GameHarness game;
  const SdkConfig& config = SdkConfig::Instance();
  ASSERT_TRUE(config.IsLoad());
  EXPECT_EQ(config.basic.gameName, "Chip Merge");
  EXPECT_NE(config.basic.abTestServer.find("127.0.0.1"), std::string::npos);
  EXPECT_TRUE(config.max.Vaild);
  EXPECT_FALSE(config.max.RewardedAdUnitId.empty());
  EXPECT_TRUE(config.appsflyer.Vaild);
  EXPECT_FALSE(config.tradPlus.Vaild) << "the development configuration has no such section";
  EXPECT_EQ(config.adjust.events.size(), 2u);
}

TEST(SdkConfigLoadTest, AWrongPasswordLeavesItUnloadedWithAClearError) {
  GameOptions options = GameHarness::Defaults();
  // This password has the 16 characters the decryption asks for, so the failure comes from the
  // decrypting and not from the length check.
  options.settings[GameSettings::kSdkConfigPassword] = "0123456789abcdef";
  // Cleared before the game is built, because the error may be logged as early as its start-up.
  engine::Log::ClearKeptLines();
  GameHarness game(options);
  EXPECT_FALSE(SdkConfig::Instance().IsLoad());
  EXPECT_TRUE(SdkConfig::Instance().basic.gameName.empty());
  bool reported = false;
  for (const auto& line : engine::Log::LinesSince(0))
    reported |= line.text.find("does not decrypt") != std::string::npos;
  EXPECT_TRUE(reported);
}

}  // namespace
