// Pictures of the gem reward in four languages (a Latin, a Japanese, a Devanagari and a Thai
// script): the gem bar after it has slid, the closed box that needs an ad, and the open box after
// the ad. Each picture's texts are checked to be the language's own before it is taken.
#include <gtest/gtest.h>

#include <string>

#include "core/controller/MainController.h"
#include "core/save/GameData.h"
#include "core/windows/UIManager.h"
#include "merge/UI_Game_Merge.h"
#include "merge/UI_GemReward.h"
#include "sdk/AdNetwork.h"
#include "support/ChipGameTest.h"

namespace {

constexpr const char* kGemShots = "gem-reward-shots";
const std::string kGemShotsWindow = "UI_GemReward";

class GemRewardShotsTest : public ChipGameTest, public ::testing::WithParamInterface<const char*> {
 protected:
  GemRewardShotsTest() : ChipGameTest("Non-organic", GetParam()) {}

  void ExpectLocalised(const std::string& path, const char* key) {
    const std::string shown = game_.Text(path);
    EXPECT_FALSE(shown.empty()) << path;
    EXPECT_EQ(shown, MainController::GetTextByName(key)) << path;
  }
  void Shot(const std::string& name) {
    ChipGameTest::Shot(kGemShots, std::string(GetParam()) + "_" + name);
  }
};

TEST_P(GemRewardShotsTest, TheBarTheClosedBoxAndTheOpenBox) {
  WaitForGame();
  GameData* data = MainController::UserData();
  data->GuideStep = 5;
  data->FirstGetCash = true;
  data->GemRewardIndex = 5;
  data->Cash = 12345;
  game_.Restart();
  UI_Game_Merge& window = WaitForGame();
  game_.Advance(2);  // the ads have loaded
  Shot("gem_bar_index5.png");

  window.ShowGemReward();
  game_.Frames(2);
  ASSERT_TRUE(game_.IsActive(kGemShotsWindow));
  ASSERT_EQ(MainController::UserData()->GemRewardIndex, 6);
  game_.Advance(0.6);
  Shot("gem_flying.png");
  game_.Advance(2.2);
  ExpectLocalised(kGemShotsWindow + "/Panel/RewardTitle", "big_win_title");
  ExpectLocalised(kGemShotsWindow + "/Panel/BoxObj/MaxCashNode/UpTo", "box_reward_up_to");
  ExpectLocalised(kGemShotsWindow + "/Panel/BoxObj/BtOpen/Text", "box_reward_open");
  ExpectLocalised(kGemShotsWindow + "/Panel/BoxObj/BtNo/Text", "no_thanks");
  EXPECT_TRUE(game_.IsActive(kGemShotsWindow + "/Panel/BoxObj/BtOpen/AdIcon"));
  EXPECT_TRUE(game_.IsActive(kGemShotsWindow + "/Panel/BoxObj/CashOut/Tips"));
  EXPECT_FALSE(game_.Text(kGemShotsWindow + "/Panel/BoxObj/CashOut/Tips").empty());
  Shot("gem_box_closed.png");

  game_.Tap(kGemShotsWindow + "/Panel/BoxObj/BtOpen");
  game_.Advance(5.5);
  game_.Tap(std::string(AdNetwork::kCanvasName) + "/AdOverlay/CloseBtn");
  game_.Advance(0.5);
  ASSERT_TRUE(game_.IsActive(kGemShotsWindow + "/Panel/RewardObj"));
  ExpectLocalised(kGemShotsWindow + "/Panel/RewardObj/BtClaim/Text", "claim");
  Shot("gem_box_open.png");
}

INSTANTIATE_TEST_SUITE_P(Languages, GemRewardShotsTest, ::testing::Values("en", "ja", "hi", "th"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
