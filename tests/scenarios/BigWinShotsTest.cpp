// Pictures of the big win and of the auto-collect popup in English and Thai, each with its texts
// checked to be the language's own before it is taken.
#include <gtest/gtest.h>

#include <string>

#include "core/controller/MainController.h"
#include "core/save/GameData.h"
#include "core/windows/AutoGetArgs.h"
#include "merge/UI_AutoGet.h"
#include "merge/UI_BigWin.h"
#include "support/ChipGameTest.h"

namespace {

constexpr const char* kBigWinShots = "big-win-shots";

class BigWinShotsTest : public ChipGameTest, public ::testing::WithParamInterface<const char*> {
 protected:
  BigWinShotsTest() : ChipGameTest("Non-organic", GetParam()) {}

  void ExpectLocalised(const std::string& path, const char* key) {
    EXPECT_EQ(game_.Text(path), MainController::GetTextByName(key)) << path;
  }
  void Shot(const std::string& name) {
    ChipGameTest::Shot(kBigWinShots, std::string(GetParam()) + "_" + name);
  }
};

TEST_P(BigWinShotsTest, TheSwingingPointerAndTheAutoCollectedCash) {
  WaitForGame();
  GameData* data = MainController::UserData();
  data->GuideStep = 5;  // past the guide and its first gem reward
  data->FirstGetCash = true;
  data->GemRewardIndex = 5;
  game_.Restart();
  WaitForGame();
  ASSERT_NE(MainController::OpenWindow<UI_BigWin>(), nullptr);
  game_.Advance(0.7);
  ExpectLocalised("UI_BigWin/Panel/Title", "big_win_title");
  ExpectLocalised("UI_BigWin/Panel/MidBg/Text", "big_win_tip");
  ExpectLocalised("UI_BigWin/Panel/ClaimButton/Claim", "claim");
  ExpectLocalised("UI_BigWin/Panel/NoThanksButton/Text", "no_thanks");
  Shot("big_win.png");
  game_.Tap("UI_BigWin/Panel/NoThanksButton");
  game_.Advance(1);

  ASSERT_NE(MainController::OpenWindow<UI_AutoGet>(AutoGetArgs{1500, RewardType::Cash}), nullptr);
  game_.Advance(0.3 + 0.15 + 0.3 + 0.15 + 0.1);
  ExpectLocalised("UI_AutoGet/Panel/Title", "congratulations");
  Shot("auto_get_cash.png");
}

INSTANTIATE_TEST_SUITE_P(Languages, BigWinShotsTest, ::testing::Values("en", "th"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
