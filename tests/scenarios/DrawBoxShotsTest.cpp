// Pictures of the nine-box draw: pack B in English and Hindi with its texts checked to be the
// language's own, closed and with a few boxes open (a multiplier box among them) and the keys
// out; pack A in English with a few boxes open.
#include <gtest/gtest.h>

#include <string>

#include "core/controller/MainController.h"
#include "core/save/GameData.h"
#include "support/ChipGameTest.h"
#include "support/DrawBoxClaims.h"

namespace {

constexpr const char* kDrawBoxShots = "draw-box-shots";
const std::string kDrawBoxShotPanel = "UI_DrawBox/Panel/";

struct DrawBoxShotCase {
  const char* attribution;
  const char* language;
  const char* pack;
};

class DrawBoxShotsTest : public ChipGameTest,
                         public ::testing::WithParamInterface<DrawBoxShotCase> {
 protected:
  DrawBoxShotsTest()
      : ChipGameTest(GetParam().attribution, GetParam().language, 540, 960,
                     {DrawBoxClaims::AssetRoot("")}) {}

  void OpenFromGame() {
    WaitForGame();
    GameData* data = MainController::UserData();
    data->GuideStep = 5;
    data->FirstGetCash = true;
    data->GemRewardIndex = 5;
    data->Key = 3;
    game_.Restart();
    DrawBoxClaims::Register();
    WaitForGame();
    game_.Advance(2);
  }
  void OpenBox(int n) {
    game_.Tap(kDrawBoxShotPanel + "Boxes/Box" + std::to_string(n));
    game_.Frames(2);
    DrawBoxClaims::CloseOpenClaims();
  }
  void ExpectLocalised(const std::string& path, const char* key) {
    EXPECT_EQ(game_.Text(path), MainController::GetTextByName(key)) << path;
  }
  void Shot(const std::string& name) {
    ChipGameTest::Shot(kDrawBoxShots,
                       std::string(GetParam().pack) + "_" + GetParam().language + "_" + name);
  }
};

TEST_P(DrawBoxShotsTest, TheBoxesClosedThenOpened) {
  OpenFromGame();
  ASSERT_TRUE(game_.IsActive("UI_DrawBox"));
  ExpectLocalised(kDrawBoxShotPanel + "Title", "draw_box_title");
  ExpectLocalised(kDrawBoxShotPanel + "TopA/Top/Label", "rewards");
  Shot("closed.png");

  for (int box : {1, 5, 9}) OpenBox(box);
  game_.Advance(1.2);  // the last glow has pulsed once and a half; no thanks may show
  ExpectLocalised(kDrawBoxShotPanel + "AdButton/Text", "draw_box_get_keys");
  ExpectLocalised(kDrawBoxShotPanel + "NothanksButton/Text", "no_thanks");
  Shot("keys_out.png");
}

INSTANTIATE_TEST_SUITE_P(Packs, DrawBoxShotsTest,
                         ::testing::Values(DrawBoxShotCase{"Non-organic", "en", "packB"},
                                           DrawBoxShotCase{"Non-organic", "hi", "packB"},
                                           DrawBoxShotCase{"Organic", "en", "packA"}),
                         [](const auto& info) {
                           return std::string(info.param.pack) + "_" + info.param.language;
                         });

}  // namespace
