// The big win opened directly through the window manager: the pointer's swing and sectors, the
// claim's pulse with the screen input off, and the rewarded ad paying, closed early or missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/controller/MainController.h"
#include "core/save/SaveManager.h"
#include "core/text/MoneyFormat.h"
#include "core/windows/UIManager.h"
#include "engine/Engine.h"
#include "engine/ui/EventSystem.h"
#include "merge/UI_BigWin.h"
#include "monetisation/AdShowHelper.h"
#include "sdk/AdNetwork.h"
#include "sdk/SdkServices.h"
#include "support/ChipGameTest.h"

namespace {

// Checks the window in two ways: by setting its base reward and pointer angle directly, which
// gives exact sums, and by tapping its buttons and letting time pass. A claim stops the pointer,
// pulses the sector with input blocked and then asks for a rewarded ad; the prize is paid only if
// that ad pays, but the window closes and input returns either way. Tests that claim let two
// seconds pass before opening the window, so the ads are settled by then.
const std::string kBigWin = "UI_BigWin";
// The whole pulse, four times the window's constant of the same name; the qualified name below
// means a quarter of it.
constexpr double kPulseSeconds = 4 * UI_BigWin::kPulseSeconds;

class BigWinTest : public ChipGameTest {
 protected:
  // The one frame gives the pointer its first turn, so it is already slightly off zero when a test
  // reads it.
  UI_BigWin* Open() {
    WaitForGame();
    UI_BigWin* window = MainController::OpenWindow<UI_BigWin>();
    game_.Frames(1);
    return window;
  }
  // Past the pop-in, whose mask takes the taps.
  UI_BigWin* OpenForTaps() {
    UI_BigWin* window = Open();
    game_.Advance(0.6);
    return window;
  }
  // The block belongs to the engine's event system and not to the window, so one left behind would
  // outlast the window.
  bool InputBlocked() { return engine::Engine::Current().eventSystem().inputBlocked(); }
  int Cash() { return SaveManager::Instance().GetBalance(RewardType::Cash); }
  bool Shown() { return game_.IsActive(kBigWin); }
};

TEST_F(BigWinTest, ThePointerStartsInTheMiddleTwoSectorTurnsTowardsPlusNinetyAndSwingsBack) {
  UI_BigWin* opened = Open();
  ASSERT_NE(opened, nullptr);
  UI_BigWin& window = *opened;
  EXPECT_GE(window.mBaseReward, UI_BigWin::kMinBaseReward);
  EXPECT_LE(window.mBaseReward, UI_BigWin::kMaxBaseReward);
  EXPECT_EQ(window.RateIndex, 2);
  EXPECT_GT(window.PointerAngle(), 0.f) << "the first tick turns towards +90";
  EXPECT_LE(window.PointerAngle(), 2 * UI_BigWin::kStartSpeed);
  // The 2 is the multiplier of the starting sector, not its index, which happens to be 2 as well.
  EXPECT_EQ(game_.Text(kBigWin + "/Panel/MidBg/Num"),
            MoneyFormat::FormatCash(window.mBaseReward * 2));
  // The labels count from one and the rates from zero: Num6 shows the rate at index 5.
  for (int i = 1; i <= 6; ++i)
    EXPECT_EQ(game_.Text(kBigWin + "/Panel/MidBg/Mask/Num" + std::to_string(i)),
              "x" + std::to_string(UI_BigWin::mRates[static_cast<size_t>(i - 1)]));

  // Both start beyond the far end of the swing, so the first reading replaces them.
  float highest = -180.f;
  float lowest = 180.f;
  for (int frame = 0; frame < 240; ++frame) {
    game_.Frames(1);
    highest = std::max(highest, window.PointerAngle());
    lowest = std::min(lowest, window.PointerAngle());
    EXPECT_EQ(game_.Text(kBigWin + "/Panel/MidBg/Num"),
              MoneyFormat::FormatCash(window.CurrentReward()));
  }
  // Equality checks both sides of the limit: the swing must reach each end within the 240 frames
  // and must not overshoot it by part of a step.
  EXPECT_FLOAT_EQ(highest, UI_BigWin::kMaxAngle);
  EXPECT_FLOAT_EQ(lowest, -UI_BigWin::kMaxAngle);
}

TEST_F(BigWinTest, EachThirtyDegreesFromMinusNinetyPaysItsMultiplier) {
  UI_BigWin* opened = Open();
  ASSERT_NE(opened, nullptr);
  UI_BigWin& window = *opened;
  window.mBaseReward = 1000;
  struct Case {
    float angle;
    int rateIndex;
    int reward;
  };
  // Indices run down from +90: 75 degrees is sector 0, 45 is 1, and -75 is 5. With a base of 1000
  // the reward shows the multiplier, so -15 degrees gives sector 3 and 5000, five times the base.
  // Zero falls in sector 2, on the positive side.
  const Case cases[] = {
      {-90.f, 5, 4000}, {-75.f, 5, 4000}, {-45.f, 4, 2000}, {-15.f, 3, 5000},
      {0.f, 2, 2000},   {15.f, 2, 2000},  {45.f, 1, 3000},  {75.f, 0, 2000},
      {90.f, 0, 2000},  {270.f, 5, 4000},  // the view keeps -90 as 270
  };
  for (const Case& c : cases) {
    // No frame runs between setting the angle and reading the sector, so the swing cannot move the
    // pointer away.
    window.SetPointerAngle(c.angle);
    EXPECT_EQ(window.CurrentRateIndex(), c.rateIndex) << c.angle;
    EXPECT_EQ(window.CurrentReward(), c.reward) << c.angle;
  }
  window.mBaseReward = UI_BigWin::kMinBaseReward;
  window.SetPointerAngle(0.f);
  EXPECT_EQ(window.CurrentReward(), 1000) << "the smallest prize";
}

TEST_F(BigWinTest, ClaimingStopsThePointerPulsesTheSectorWithInputOffAndPaysOnceTheAdPays) {
  game_.Advance(2);  // the ads have loaded
  UI_BigWin* opened = OpenForTaps();
  ASSERT_NE(opened, nullptr);
  UI_BigWin& window = *opened;
  window.mBaseReward = 1000;
  // Sector 5 pays four times the base, hence the 4000 expected below.
  window.SetPointerAngle(-90.f);
  const int before = Cash();
  game_.Tap(kBigWin + "/Panel/ClaimButton");
  EXPECT_TRUE(InputBlocked());
  EXPECT_EQ(window.RatedReward, 4000);
  EXPECT_EQ(window.RateIndex, 5);
  const float stopped = window.PointerAngle();
  game_.Advance(UI_BigWin::kPulseSeconds);
  EXPECT_FLOAT_EQ(window.PointerAngle(), stopped);
  // Num6 is the label of the claimed sector, index 5, seen enlarged after the first quarter of the
  // pulse.
  EXPECT_GT(window.gameObject().Find("Panel/MidBg/Mask/Num6")->transform().localScale().x, 1.5f);
  EXPECT_TRUE(game_.session().State()["ads"]["showing"].is_null()) << "the ad waits for the pulse";
  // The remaining three quarters of the pulse, with a little over for the ad to be asked for.
  game_.Advance(kPulseSeconds - UI_BigWin::kPulseSeconds + 0.1);
  game_.Frames(2);
  EXPECT_EQ(game_.session().State()["ads"]["showing"], "rewarded");
  EXPECT_EQ(Cash(), before);
  // Long enough for the ad's countdown to run out; no tap closes the ad here.
  game_.Advance(6);
  EXPECT_EQ(Cash(), before + 4000);
  EXPECT_FALSE(InputBlocked());
  EXPECT_FALSE(Shown());
}

TEST_F(BigWinTest, AnAdClosedBeforeItPaysClosesTheWindowEmptyHandedWithInputBack) {
  game_.Advance(2);
  ASSERT_NE(OpenForTaps(), nullptr);
  const int before = Cash();
  game_.Tap(kBigWin + "/Panel/ClaimButton");
  game_.Advance(kPulseSeconds + 0.1);
  game_.Frames(2);
  ASSERT_EQ(game_.session().State()["ads"]["showing"], "rewarded");
  EXPECT_TRUE(InputBlocked());
  // Ends the ad from the service's side before its countdown is over, so no reward has been
  // earned.
  ASSERT_TRUE(SdkServices::Current().ads().CloseShowing());
  game_.Frames(3);
  EXPECT_FALSE(InputBlocked());
  // Runs on past the time at which the ad would have paid, to catch a late payment.
  game_.Advance(6);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Cash(), before) << "nothing paid, not even later";
}

TEST_F(BigWinTest, WithoutAnyAdTheWindowClosesEmptyHandedWithInputBack) {
  // Set before the two seconds in which ads load, so that none is ready when the claim asks for
  // one.
  SdkServices::Current().ads().SetInventory(SdkSettings::Inventory::kFail,
                                            SdkSettings::Inventory::kFail);
  game_.Advance(2);
  ASSERT_NE(OpenForTaps(), nullptr);
  const int before = Cash();
  game_.Tap(kBigWin + "/Panel/ClaimButton");
  game_.Advance(kPulseSeconds + 0.1);
  EXPECT_TRUE(InputBlocked()) << "while the ad is waited for";
  // The window gives up only after the full wait for an ad, so input stays blocked until then.
  game_.Advance(AdShowHelper::kRewardedWaitSeconds + 0.5);
  EXPECT_FALSE(InputBlocked());
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Cash(), before);
}

TEST_F(BigWinTest, NoThanksClosesWithoutPaymentAndStopsThePointer) {
  ASSERT_NE(OpenForTaps(), nullptr);
  const int before = Cash();
  game_.Tap(kBigWin + "/Panel/NoThanksButton");
  // No ad is asked for on this path, so a second is enough for the window to close.
  game_.Advance(1);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(Cash(), before);
  EXPECT_FALSE(InputBlocked());
}

}  // namespace
