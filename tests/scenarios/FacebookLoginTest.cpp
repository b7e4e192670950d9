// The Facebook bonus end to end: the chip game's Facebook button opens the popup, its claim logs
// in through the local social login, and only a login that succeeds pays the bonus, once per
// install. The driver's "login" command decides how the login answers.
#include <gtest/gtest.h>

#include <string>

#include "cashout/UI_GetCashFB.h"
#include "core/controller/MainController.h"
#include "core/save/GameData.h"
#include "core/text/LanguageEnum.h"
#include "core/windows/UIManager.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "monetisation/FacebookManager.h"
#include "sdk/LoginClient.h"
#include "sdk/SdkServices.h"
#include "support/ClaimPopupTest.h"

namespace {

const std::string kFbLoginPopup = "UI_GetCashFB";
const std::string kGameFacebookButton = "UI_Game_Merge/bottom/btnNode/fbBtn";
constexpr const char* kFacebookShots = "facebook_login";

class FacebookLoginTest : public ClaimPopupTest {
 protected:
  FacebookLoginTest() : ClaimPopupTest("Non-organic") {}

  // The guide fields are set after the start, on the live save, so that neither the guided swipes
  // nor the first-cash guide is still due when the bonus changes the cash balance. Popups already
  // up are closed last, which leaves the Facebook button free to tap.
  void StartPastTheGuide() {
    StartGame();
    GameData* data = MainController::UserData();
    data->GuideStep = 5;
    data->FirstGetCash = true;
    ClosePopups();
  }
  void OpenFromTheGame() {
    game_.Tap(kGameFacebookButton);
    game_.Frames(1);
    PassPopIn();
    ASSERT_TRUE(Shown(kFbLoginPopup));
  }
  // Set the result before the claim that should get it. It is kept until another valid command
  // replaces it.
  void SetLogin(const std::string& result) {
    ASSERT_EQ(Send({{"cmd", "login"}, {"result", result}})["ok"], true);
  }
  // Claims and lets the login answer.
  void Claim() {
    game_.Tap(kFbLoginPopup + "/Panel/ClaimBtn");
    game_.Advance(1);
  }
  // Call this only while the popup is loaded, as the window is used without a null check. A
  // missing button reads as not interactable.
  bool ClaimInteractable() {
    engine::GameObject* button =
        MainController::UIMgr().GetLoadedWindow(kFbLoginPopup)->gameObject().Find("Panel/ClaimBtn");
    return button && button->GetComponent<engine::Button>()->interactable();
  }
  // Counts statistics events only; an entry of another kind with the same name adds 0.
  static int Sent(const std::string& name) {
    int count = 0;
    for (const auto& entry : SdkServices::Current().sentEvents().entries())
      count += entry.kind == ServiceEventLog::Kind::kStatistics && entry.name == name;
    return count;
  }
  // Searches all kept lines from the first one, so a line left by an earlier login also counts
  // unless the log is cleared in between.
  static bool LoggedCancel() {
    for (const auto& line : engine::Log::LinesSince(0))
      if (line.text == FacebookManager::kCancelledLog) return true;
    return false;
  }
};

TEST_F(FacebookLoginTest, ASuccessfulLoginPaysTheBonusOnceAndThePopupThenShowsItClaimed) {
  StartPastTheGuide();
  const int before = Balance(RewardType::Cash);
  SetLogin("success");
  OpenFromTheGame();
  game_.Tap(kFbLoginPopup + "/Panel/ClaimBtn");
  // Stops 0.2 seconds after the tap, while the login is still pending, to show that the tap itself
  // pays nothing. The further 1.5 seconds let the answer arrive.
  game_.Advance(0.2);
  EXPECT_EQ(Balance(RewardType::Cash), before) << "nothing before the login answers";
  EXPECT_TRUE(Shown(kFbLoginPopup));
  game_.Advance(1.5);
  EXPECT_EQ(Balance(RewardType::Cash), before + UI_GetCashFB::kRewardCash);
  EXPECT_TRUE(MainController::UserData()->HasFbReward);
  EXPECT_FALSE(Shown(kFbLoginPopup));
  EXPECT_EQ(Sent("fb_click"), 1);
  EXPECT_EQ(Sent("fb_ok"), 1);

  // The same popup is opened again on a save that now has HasFbReward set.
  OpenFromTheGame();
  EXPECT_EQ(game_.Text(kFbLoginPopup + "/Panel/ClaimBtn/Text"),
            MainController::GetText(LanguageEnum::claimed));
  EXPECT_FALSE(ClaimInteractable());
  Shot(kFacebookShots, "claimed.png");
  auto* popup = dynamic_cast<UI_GetCashFB*>(MainController::UIMgr().GetLoadedWindow(kFbLoginPopup));
  ASSERT_NE(popup, nullptr);
  // The button is disabled, so the claim is called directly: this shows that the popup's own
  // method refuses a second bonus, not just its button.
  popup->Claim();
  game_.Advance(1);
  EXPECT_EQ(SdkServices::Current().login().loginCount(), 1) << "no second login for the bonus";
  EXPECT_EQ(Balance(RewardType::Cash), before + UI_GetCashFB::kRewardCash);
}

// A login the player cancels or that fails grants nothing and leaves the popup up with its
// claim button; a later login that succeeds still pays.
TEST_F(FacebookLoginTest, ACancelledOrFailedLoginGrantsNothingAndKeepsThePopup) {
  StartPastTheGuide();
  const int before = Balance(RewardType::Cash);
  OpenFromTheGame();
  // Both results run on the one popup opened above, so the second pass also proves that the claim
  // button still works after a cancelled login.
  for (const char* result : {"cancel", "fail"}) {
    SCOPED_TRACE(result);
    // Without this, the line logged for "cancel" would satisfy the check in the "fail" pass too.
    engine::Log::ClearKeptLines();
    SetLogin(result);
    Claim();
    EXPECT_TRUE(LoggedCancel());
    EXPECT_EQ(Balance(RewardType::Cash), before);
    EXPECT_FALSE(MainController::UserData()->HasFbReward);
    EXPECT_TRUE(Shown(kFbLoginPopup));
    EXPECT_TRUE(ClaimInteractable());
    EXPECT_TRUE(game_.IsActive(kGameFacebookButton));
  }
  EXPECT_EQ(Sent("fb_ok"), 0);
  SetLogin("success");
  Claim();
  EXPECT_EQ(Balance(RewardType::Cash), before + UI_GetCashFB::kRewardCash);
  // Logins that pay nothing are counted as well: one cancelled, one failed and one successful make
  // 3.
  EXPECT_EQ(SdkServices::Current().login().loginCount(), 3);
}

TEST_F(FacebookLoginTest, TheDriversLoginCommandRefusesAnUnknownResult) {
  StartPastTheGuide();
  // A known result is set first, so that the last check can tell whether a refused command changed
  // it.
  SetLogin("cancel");
  // Three ways to be invalid: an unknown word, no result at all, and a number where a string
  // belongs.
  for (const nlohmann::json& command :
       {nlohmann::json{{"cmd", "login"}, {"result", "maybe"}}, nlohmann::json{{"cmd", "login"}},
        nlohmann::json{{"cmd", "login"}, {"result", 1}}}) {
    SCOPED_TRACE(command.dump());
    EXPECT_EQ(Send(command)["ok"], false);
  }
  EXPECT_EQ(SdkServices::Current().login().result(), SdkSettings::LoginResult::kCancel);
}

}  // namespace
