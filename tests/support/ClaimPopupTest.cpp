/*
 * Adds to the chip game what the claim popup scenarios share: a record of box reward messages and
 * checks on balances and ad events. StartGame subscribes once the game is up, so boxClaims_ holds
 * only what is sent after that.
 */
#include "support/ClaimPopupTest.h"

#include "core/runtime/EventCenter.h"
#include "core/runtime/Messages.h"
#include "core/save/SaveManager.h"
#include "core/windows/UIManager.h"
#include "sdk/SdkServices.h"

ClaimPopupTest::ClaimPopupTest(const std::string& attribution, const std::string& language)
    : ChipGameTest(attribution, language) {}

ClaimPopupTest::~ClaimPopupTest() {
  // The handler captures this object, so it is removed while boxClaims_ and the game still exist;
  // the base class destroys the game later.
  EventCenter::Unsubscribe<BoxRewardClaimedMsg>(this);
}

void ClaimPopupTest::StartGame() {
  WaitForGame();
  game_.Advance(2);
  EventCenter::Subscribe<BoxRewardClaimedMsg>(
      this, [this](const BoxRewardClaimedMsg& msg) { boxClaims_.push_back(msg.Num); });
}

void ClaimPopupTest::ClosePopups() {
  UIManager& ui = UIManager::Instance();
  // Repeated because another popup may open once one is closed; five rounds keep it from looping
  // forever.
  for (int round = 0; round < 5 && ui.HasActiveWindow(UILayer::PopupLayer); ++round) {
    // A copy, so that closing windows cannot disturb the list being walked.
    const std::vector<UIView*> shown = ui.LayerStacks()[UILayer::PopupLayer];
    for (UIView* window : shown) ui.CloseWindowNow(window, false);
    game_.Frames(2);
  }
}

int ClaimPopupTest::Balance(RewardType type) {
  return SaveManager::Instance().GetBalance(type);
}

bool ClaimPopupTest::AdAskedFor(const std::string& placement) {
  for (const auto& e : SdkServices::Current().sentEvents().entries())
    if ((e.name == "ad" || e.name == "noads") && e.properties.value("type", "") == placement)
      return true;
  return false;
}
