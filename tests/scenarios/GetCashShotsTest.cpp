// Pictures of the cash popups in English and Japanese, in a country whose money comes before the
// number and one whose money follows it, each with its texts checked to be the language's own
// before it is taken: cash with the new player's wallet, cash towards the next cash-out, a gift
// card and the Facebook bonus, before and after it is taken.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/controller/MainController.h"
#include "core/runtime/TimeFormat.h"
#include "core/save/GameData.h"
#include "core/text/LanguageManager.h"
#include "core/text/MoneyFormat.h"
#include "core/windows/GetCashArgs.h"
#include "core/windows/UIManager.h"
#include "support/ChipGameTest.h"

namespace {

// Given as the first argument of every picture call, so that this suite's pictures stay together.
constexpr const char* kGetCashShots = "getcash-shots";

// Language and country vary separately: English is taken in two countries, so its texts stay the
// same while the money's layout changes.
struct GetCashShotsPlace {
  const char* language;
  const char* country;
};

class GetCashShotsTest : public ChipGameTest,
                         public ::testing::WithParamInterface<GetCashShotsPlace> {
 protected:
  // GetParam is static in gtest, so it can be read here before the WithParamInterface base is
  // constructed. The language goes in at construction, while the country waits until the game is
  // running.
  GetCashShotsTest() : ChipGameTest("Non-organic", GetParam().language) {}

  // The save and the country are set in a running game, which is then restarted so that it starts
  // up with them. The closing check proves that the country survived the restart.
  void StartInTheCountry() {
    WaitForGame();
    GameData* data = MainController::UserData();
    data->GuideStep = 5;
    data->FirstGetCash = true;
    data->FirstGetAmazon = true;
    data->GemRewardIndex = 5;
    data->HasReceiveSignReward = true;
    LanguageManager::Instance().SetCountryCode(GetParam().country);
    game_.Restart();
    WaitForGame();
    game_.Advance(2);
    ASSERT_EQ(LanguageManager::Instance().CountryCode(), GetParam().country);
  }
  void Open(const GetCashArgs& args) {
    UIManager::Instance().OpenWindow("UI_GetCash", args, nullptr, false);
    // Past the pop-in, the "no, thanks" link's second and the progress's count-up.
    game_.Advance(1.3);
  }
  // The expected text is looked up by key in the running game, so no translation is copied here;
  // params fill in the text's variable parts, such as the goal amount.
  void ExpectLocalised(const std::string& path, const char* key,
                       const std::vector<std::string>& params = {}) {
    EXPECT_EQ(game_.Text(path), MainController::GetTextByName(key, params)) << path;
  }
  // Hides the base's Shot, hence the qualified call. The prefix gives names such as
  // "ja_JP_cash.png"; without it the three places would share one name.
  void Shot(const std::string& name) {
    ChipGameTest::Shot(kGetCashShots,
                       std::string(GetParam().language) + "_" + GetParam().country + "_" + name);
  }
};

TEST_P(GetCashShotsTest, CashWithTheNewPlayersWallet) {
  StartInTheCountry();
  // The claim adds 500 x 5 = 2500, so the progress counts up to 6500 of the 30000 goal.
  MainController::UserData()->Cash = 4000;
  Open({RewardType::Cash, 500, RewardSource::Wheel});
  ExpectLocalised("UI_GetCash/Panel/Title", "congratulations");
  ExpectLocalised("UI_GetCash/Panel/ClaimBtn/Text", "claim");
  ExpectLocalised("UI_GetCash/Panel/NoThanksRow/NoThanks/Text", "no_thanks");
  ExpectLocalised("UI_GetCash/Panel/NewPlayer/Wallet", "get_money_window_text2");
  ExpectLocalised("UI_GetCash/Panel/NewPlayer/TimeLabel", "get_money_window_text4");
  ExpectLocalised("UI_GetCash/Panel/CashBlock/Des", "get_money_window_text3",
                  {MoneyFormat::FormatCash(30000, true)});
  EXPECT_EQ(game_.Text("UI_GetCash/Panel/Amount"), MoneyFormat::FormatCash(2500));
  Shot("cash_new_player.png");
}

TEST_P(GetCashShotsTest, CashTowardsTheNextCashOut) {
  StartInTheCountry();
  GameData* data = MainController::UserData();
  // An end time already past ends the new player's period, which hides the wallet part.
  data->NewPlayerActiveEndTime = TimeFormat::Now().AddSeconds(-1);
  // 41000 is already above the 30000 tier, so the goal becomes 50000; with 300 x 5 the progress
  // reaches 42500.
  data->Cash = 41000;
  Open({RewardType::Cash, 300, RewardSource::DrawBox});
  ASSERT_FALSE(game_.IsActive("UI_GetCash/Panel/NewPlayer"));
  ExpectLocalised("UI_GetCash/Panel/CashBlock/Des", "get_money_window_text3",
                  {MoneyFormat::FormatCash(50000, true)});
  Shot("cash.png");
}

TEST_P(GetCashShotsTest, AGiftCard) {
  StartInTheCountry();
  Open({RewardType::Amazon, 200, RewardSource::Wheel});
  ExpectLocalised("UI_GetCash/Panel/AmazonDes", "get_amazon_des");
  Shot("gift_card.png");
}

TEST_P(GetCashShotsTest, TheFacebookBonus) {
  StartInTheCountry();
  UIManager::Instance().OpenWindow("UI_GetCashFB", {}, nullptr, false);
  game_.Advance(0.7);
  ExpectLocalised("UI_GetCashFB/Panel/Title", "Get_FB_Tips1");
  ExpectLocalised("UI_GetCashFB/Panel/Des", "Get_FB_Tips2");
  ExpectLocalised("UI_GetCashFB/Panel/ClaimBtn/Text", "fb_btn_text");
  Shot("facebook.png");
}

TEST_P(GetCashShotsTest, TheFacebookBonusOnceTaken) {
  StartInTheCountry();
  // Set before the window opens, so that the claimed state shows without a login.
  MainController::UserData()->HasFbReward = true;
  UIManager::Instance().OpenWindow("UI_GetCashFB", {}, nullptr, false);
  game_.Advance(0.7);
  ExpectLocalised("UI_GetCashFB/Panel/ClaimBtn/Text", "claimed");
  Shot("facebook_taken.png");
}

INSTANTIATE_TEST_SUITE_P(Places, GetCashShotsTest,
                         ::testing::Values(GetCashShotsPlace{"en", "US"},
                                           GetCashShotsPlace{"en", "DE"},
                                           GetCashShotsPlace{"ja", "JP"}),
                         [](const auto& info) {
                           // gtest needs unique names of letters, digits and underscores; the
                           // country tells en_US from en_DE.
                           return std::string(info.param.language) + "_" + info.param.country;
                         });

}  // namespace
