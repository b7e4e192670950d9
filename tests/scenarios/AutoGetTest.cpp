// The auto-collect popup opened directly through the window manager: the amount it shows for each
// kind of prize, its animation ending in the payment and the rate request, and nothing without
// its open message.
#include <gtest/gtest.h>

#include <string>

#include "core/controller/MainController.h"
#include "core/save/SaveManager.h"
#include "core/text/MoneyFormat.h"
#include "core/windows/AutoGetArgs.h"
#include "engine/ui/CanvasGroup.h"
#include "merge/UI_AutoGet.h"
#include "support/ChipGameTest.h"

namespace {

// Opens the popup with a prize message, moves the game's clock through its animation and compares
// the balance before and after. Payment comes at the very end, so the tests advance by sums of the
// stage lengths: 1.7 seconds in all, with the fade out starting at 1.4.
const std::string kAutoGet = "UI_AutoGet";
// Fade in, shrink, grow with the amount fading in, settle, hold, fade out.
constexpr double kAutoGetSeconds = 0.3 + 0.15 + 0.3 + 0.15 + 0.5 + 0.3;

class AutoGetTest : public ChipGameTest {
 protected:
  // Runs one frame after opening, so that callers see the window at the start of its fade in. An
  // empty message opens it without a prize.
  UI_AutoGet* Open(std::any msg) {
    WaitForGame();
    UI_AutoGet* window = MainController::OpenWindow<UI_AutoGet>(std::move(msg));
    game_.Frames(1);
    return window;
  }
  int Balance(RewardType type) { return SaveManager::Instance().GetBalance(type); }
};

TEST_F(AutoGetTest, TheAmountIsAWholeNumberForGoldAndTheMoneyTextForCashAndGiftCards) {
  struct Case {
    RewardType type;
    std::string shown;
  };
  const Case cases[] = {
      {RewardType::Gold, "+1500"},
      {RewardType::Cash, "+" + MoneyFormat::FormatCash(1500)},
      {RewardType::Amazon, "+" + MoneyFormat::FormatAmazon(1500)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    // Read again for each kind, so the check is on the 1500 added and not on what earlier rounds
    // paid.
    const int before = Balance(c.type);
    ASSERT_NE(Open(AutoGetArgs{1500, c.type}), nullptr);
    EXPECT_EQ(game_.Text(kAutoGet + "/Panel/Num"), c.shown);
    // Each round must see the popup closed before the next one opens it again.
    game_.Advance(kAutoGetSeconds + 0.2);
    EXPECT_EQ(Balance(c.type), before + 1500);
    EXPECT_FALSE(game_.IsActive(kAutoGet));
  }
}

TEST_F(AutoGetTest, ThePopupFadesInBouncesAndPaysOnlyOnceItHasFadedOut) {
  const int before = Balance(RewardType::Gold);
  UI_AutoGet* window = Open(AutoGetArgs{1500, RewardType::Gold});
  ASSERT_NE(window, nullptr);
  auto* group = window->gameObject().GetComponent<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_LT(group->alpha(), 0.5f);
  EXPECT_FALSE(game_.IsActive(kAutoGet + "/Panel")) << "the panel waits for the fade";
  // 0.75 seconds: the fade in, the shrink and the growth, after which the window is fully opaque
  // but still unpaid.
  game_.Advance(0.3 + 0.15 + 0.3);
  EXPECT_FLOAT_EQ(group->alpha(), 1.f);
  EXPECT_TRUE(game_.IsActive(kAutoGet + "/Panel"));
  EXPECT_EQ(Balance(RewardType::Gold), before);
  // Brings the total to about 1.4 seconds, where the hold ends and the fade out begins.
  game_.Advance(0.15 + 0.5);
  EXPECT_EQ(Balance(RewardType::Gold), before) << "not before the fade out";
  // Longer than the 0.3 seconds of the fade out, so the payment and the close are both past.
  game_.Advance(0.5);
  EXPECT_EQ(Balance(RewardType::Gold), before + 1500);
  EXPECT_FALSE(game_.IsActive(kAutoGet));
  EXPECT_TRUE(game_.IsActive(MainController::kRateWindow)) << "its close asks for the rate window";
}

TEST_F(AutoGetTest, WithoutItsArgumentsThePopupShowsAndPaysNothing) {
  const int gold = Balance(RewardType::Gold);
  const int cash = Balance(RewardType::Cash);
  Open({});
  // Waits past the whole animation, so that a late payment would show too.
  game_.Advance(kAutoGetSeconds + 0.5);
  EXPECT_FALSE(game_.IsActive(kAutoGet));
  EXPECT_EQ(Balance(RewardType::Gold), gold);
  EXPECT_EQ(Balance(RewardType::Cash), cash);
  EXPECT_FALSE(game_.IsActive(MainController::kRateWindow));
}

}  // namespace
