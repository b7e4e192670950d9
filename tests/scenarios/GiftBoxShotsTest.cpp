// Pictures of the gift boxes of pack B in English and Thai, and in English on a tall phone and a
// tablet (the boxes face up, the reward panel, the bar after a box, the boxes face down) and of
// the gift balloon and its cash look over the game, each with its texts checked to be the
// language's own before it is taken.
#include <gtest/gtest.h>

#include <string>

#include "core/controller/MainController.h"
#include "core/save/GameData.h"
#include "rewards/GiftBallon.h"
#include "rewards/UI_GiftBox.h"
#include "support/ChipGameTest.h"

namespace {

constexpr const char* kGiftBoxShots = "gift-box-shots";
const std::string kMain = "UI_GiftBox/Panel/MainPanel";

struct GiftBoxScreen {
  const char* name;
  const char* language;
  int width;
  int height;
};

class GiftBoxShotsTest : public ChipGameTest, public ::testing::WithParamInterface<GiftBoxScreen> {
 protected:
  GiftBoxShotsTest()
      : ChipGameTest("Non-organic", GetParam().language, GetParam().width, GetParam().height) {}

  void ExpectLocalised(const std::string& path, const char* key) {
    EXPECT_EQ(game_.Text(path), MainController::GetTextByName(key)) << path;
  }
  void Shot(const std::string& name) {
    ChipGameTest::Shot(kGiftBoxShots, std::string(GetParam().name) + "_" + name);
  }
};

TEST_P(GiftBoxShotsTest, TheBoxesTheirRewardsAndTheBalloon) {
  WaitForGame();
  GameData* data = MainController::UserData();
  data->GuideStep = 5;
  data->FirstGetCash = true;
  data->GemRewardIndex = 5;
  data->HasReceiveSignReward = true;
  game_.Restart();
  WaitForGame();
  ASSERT_TRUE(MainController::IsPackB());

  MainController::GiftBoxToShow = true;
  ASSERT_NE(MainController::OpenWindow<UI_GiftBox>(), nullptr);
  game_.Advance(0.4);
  ExpectLocalised("UI_GiftBox/Panel/Title", "gift_box_title");
  ExpectLocalised(kMain + "/Tip", "gift_box_tip");
  ExpectLocalised(kMain + "/Gift/Tip", "GiftBox_RewardTips");
  Shot("boxes_face_up.png");

  game_.Advance(2);
  ExpectLocalised(kMain + "/Boxes/Box0/Close/Button/Text", "gift_box_open");
  ExpectLocalised(kMain + "/Boxes/Box1/Close/AdButton/Text", "gift_box_open");
  ExpectLocalised(kMain + "/ContinueBtn/Text", "continue_text");
  Shot("boxes_face_down.png");

  game_.Tap(kMain + "/Boxes/Box0/Close/Button");
  game_.Advance(1);
  ExpectLocalised("UI_GiftBox/Panel/RewardPanel/CollectBtn/Text", "claim");
  Shot("reward_panel.png");

  game_.Tap("UI_GiftBox/Panel/RewardPanel/CollectBtn");
  game_.Advance(1.2);
  EXPECT_EQ(game_.Text(kMain + "/Gift/LoadingBg/TextPercent"), "1/4");
  Shot("bar_after_one_box.png");
  game_.Tap(kMain + "/ContinueBtn");
  game_.Advance(1);

  GiftBallon::ShowBalloon();
  game_.Advance(GiftBallon::kCrossSeconds * 0.4);
  Shot("balloon.png");
  GiftBallon::ShowBalloon();
  game_.Advance(GiftBallon::kCrossSeconds * 0.6);
  Shot("balloon_cash.png");
}

INSTANTIATE_TEST_SUITE_P(Screens, GiftBoxShotsTest,
                         ::testing::Values(GiftBoxScreen{"en", "en", 540, 960},
                                           GiftBoxScreen{"th", "th", 540, 960},
                                           GiftBoxScreen{"en_tall", "en", 540, 1200},
                                           GiftBoxScreen{"en_tablet", "en", 1200, 1600}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
