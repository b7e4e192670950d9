// A new player in pack B plays through the driver, as a player would, until the wheel, the nine-box
// draw, the gift boxes and a giveaways spin have each paid out. Every popup on the way is answered
// the way a player would (claims taken, ads watched to the end or declined), and every balance
// change is checked against the amount the window showed.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cashout/UI_GetCash.h"
#include "core/controller/MainController.h"
#include "core/device/GameUtil.h"
#include "core/runtime/EnumNames.h"
#include "core/save/GameData.h"
#include "core/save/SaveManager.h"
#include "core/tables/TableManager.h"
#include "core/tables/records/DrawRewardBase_Record.h"
#include "core/text/MoneyFormat.h"
#include "core/windows/UIManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "merge/MoveReport.h"
#include "merge/UI_Game_Merge.h"
#include "rewards/BoxItem.h"
#include "rewards/GiftBoxRewardItem.h"
#include "rewards/RewardType.h"
#include "rewards/UI_DrawBox.h"
#include "rewards/UI_GetReward.h"
#include "rewards/UI_GiftBox.h"
#include "rewards/UI_Giveaways.h"
#include "rewards/UI_Wheel.h"
#include "sdk/AdNetwork.h"
#include "sdk/SdkServices.h"
#include "support/ChipGameTest.h"

namespace {

using nlohmann::json;

constexpr int kMostMoves = 400;
constexpr int kMostPopupsInARow = 40;
constexpr const char* kGiveawaysButton = "UI_Game_Merge/bottom/btnNode/cashOut";

// The balances a reward can change.
constexpr RewardType kBalances[] = {
    RewardType::Gold,
    RewardType::Cash,
    RewardType::Key,
    RewardType::Amazon,
    RewardType::Gem,
    RewardType::Macbook,
    RewardType::SamsungPhone,
    RewardType::SonyTV,
    RewardType::LV_Bag,
    RewardType::iPad,
    RewardType::DysonHairDryer,
    RewardType::Switch,
    RewardType::PhilipsCoffeeMachine,
    RewardType::GucciPerfume,
    RewardType::ChanelLipstick,
    RewardType::CashCard,
};

using Balances = std::map<RewardType, int>;

Balances ReadBalances() {
  Balances balances;
  for (RewardType type : kBalances) balances[type] = SaveManager::Instance().GetBalance(type);
  const GameData& data = *MainController::UserData();
  balances[RewardType::Hammer] = data.Hammer;
  balances[RewardType::PropPlus] = data.PropPlus;
  balances[RewardType::PropDelete] = data.PropDelete;
  return balances;
}

// What changed between two readings, without the balances that stayed.
Balances Changes(const Balances& before, const Balances& after) {
  Balances changes;
  for (const auto& [type, value] : after)
    if (value != before.at(type)) changes[type] = value - before.at(type);
  return changes;
}

// "+1230" and "1,230" read 1230.
int Amount(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (c >= '0' && c <= '9') digits += c;
  return digits.empty() ? -1 : std::stoi(digits);
}

class EconomyTest : public ChipGameTest {
 protected:
  EconomyTest() : ChipGameTest("Non-organic") {}

  template <class Window>
  static Window* Loaded(const char* name) {
    return dynamic_cast<Window*>(UIManager::Instance().GetLoadedWindow(name));
  }

  // The popup on top of the screen: the last window of the highest layer above the game. The
  // guide of the first board's swipes is played by the swipes, not answered.
  std::string TopPopup() {
    const json windows = game_.session().State()["windows"];
    std::string top;
    int topLayer = 0;
    for (const auto& [layer, names] : windows.items())
      if (std::stoi(layer) > topLayer && !names.empty() &&
          (names.back() != "UI_Guide" || GuidePointsAtACounter())) {
        topLayer = std::stoi(layer);
        top = names.back().get<std::string>();
      }
    return top;
  }

  json ShowingAd() { return game_.session().State()["ads"]["showing"]; }

  // Watches the full-screen ad that is up, if any, to its end.
  void WatchAd() {
    game_.Frames(2);
    if (ShowingAd().is_null()) return;
    ++adsWatched_;
    EXPECT_EQ(Send({{"cmd", "ad"}, {"action", "finish"}})["ok"], true);
    game_.Advance(1);
  }

  // The move on the board that merges the most, else any move; false when the board takes none.
  bool PlayOneMove(UI_Game_Merge& window) {
    size_t most = 0;
    SwipeFirstWanted(window, [&most](const MoveReport& r) {
      most = std::max(most, r.merges.size());
      return false;
    });
    if (most > 0 &&
        SwipeFirstWanted(window, [most](const MoveReport& r) { return r.merges.size() == most; }))
      return true;
    return SwipeFirstWanted(window, [](const MoveReport&) { return true; });
  }

  // Lets the move play out, answering every popup it opens; then answers the ones left.
  void Settle(UI_Game_Merge& window) {
    for (int i = 0; i < 60 * 30 && !window.IsAtRest(); ++i) {
      game_.Frames(1);
      if (!TopPopup().empty()) AnswerPopups();
    }
    game_.Advance(0.5);
    AnswerPopups();
  }

  void AnswerPopups() {
    for (int i = 0; i < kMostPopupsInARow; ++i) {
      const std::string top = TopPopup();
      if (top.empty()) return;
      Answer(top);
    }
    ADD_FAILURE() << "popups keep coming: " << TopPopup();
  }

  void Answer(const std::string& popup) {
    if (popup == "UI_GemReward") return AnswerGemReward();
    if (popup == "UI_Guide") return AnswerGuide();
    if (popup == "UI_Wheel") return AnswerWheel();
    if (popup == "UI_DrawBox") return AnswerDrawBox();
    if (popup == "UI_GiftBox") return AnswerGiftBox();
    if (popup == "UI_MultiplicityReward") return AnswerGoldReel();
    if (popup == "UI_GetReward") return AnswerFragments();
    if (popup == "UI_GetKey") return AnswerKeys();
    if (popup == "UI_DailyTask") return AnswerSignIn();
    if (popup == "UI_GameOver") return AnswerGameOver();
    if (popup == "UI_Rate") return Tap("UI_Rate/Panel/btnCancel");
    if (popup == "UI_AutoGet") return AnswerAutoGet();
    if (popup == "UI_BigWin") return Tap("UI_BigWin/Panel/NoThanksButton");
    if (popup == "UI_Giveaways") return Tap("UI_Giveaways/UpLayer/BackButton");
    if (popup == "UI_GetCash") return AnswerCash();
    if (popup == "UI_NewPlayerActive") return LeaveCashOut("UI_NewPlayerActive/Panel/CloseBtn");
    if (popup == "UI_AmazonCashOut") return LeaveCashOut("UI_AmazonCashOut/UpLayer/BackButton");
    ADD_FAILURE() << "no answer for " << popup;
    game_.Advance(1);
  }

  void Tap(const std::string& path) {
    game_.Tap(path);
    game_.Frames(2);
  }

  // The cash-out windows the guides lead to are left at once, once they have popped in.
  void LeaveCashOut(const std::string& closeButton) {
    game_.Advance(0.6);
    Tap(closeButton);
    game_.Advance(0.5);
  }

  // The gem rewards are declined once their gem is in the box; the first, which cannot be
  // declined, is claimed.
  void AnswerGemReward() {
    game_.Advance(1.6);
    if (game_.IsActive("UI_GemReward/Panel/BoxObj/BtNo"))
      return Tap("UI_GemReward/Panel/BoxObj/BtNo");
    const Balances before = ReadBalances();
    const int shown = Amount(game_.Text("UI_GemReward/Panel/RewardObj/RewardCash"));
    Tap("UI_GemReward/Panel/BoxObj/BtOpen");
    game_.Advance(0.5);
    Tap("UI_GemReward/Panel/RewardObj/BtClaim");
    EXPECT_EQ(Changes(before, ReadBalances()), (Balances{{RewardType::Cash, shown}}));
    game_.Advance(1.5);
  }

  // The guides of the first cash and the first gift card point at their counter; a tap there
  // moves on.
  bool GuidePointsAtACounter() {
    return game_.IsActive("UI_Guide/cashGuide") || game_.IsActive("UI_Guide/amazonGuide");
  }
  void AnswerGuide() { Tap("UI_Guide/ClickArea"); }

  void AnswerGameOver() {
    ++gamesOver_;
    game_.Advance(1);
    Tap("UI_GameOver/base/btnOpen");
    game_.Advance(1);
  }

  // The wheel spins by itself; a gold or hammer slot pays at once, any other hands its prize to a
  // claim popup, and the wheel closes after it.
  void AnswerWheel() {
    auto* wheel = Loaded<UI_Wheel>("UI_Wheel");
    ASSERT_NE(wheel, nullptr);
    const Balances before = ReadBalances();
    for (int i = 0; i < 60 * 10 && TopPopup() == "UI_Wheel"; ++i) game_.Frames(1);
    ASSERT_TRUE(wheel->mTmpData.has_value()) << "the wheel came to rest on a slot";
    const WheelSlotData result = *wheel->mTmpData;
    const std::string name = result.Name();
    const std::string next = TopPopup();
    if (next == "UI_Wheel" || next.empty()) {
      game_.Advance(1);
      const Balances paid = Changes(before, ReadBalances());
      if (name == "Gold") {
        EXPECT_EQ(paid, (Balances{{RewardType::Gold, result.Num}}));
      }
    } else {
      const bool paidByPopup = next == "UI_MultiplicityReward" || next == "UI_GetReward" ||
                               next == "UI_GetKey" || next == "UI_AutoGet" || next == "UI_GetCash";
      EXPECT_TRUE(paidByPopup) << next;
      if (next == "UI_MultiplicityReward") {
        EXPECT_EQ(Amount(game_.Text("UI_MultiplicityReward/Panel/Num")), result.Num);
      }
      AnswerPopups();
    }
    game_.Advance(1);
    EXPECT_NE(TopPopup(), "UI_Wheel") << "the wheel closed after its prize";
    EXPECT_FALSE(MainController::GameWheelToShow);
    ++wheels_;
  }

  // Each key opens a box: coins pay at once, what a claim popup pays the box then shows; with
  // the keys out the player declines the ad for more.
  void AnswerDrawBox() {
    auto* draw = Loaded<UI_DrawBox>("UI_DrawBox");
    ASSERT_NE(draw, nullptr);
    game_.Advance(2);
    for (int n = 0; n < UI_DrawBox::kBoxCount && MainController::UserData()->Key > 0; ++n) {
      BoxItem* box = draw->Box(n);
      if (box->HasOpen()) continue;
      const Balances before = ReadBalances();
      Tap("UI_DrawBox/Panel/Boxes/Box" + std::to_string(n + 1));
      const RewardType type = box->rewardType();
      const std::string popup = TopPopup();
      if (popup != "UI_DrawBox") AnswerPopups();
      const Balances paid = Changes(before, ReadBalances());
      const std::string shown =
          game_.Text("UI_DrawBox/Panel/Boxes/Box" + std::to_string(n + 1) + "/RewardGo/Num");
      if (type == RewardType::Rate) {
        EXPECT_EQ(paid, (Balances{{RewardType::Key, -1}}));
        continue;
      }
      Balances expected{{RewardType::Key, -1}};
      if (type == RewardType::Gold || popup != "UI_DrawBox") expected[type] = Amount(shown);
      if ((type == RewardType::Cash || type == RewardType::Amazon) && Amount(shown) == 0)
        expected.erase(type);  // its claim was declined
      EXPECT_EQ(paid, expected) << "box " << n + 1 << " showed " << shown;
      ++drawBoxesPaid_;
    }
    game_.Advance(1.2);
    if (game_.IsActive("UI_DrawBox/Panel/ContinueButton")) {
      Tap("UI_DrawBox/Panel/ContinueButton");
    } else {
      Tap("UI_DrawBox/Panel/NothanksButton");
      WatchAd();
    }
    game_.Advance(1);
    EXPECT_EQ(MainController::UserData()->Key, 0) << "keys left are lost";
    EXPECT_FALSE(MainController::IsInDrawBox);
    ++drawBoxes_;
  }

  // One free box is opened and its rewards collected; then the player goes on.
  void AnswerGiftBox() {
    auto* gift = Loaded<UI_GiftBox>("UI_GiftBox");
    ASSERT_NE(gift, nullptr);
    game_.Advance(2.5);
    int free = -1;
    for (int i = 0; i < UI_GiftBox::kBoxCount && free < 0; ++i)
      if (game_.IsActive("UI_GiftBox/Panel/MainPanel/Boxes/Box" + std::to_string(i) +
                         "/Close/Button"))
        free = i;
    ASSERT_GE(free, 0) << "a box opens without an ad";
    Tap("UI_GiftBox/Panel/MainPanel/Boxes/Box" + std::to_string(free) + "/Close/Button");
    game_.Advance(1.5);
    Balances expected;
    for (GiftBoxRewardItem* row : gift->mRewardList) {
      if (!row->gameObject().activeSelf()) continue;
      expected[row->mType] += row->mRewardNum;
      const engine::GameObject* num = row->gameObject().Find("Num");
      if (row->mType == RewardType::Gold && num) {
        EXPECT_EQ(Amount(num->GetComponent<engine::Text>()->text()), row->mRewardNum)
            << "the row shows what it pays";
      }
    }
    const Balances before = ReadBalances();
    Tap("UI_GiftBox/Panel/RewardPanel/CollectBtn");
    EXPECT_EQ(Changes(before, ReadBalances()), expected);
    game_.Advance(0.5);
    Tap("UI_GiftBox/Panel/MainPanel/ContinueBtn");
    game_.Advance(1);
    EXPECT_FALSE(MainController::GiftBoxToShow);
    ++giftBoxes_;
  }

  // The first gold reel is spun with its ad, later ones taken as they are.
  void AnswerGoldReel() {
    const Balances before = ReadBalances();
    const int base = Amount(game_.Text("UI_MultiplicityReward/Panel/Num"));
    game_.Advance(1.1);
    if (goldReels_++ == 0) {
      Tap("UI_MultiplicityReward/Panel/MoreButton");
      WatchAd();
      game_.Advance(5);
      const int shown = Amount(game_.Text("UI_MultiplicityReward/Panel/Num"));
      EXPECT_EQ(shown % base, 0) << "the count ends on the base times the multiplier";
      EXPECT_EQ(Changes(before, ReadBalances()), (Balances{{RewardType::Gold, shown}}));
    } else {
      Tap("UI_MultiplicityReward/Panel/CloseButton");
      EXPECT_EQ(Changes(before, ReadBalances()), (Balances{{RewardType::Gold, base}}));
    }
    game_.Advance(1);
  }

  // Cash and gift cards: the first offer of an ad is watched, later ones are declined; a claim
  // without an ad is taken. The balance grows by what the popup showed, or not at all.
  void AnswerCash() {
    auto* popup = Loaded<UI_GetCash>("UI_GetCash");
    ASSERT_NE(popup, nullptr);
    game_.Advance(UI_GetCash::kNoThanksDelaySeconds + 0.1);
    const RewardType type = popup->mData.RewardType;
    const int claim = popup->ClaimAmount();
    const bool asksForAd = popup->ClaimAsksForAd();
    const std::string shown = game_.Text("UI_GetCash/Panel/Amount");
    EXPECT_EQ(shown, type == RewardType::Cash ? MoneyFormat::FormatCash(claim)
                                              : MoneyFormat::FormatAmazon(claim));
    const Balances before = ReadBalances();
    const bool declines = asksForAd && cashOffers_++ > 0;
    Tap(declines ? "UI_GetCash/Panel/NoThanksRow/NoThanks" : "UI_GetCash/Panel/ClaimBtn");
    if (declines || asksForAd) WatchAd();
    game_.Advance(1);
    const Balances expected = declines ? Balances{} : Balances{{type, claim}};
    EXPECT_EQ(Changes(before, ReadBalances()), expected) << shown;
    EXPECT_FALSE(game_.IsActive("UI_GetCash"));
    ++cashPopups_;
  }

  // Fragments are declined for the plain amount; the counter then shows the pieces held.
  void AnswerFragments() {
    auto* popup = Loaded<UI_GetReward>("UI_GetReward");
    ASSERT_NE(popup, nullptr);
    const GetRewardArgs reward = popup->mData;
    const Balances before = ReadBalances();
    game_.Advance(0.5);
    Tap("UI_GetReward/Panel/CloseButton");
    WatchAd();
    const int held = SaveManager::Instance().GetBalance(reward.RewardType);
    const auto* row = TableManager::Instance().GetRow<DrawRewardBase_Record>(
        std::string(EnumName(reward.RewardType)));
    if (row) {
      EXPECT_EQ(game_.Text("UI_GetReward/Fragment/Num"),
                std::to_string(held) + "/" + std::to_string(row->Need()));
    }
    EXPECT_EQ(Changes(before, ReadBalances()), (Balances{{reward.RewardType, reward.RewardNum}}));
    game_.Advance(2);
    ++fragments_;
  }

  void AnswerKeys() {
    const Balances before = ReadBalances();
    const int offered = Amount(game_.Text("UI_GetKey/Panel/Num"));
    const bool ad = game_.IsActive("UI_GetKey/Panel/Btn/AdIcon");
    Tap("UI_GetKey/Panel/Btn");
    if (ad) WatchAd();
    game_.Advance(1);
    const int added =
        std::min(3, before.at(RewardType::Key) + offered) - before.at(RewardType::Key);
    const Balances expected = added ? Balances{{RewardType::Key, added}} : Balances{};
    EXPECT_EQ(Changes(before, ReadBalances()), expected);
  }

  void AnswerAutoGet() {
    const Balances before = ReadBalances();
    const int shown = Amount(game_.Text("UI_AutoGet/Panel/Num"));
    game_.Advance(3);
    const Balances paid = Changes(before, ReadBalances());
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid.begin()->second, shown);
  }

  // The day's sign-in reward is claimed and the calendar closed.
  void AnswerSignIn() {
    game_.Advance(0.5);
    const std::string sign = "UI_DailyTask/main/Base/SigninPanel/SignBtn";
    const Balances before = ReadBalances();
    Tap(sign);
    game_.Advance(1);
    EXPECT_EQ(Changes(before, ReadBalances()).size(), 1u) << "the day's reward is paid";
    Tap("UI_DailyTask/main/CloseBtn");
    game_.Advance(0.5);
  }

  // A spin of the giveaways page, from the chip game's button.
  void SpinGiveaways() {
    Tap(kGiveawaysButton);
    game_.Advance(1);
    ASSERT_EQ(TopPopup(), "UI_Giveaways");
    auto* page = Loaded<UI_Giveaways>("UI_Giveaways");
    ASSERT_NE(page, nullptr);
    const std::vector<GiveawaysSlotData> slots = page->mSpinDatas;
    const Balances before = ReadBalances();
    const int tokens = MainController::UserData()->GiveawaysToken;
    Tap("UI_Giveaways/View/RewardPanel/SpinButton");
    if (tokens == 0) WatchAd();
    game_.Advance(6);
    // Coins and gems are paid at once, as their slot showed; a prize goes to its claim popup.
    const Balances direct = Changes(before, ReadBalances());
    if (direct.empty()) {
      const std::string claim = TopPopup();
      EXPECT_TRUE(claim == "UI_GetReward" || claim == "UI_GetCash") << claim;
    } else {
      ASSERT_EQ(direct.size(), 1u);
      const RewardType type = direct.begin()->first;
      const int amount = direct.begin()->second;
      EXPECT_TRUE(std::any_of(slots.begin(), slots.end(),
                              [&](const GiveawaysSlotData& slot) {
                                return slot.RewardType == type && slot.RewardNum == amount;
                              }))
          << "paid " << amount << " of " << EnumName(type);
    }
    for (int i = 0; i < kMostPopupsInARow && TopPopup() != "UI_Giveaways"; ++i) Answer(TopPopup());
    if (tokens > 0) {
      EXPECT_EQ(MainController::UserData()->GiveawaysToken, tokens - 1);
    }
    EXPECT_FALSE(Changes(before, ReadBalances()).empty()) << "the spin paid something";
    Tap("UI_Giveaways/UpLayer/BackButton");
    game_.Advance(1);
    ++giveawaySpins_;
  }

  int adsWatched_ = 0;
  int gamesOver_ = 0;
  int wheels_ = 0;
  int drawBoxes_ = 0;
  int drawBoxesPaid_ = 0;
  int giftBoxes_ = 0;
  int goldReels_ = 0;
  int fragments_ = 0;
  int giveawaySpins_ = 0;
  int cashOffers_ = 0;
  int cashPopups_ = 0;
};

TEST_F(EconomyTest, ANewPlayerInPackBWinsTheWheelTheDrawTheGiftBoxesAndAGiveawaysSpin) {
  UI_Game_Merge& window = WaitForGame();
  ASSERT_TRUE(MainController::IsPackB());
  game_.Advance(0.5);
  AnswerPopups();
  // The first board's two guided swipes.
  ASSERT_EQ(Swipe(1, 4, "right")["ok"], true);
  Settle(window);
  ASSERT_EQ(Swipe(2, 1, "up")["ok"], true);
  Settle(window);
  EXPECT_EQ(MainController::UserData()->GuideStep, 5);

  int moves = 0;
  while (moves < kMostMoves && (wheels_ == 0 || drawBoxes_ == 0 || giftBoxes_ == 0)) {
    ASSERT_TRUE(PlayOneMove(window)) << "move " << moves;
    ++moves;
    Settle(window);
  }
  SpinGiveaways();

  EXPECT_GE(wheels_, 1);
  EXPECT_GE(drawBoxes_, 1);
  EXPECT_GE(drawBoxesPaid_, 1);
  EXPECT_GE(giftBoxes_, 1);
  EXPECT_EQ(giveawaySpins_, 1);
  EXPECT_GE(cashPopups_, 1) << "a cash or gift-card prize on the way reached its claim popup";
  RecordProperty("moves", moves);
  RecordProperty("games_over", gamesOver_);
  RecordProperty("ads_watched", adsWatched_);
  RecordProperty("gold_reels", goldReels_);
  RecordProperty("fragment_popups", fragments_);
  RecordProperty("cash_popups", cashPopups_);
  for (const char* flag : {"IsInDrawBox", "DrawBoxToShow", "GiftBoxToShow", "GameWheelToShow"})
    EXPECT_EQ(game_.session().State()["flags"][flag], false) << flag;
}

}  // namespace
