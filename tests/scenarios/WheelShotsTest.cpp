// Pictures of the score wheel a moment before it comes to rest: with pack B in English and
// Japanese, and the gold-only wheel without pack B in English, each with its title checked to be
// the language's own.
#include <gtest/gtest.h>

#include <string>

#include "core/controller/MainController.h"
#include "core/save/GameData.h"
#include "rewards/UI_Wheel.h"
#include "support/ChipGameTest.h"

namespace {

constexpr const char* kWheelShots = "wheel-shots";

struct WheelShot {
  const char* attribution;
  const char* language;
  const char* name;
};

class WheelShotsTest : public ChipGameTest, public ::testing::WithParamInterface<WheelShot> {
 protected:
  WheelShotsTest() : ChipGameTest(GetParam().attribution, GetParam().language) {}
};

TEST_P(WheelShotsTest, TheWheelJustBeforeItStops) {
  WaitForGame();
  GameData* data = MainController::UserData();
  data->GuideStep = 5;
  data->FirstGetCash = true;
  data->GemRewardIndex = 5;
  game_.Restart();
  WaitForGame();
  MainController::GameWheelToShow = true;
  UI_Wheel* wheel = MainController::OpenWindow<UI_Wheel>(1);
  ASSERT_NE(wheel, nullptr);
  game_.Advance(WheelSpin::Length(WheelSpin::kRotate2) - 0.25);
  ASSERT_TRUE(game_.IsActive("UI_Wheel"));
  EXPECT_EQ(game_.Text("UI_Wheel/Panel/Title"), MainController::GetTextByName("wheel_title"));
  ChipGameTest::Shot(kWheelShots, std::string(GetParam().name) + ".png");
}

INSTANTIATE_TEST_SUITE_P(Packs, WheelShotsTest,
                         ::testing::Values(WheelShot{"Non-organic", "en", "pack_b_en"},
                                           WheelShot{"Non-organic", "ja", "pack_b_ja"},
                                           WheelShot{"Organic", "en", "pack_a_en"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
