// The first game of a new save in pack B: the fixed first board, and half a second after it was
// built the first gem reward, which no merge earned and which cannot be declined: 2500 cash in the
// box, paid by the claim. Closing it leads on to the cash-out guide. Outside pack B, or once the
// first cash was given, the first board opens no gem reward.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/controller/MainController.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/Messages.h"
#include "core/runtime/ResLoader.h"
#include "core/save/GameData.h"
#include "core/text/LanguageManager.h"
#include "core/text/MoneyFormat.h"
#include "core/windows/UIManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "merge/ChipRuleTables.h"
#include "merge/GemBar.h"
#include "merge/UI_Game_Merge.h"
#include "merge/UI_GemReward.h"
#include "support/ChipGameTest.h"

namespace {

// Drives a whole game through its scene: the tests advance game time, tap nodes by path and
// compare what the nodes show with the saved data. The attribution passed by the fixture's
// constructor picks the pack, so the pack A fixture is the same one started as "Organic". The long
// test is a single run whose steps depend on each other: the reward must be open before its box is
// tapped, the box opened before the claim, and the window closed before the guide is checked. The
// two short tests wait past the reward's delay and expect nothing.
constexpr const char* kFirstGameShots = "first-game-pack-b-shots";
constexpr const char* kFirstReward = "UI_GemReward";
constexpr const char* kFirstGameBar = "UI_Game_Merge/Top/GemLoading";

class FirstGamePackBTest : public ChipGameTest {
 protected:
  explicit FirstGamePackBTest(const std::string& attribution = "Non-organic")
      : ChipGameTest(attribution) {}

  std::string Path(const std::string& part) const { return std::string(kFirstReward) + part; }
  // Gives an empty string when the node's info has no sprite or a sprite that is not a string, so
  // a missing picture fails the comparison instead of throwing on the conversion.
  std::string Sprite(const std::string& path) {
    const nlohmann::json info = game_.session().NodeInfo(path);
    return info.value("sprite", nlohmann::json()).is_string() ? info["sprite"].get<std::string>()
                                                              : std::string();
  }
};

class FirstGamePackATest : public FirstGamePackBTest {
 protected:
  FirstGamePackATest() : FirstGamePackBTest("Organic") {}
};

TEST_F(FirstGamePackBTest, TheFirstGemRewardOpensAfterTheFirstBoardPaysItsCashAndLeadsToTheGuide) {
  std::vector<GuideType> guideRequests;
  // Subscribed before the game is waited for, so a guide request sent while it starts would be
  // recorded too and break the exact comparison at the end.
  EventCenter::Subscribe<ShowCashOutGuideMsg>(this, [&guideRequests](const ShowCashOutGuideMsg& m) {
    guideRequests.push_back(m.guideType);
  });
  UI_Game_Merge& window = WaitForGame();
  ASSERT_TRUE(MainController::IsPackB());
  GameData& data = *MainController::UserData();
  EXPECT_EQ(data.GuideStep, 0);
  EXPECT_EQ(data.GemRewardIndex, 0);
  // Cells are addressed as {x, y}, but the layout table is indexed row first.
  for (int y = 0; y < ChipGrid::kRows; ++y)
    for (int x = 0; x < ChipGrid::kColumns; ++x)
      EXPECT_EQ(window.board().grid().Level({x, y}), kGuideLayout[y][x]) << x << "," << y;

  // The bar waits for its first target: all four open, nothing filled.
  EXPECT_TRUE(game_.IsActive(kFirstGameBar));
  const char* targets[] = {"Game/q_3", "Game/q_5", "Game/q_8", "Game/q_10"};
  // Slots count from 0 and nodes from 1: slot 0 is Gem1 with q_3, slot 3 is Gem4 with q_10.
  for (int slot = 0; slot < 4; ++slot) {
    const std::string gem = std::string(kFirstGameBar) + "/Gem" + std::to_string(slot + 1);
    EXPECT_EQ(Sprite(gem), targets[slot]) << gem;
    EXPECT_FALSE(game_.IsActive(gem + "/Check")) << gem;
    EXPECT_TRUE(game_.IsActive(gem + "/Box")) << gem;
  }
  EXPECT_EQ(game_.session()
                .FindNode(std::string(kFirstGameBar) + "/Gem1")
                ->GetComponent<engine::Image>()
                ->color(),
            GemBar::kOpenColor);

  // The two steps bracket the delay: 0.4 s is short of 0.5 s and 0.4 + 0.2 = 0.6 s is past it.
  // This holds only while WaitForGame returns less than 0.1 s after the build.
  game_.Advance(0.4);
  EXPECT_FALSE(game_.IsActive(kFirstReward)) << "not yet: half a second after the build";
  game_.Advance(0.2);
  ASSERT_TRUE(game_.IsActive(kFirstReward));
  EXPECT_TRUE(MainController::GemRewardToShow);
  EXPECT_EQ(data.GemRewardIndex, 0) << "the guide's reward is not counted";
  // The cast gives null both for a window that is not loaded and for one of another type, and the
  // assertion then stops the test before its fields are read.
  auto* reward = dynamic_cast<UI_GemReward*>(UIManager::Instance().GetLoadedWindow(kFirstReward));
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->CashReward, 2500);
  EXPECT_FALSE(reward->NeedAd);
  EXPECT_FALSE(game_.IsActive(Path("/Panel/BoxObj/BtNo"))) << "it cannot be declined";
  EXPECT_FALSE(game_.IsActive(Path("/Panel/BoxObj/BoxTitleGem")));
  EXPECT_FALSE(game_.IsActive(Path("/Gem"))) << "no gem flies in";
  EXPECT_FALSE(game_.IsActive(Path("/Panel/BoxObj/BtOpen/AdIcon")));
  EXPECT_EQ(game_.Text(Path("/Panel/BoxObj/MaxCashNode/MaxCash")), MoneyFormat::FormatCash(50000));
  EXPECT_EQ(game_.Text(Path("/Panel/RewardObj/RewardCash")), MoneyFormat::FormatCash(2500));
  // No cash yet: the first cash tier is the whole way off.
  const std::string tips = MainController::GetTextByName(
      "box_reward_tips1", {MoneyFormat::FormatCash(30000), MoneyFormat::FormatCash(30000)});
  EXPECT_EQ(game_.Text(Path("/Panel/BoxObj/CashOut/Tips")), tips);
  // The cash-out art has the payout's picture, so its icon shows.
  ASSERT_NE(ResLoader::Instance().GetSprite(
                GameConst::AtlasCashOutCard,
                "reward_paypal_" + LanguageManager::Instance().GetPayoutName()),
            nullptr);
  EXPECT_TRUE(game_.IsActive(Path("/Panel/BoxObj/CashOut/PayIcon")));
  game_.Advance(1);
  Shot(kFirstGameShots, "first_gem_reward_box.png");

  game_.Tap(Path("/Panel/BoxObj/BtOpen"));
  EXPECT_TRUE(game_.IsActive(Path("/Panel/RewardObj")));
  game_.Advance(0.5);
  Shot(kFirstGameShots, "first_gem_reward_open.png");
  // Read after the box is opened and before the claim, so the difference of 2500 belongs to the
  // claim alone.
  const int cash = data.Cash;
  game_.Tap(Path("/Panel/RewardObj/BtClaim"));
  EXPECT_EQ(data.Cash, cash + 2500);
  EXPECT_FALSE(MainController::GemRewardToShow);
  // Long enough for the window to close and the cash counter to finish; a label read in the middle
  // of counting would not match the saved cash.
  game_.Advance(1.5);
  EXPECT_FALSE(game_.IsActive(kFirstReward));
  EXPECT_EQ(data.GemRewardIndex, 0);
  // Comparing whole vectors checks the number of requests as well as the type: none, or a second
  // one, fails.
  EXPECT_EQ(guideRequests, std::vector<GuideType>{GuideType::Cashout_Cash});
  EXPECT_EQ(game_.Text("UI_Game_Merge/Top/Panel/Cash/num"), MoneyFormat::FormatCash(data.Cash))
      << "the cash counter has counted up";

  // The cash guide points at the PayPal button.
  EXPECT_TRUE(data.FirstGetCash);
  EXPECT_EQ(data.GuideStep, 1);
  EXPECT_TRUE(game_.IsActive("UI_Guide"));
  EXPECT_TRUE(game_.IsActive("UI_Guide/cashGuide"));
  Shot(kFirstGameShots, "first_cash_guide.png");
}

TEST_F(FirstGamePackBTest, OnceTheFirstCashWasGivenTheFirstBoardOpensNoGemReward) {
  WaitForGame();
  // With the guide step at 0 again the restarted game is still at its first board, which leaves
  // the cash flag as the reason for no reward.
  MainController::UserData()->FirstGetCash = true;
  MainController::UserData()->GuideStep = 0;
  game_.Restart();
  WaitForGame();
  // Twice the reward's delay, so a reward that was due would be open by now.
  game_.Advance(1);
  EXPECT_FALSE(game_.IsActive(kFirstReward));
  EXPECT_FALSE(MainController::GemRewardToShow);
}

TEST_F(FirstGamePackATest, OutsidePackBTheFirstBoardOpensNoGemReward) {
  WaitForGame();
  ASSERT_FALSE(MainController::IsPackB());
  game_.Advance(1);
  // Stricter than asking whether it is active: a window loaded but hidden would fail here too.
  EXPECT_FALSE(UIManager::Instance().IsLoaded(kFirstReward));
  EXPECT_FALSE(MainController::GemRewardToShow);
  EXPECT_FALSE(game_.IsActive(kFirstGameBar));
}

}  // namespace
