// Pictures of the giveaways page in pack B, in English and Japanese: at rest with a token, with
// the light running, and with the light at rest on the won slot and just after the win. The
// page's texts are checked to be the language's own before the first is taken.
#include <gtest/gtest.h>

#include <string>

#include "core/controller/MainController.h"
#include "core/save/GameData.h"
#include "rewards/UI_Giveaways.h"
#include "support/ChipGameTest.h"

namespace {

constexpr const char* kGiveawaysShots = "giveaways-shots";

class GiveawaysShotsTest : public ChipGameTest, public ::testing::WithParamInterface<const char*> {
 protected:
  GiveawaysShotsTest() : ChipGameTest("Non-organic", GetParam()) {}

  void ExpectLocalised(const std::string& path, const char* key) {
    EXPECT_EQ(game_.Text("UI_Giveaways/" + path), MainController::GetTextByName(key)) << path;
  }
  void Shot(const std::string& name) {
    ChipGameTest::Shot(kGiveawaysShots, std::string(GetParam()) + "_" + name);
  }
};

TEST_P(GiveawaysShotsTest, ThePageTheRunningLightAndAWin) {
  WaitForGame();
  GameData* data = MainController::UserData();
  data->GuideStep = 5;  // past the guide and its first gem reward
  data->FirstGetCash = true;
  data->GemRewardIndex = 5;
  data->HasReceiveSignReward = true;  // no sign-in calendar over the game
  data->FragmentNums = {12, 40, 9, 0, 33, 5, 18, 0, 27, 20, 3};
  game_.Restart();
  WaitForGame();
  game_.Advance(2);
  ASSERT_TRUE(MainController::IsPackB());
  UI_Giveaways* window = MainController::OpenWindow<UI_Giveaways>();
  ASSERT_NE(window, nullptr);
  game_.Frames(2);
  ExpectLocalised("View/TitleBg/Text1", "giveaways_title1");
  ExpectLocalised("View/TitleBg/Text2", "giveaways_title2");
  ExpectLocalised("View/GiftListBGViewImage/Title", "giveaways_gift_list");
  ExpectLocalised("View/RewardPanel/Title", "giveaways_spin");
  ExpectLocalised("View/RewardPanel/SpinButton/ContentTips", "spin");
  ExpectLocalised("View/RewardPanel/RefreshButton/RefreshText", "giveaways_refresh");
  Shot("page.png");

  game_.Tap("UI_Giveaways/UpLayer/HelpButton");
  game_.Frames(1);
  ExpectLocalised("HelpPanel/TitleText", "rules");
  Shot("rules.png");
  game_.Tap("UI_Giveaways/HelpPanel/CloseButton");

  // The win is the laptop's first piece (its row always has a slot).
  int laptop = -1;
  for (size_t i = 0; i < window->mSpinDatas.size(); ++i) {
    GiveawaysSlotData& slot = window->mSpinDatas[i];
    slot.CanGet = slot.RewardType == RewardType::Macbook;
    if (slot.CanGet) laptop = static_cast<int>(i);
  }
  ASSERT_GE(laptop, 0);
  game_.Tap("UI_Giveaways/View/RewardPanel/SpinButton");
  game_.Advance(0.8);
  Shot("light_running.png");
  game_.Advance(2.6 - 0.8 + 0.1);
  ASSERT_EQ(window->mCurIndex, laptop);
  Shot("light_at_rest.png");
  game_.Advance(UI_Giveaways::kRestSeconds + 0.6);
  Shot("after_win.png");
}

INSTANTIATE_TEST_SUITE_P(Languages, GiveawaysShotsTest, ::testing::Values("en", "ja"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
