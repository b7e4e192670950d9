/*
 * Checks how reward amounts become text and how counting labels move over time. The fixture boots
 * a game harness and hangs one text label on the reward layer. The timed tests start a counter on
 * that label, step the harness clock and read the label back, once part-way and once after the
 * count has ended.
 */
#include <gtest/gtest.h>

#include "core/controller/MainController.h"
#include "core/save/SaveManager.h"
#include "core/text/LanguageEnum.h"
#include "core/windows/AnimUtil.h"
#include "core/windows/UIManager.h"
#include "engine/ui/Text.h"
#include "support/GameHarness.h"

namespace {

class AnimUtilTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Frames(1);
    text = UIManager::Instance()
               .GetLayerParent(UILayer::RewardLayer)
               ->gameObject()
               .CreateChild("Counter")
               ->AddComponent<engine::Text>();
  }
  GameHarness game;
  engine::Text* text = nullptr;
};

TEST_F(AnimUtilTest, RewardAmountsAreFormattedByKind) {
  EXPECT_EQ(AnimUtil::FormatRewardAmount(RewardType::Gold, 1234567), "1,234,567");
  // Cash and Amazon amounts count hundredths, so 250 reads 2.50 and 5 is padded to 0.05.
  EXPECT_EQ(AnimUtil::FormatRewardAmount(RewardType::Cash, 250), "2.50") << "pack A: no symbol";
  EXPECT_EQ(AnimUtil::FormatRewardAmount(RewardType::Amazon, 5), "0.05");
  EXPECT_EQ(AnimUtil::FormatRewardAmount(RewardType::Key, 1234), "1234");
}

TEST_F(AnimUtilTest, ScoreCountsUpInAThirdOfASecond) {
  AnimUtil::AnimateScoreText(*text, 0, 3000);
  game.Advance(0.15);
  // The number sits inside a translated phrase, so parsing starts at its first digit.
  int shown = std::stoi(text->text().substr(text->text().find_first_of("0123456789")));
  EXPECT_GT(shown, 0);
  EXPECT_LT(shown, 3000);
  game.Advance(0.25);
  EXPECT_EQ(text->text(), MainController::GetText(LanguageEnum::score_with_num, {"3000"}));
}

TEST_F(AnimUtilTest, ANewCounterReplacesTheRunningOne) {
  SaveManager::Instance().AddReward(RewardType::Gold, 5000);
  AnimUtil::AnimateBalanceText(*text, RewardType::Gold, 0);
  game.Advance(0.1);
  AnimUtil::AnimateBalanceText(*text, RewardType::Gold, 4000);
  game.Advance(0.05);
  std::string digits = text->text();
  std::erase(digits, ',');
  int shown = std::stoi(digits);
  // The first counter started at 0 and the second at 4000, so a lower reading could come only from
  // the first.
  EXPECT_GE(shown, 4000) << "the first counter no longer writes";
  game.Advance(0.4);
  EXPECT_EQ(text->text(), "5,000");
}

}  // namespace
