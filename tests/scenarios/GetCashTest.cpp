// The cash and gift-card claim popup: what it shows and pays for each kind of reward (the ad's
// multiple, the new player's reward, the first gift card, the gift box's bonus), the ad paths
// (paid, closed early, none to show) and declining, the progress towards the next cash-out, the
// nine-box draw's message, the gift-card guide asked for as it closes; the Facebook bonus popup,
// paid once per install; and the payment bubble beside the cash button.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cashout/CashOutTaskManager.h"
#include "cashout/PaypalIconAnim.h"
#include "cashout/UI_GetCash.h"
#include "cashout/UI_GetCashFB.h"
#include "core/controller/MainController.h"
#include "core/device/GameUtil.h"
#include "core/runtime/EnumNames.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/Messages.h"
#include "core/runtime/TimeFormat.h"
#include "core/save/GameData.h"
#include "core/tables/records/GiftBox_Record.h"
#include "core/text/LanguageManager.h"
#include "core/text/MoneyFormat.h"
#include "core/windows/GetCashArgs.h"
#include "core/windows/UIManager.h"
#include "core/windows/UI_Setting.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "monetisation/AdShowHelper.h"
#include "rewards/UI_GiftBox.h"
#include "sdk/AdNetwork.h"
#include "sdk/SdkServices.h"
#include "support/ClaimPopupTest.h"

namespace {

const std::string kCashPopup = "UI_GetCash";
const std::string kFbPopup = "UI_GetCashFB";

class GetCashTest : public ClaimPopupTest {
 protected:
  explicit GetCashTest(const std::string& attribution = "Non-organic")
      : ClaimPopupTest(attribution) {}
  ~GetCashTest() override { EventCenter::Unsubscribe<ShowCashOutGuideMsg>(this); }

  // The chip game past its newbie guide, with no popup in the way.
  void StartPastTheGuide() {
    StartGame();
    GameData* data = MainController::UserData();
    data->GuideStep = 5;
    data->FirstGetCash = true;
    ClosePopups();
    EventCenter::Subscribe<ShowCashOutGuideMsg>(this, [this](const ShowCashOutGuideMsg& msg) {
      if (msg.guideType == GuideType::Cashout_Amazon) ++amazonGuideAsks_;
    });
  }
  // The cases of a table run one after another on the same store: each starts from an empty
  // wallet, no gift card yet and no interstitial due, whatever the case before it left.
  void StartWithEmptyWallet() {
    StartPastTheGuide();
    GameData* data = MainController::UserData();
    data->Cash = 0;
    data->Amazon = 0;
    data->FirstGetAmazon = false;
    data->ShowIV = false;
  }
  void SetNewPlayerActivityRunning(bool running) {
    MainController::UserData()->NewPlayerActiveEndTime =
        TimeFormat::Now().AddSeconds(running ? 24 * 3600 : -1);
  }
  UI_GetCash* Open(const GetCashArgs& args) {
    UIManager::Instance().OpenWindow(kCashPopup, args, nullptr, false);
    game_.Frames(1);
    PassPopIn();
    return dynamic_cast<UI_GetCash*>(UIManager::Instance().GetLoadedWindow(kCashPopup));
  }
  bool PartShown(const std::string& part) { return game_.IsActive(kCashPopup + "/Panel/" + part); }
  std::string PartText(const std::string& part) {
    return game_.Text(kCashPopup + "/Panel/" + part);
  }
  // Taps the claim button and lets the rewarded ad it asks for run to its reward.
  void ClaimWithAdWatched() {
    game_.Tap(kCashPopup + "/Panel/ClaimBtn");
    game_.Frames(2);
    ASSERT_TRUE(SdkServices::Current().ads().FinishShowing());
    game_.Frames(1);
  }
  static std::string Money(RewardType type, int amount) {
    return type == RewardType::Cash ? MoneyFormat::FormatCash(amount)
                                    : MoneyFormat::FormatAmazon(amount);
  }

  int amazonGuideAsks_ = 0;
};

class GetCashPackATest : public GetCashTest {
 protected:
  GetCashPackATest() : GetCashTest("Organic") {}
};

// What each kind of reward shows and how its claim pays.
TEST_F(GetCashTest, EachRewardShowsWhatItsClaimPaysAndPaysIt) {
  struct Case {
    const char* name;
    GetCashArgs args;
    // The player already holds a gift card (so it is no longer the first).
    bool holdsAGiftCard;
    int shown;
    bool adIcon;
    bool asksForAd;
    bool offersNoThanks;
  };
  const Case cases[] = {
      {"cash for an ad",
       {RewardType::Cash, 500, RewardSource::Wheel, false},
       false,
       2500,
       true,
       true,
       true},
      {"gift card for an ad",
       {RewardType::Amazon, 300, RewardSource::DrawBox, false},
       true,
       1500,
       true,
       true,
       true},
      {"the first gift card",
       {RewardType::Amazon, 300, RewardSource::DrawBox, false},
       false,
       300,
       false,
       false,
       false},
      {"the new player's reward",
       {RewardType::Cash, 3000, RewardSource::NewPlayerReward, false},
       false,
       3000,
       false,
       false,
       false},
      {"the gift box's bonus",
       {RewardType::Cash, 5000, RewardSource::GiftBox, true},
       false,
       5000,
       false,
       true,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartWithEmptyWallet();
    if (c.holdsAGiftCard) MainController::UserData()->Amazon = 100;
    const RewardType type = c.args.RewardType;
    const int before = Balance(type);
    ASSERT_NE(Open(c.args), nullptr);
    EXPECT_EQ(PartText("Amount"), Money(type, c.shown));
    EXPECT_EQ(PartShown("ClaimBtn/AdIcon"), c.adIcon);
    EXPECT_EQ(PartText("ClaimBtn/Text"), MainController::GetText(LanguageEnum::claim));
    EXPECT_FALSE(PartShown("NoThanksRow/NoThanks")) << "not in the first second";
    game_.Advance(UI_GetCash::kNoThanksDelaySeconds);
    EXPECT_EQ(PartShown("NoThanksRow/NoThanks"), c.offersNoThanks);
    if (c.asksForAd) {
      game_.Tap(kCashPopup + "/Panel/ClaimBtn");
      game_.Frames(1);
      EXPECT_EQ(Balance(type), before) << "not before the ad";
      ASSERT_TRUE(SdkServices::Current().ads().FinishShowing());
      game_.Frames(1);
      EXPECT_TRUE(AdAskedFor(std::string("获取5倍现金奖励") + EnumName(type).data() + "," +
                             EnumName(c.args.OpenBy).data()));
    } else {
      game_.Tap(kCashPopup + "/Panel/ClaimBtn");
      game_.Frames(1);
    }
    EXPECT_EQ(Balance(type), before + c.shown);
    game_.Advance(1);
    EXPECT_FALSE(Shown(kCashPopup));
    EXPECT_EQ(Balance(type), before + c.shown) << "paid once";
    game_.Restart();
  }
}

// Every cash and gift-card prize a feature hands to the claim dispatch (the wheel, the nine-box
// draw, the balloon, the giveaways page, the daily tasks) reaches this popup with its source, and
// its claim pays the ad's multiple of it.
TEST_F(GetCashTest, TheClaimDispatchHandsEveryCashAndGiftCardPrizeToThisPopup) {
  const RewardSource sources[] = {RewardSource::Wheel, RewardSource::DrawBox,
                                  RewardSource::FlyBalloon, RewardSource::Giveaways,
                                  RewardSource::Task};
  StartPastTheGuide();
  // Not the first gift card, and its guide already shown.
  MainController::UserData()->Amazon = 100;
  MainController::UserData()->FirstGetAmazon = true;
  for (RewardType type : {RewardType::Cash, RewardType::Amazon}) {
    for (RewardSource source : sources) {
      SCOPED_TRACE(std::string(EnumName(type)) + " from " + std::string(EnumName(source)));
      const int before = Balance(type);
      GameUtil::OpenRewardWindow(type, 400, source, 0, {}, false);
      game_.Frames(1);
      PassPopIn();
      auto* popup = dynamic_cast<UI_GetCash*>(UIManager::Instance().GetLoadedWindow(kCashPopup));
      ASSERT_NE(popup, nullptr);
      ASSERT_TRUE(Shown(kCashPopup));
      EXPECT_EQ(popup->mData.RewardType, type);
      EXPECT_EQ(popup->mData.RewardNum, 400);
      EXPECT_EQ(popup->mData.OpenBy, source);
      EXPECT_FALSE(popup->mData.NoRate);
      EXPECT_EQ(PartText("Amount"), Money(type, 2000));
      ClaimWithAdWatched();
      EXPECT_TRUE(AdAskedFor(std::string("获取5倍现金奖励") + EnumName(type).data() + "," +
                             EnumName(source).data()));
      EXPECT_EQ(Balance(type), before + 2000);
      // Closed, and the next rewarded ad loaded.
      game_.Advance(1.5);
      EXPECT_FALSE(Shown(kCashPopup));
    }
  }
}

// Declining is offered a second after the popup opens, and pays nothing whatever the
// interstitial does; the nine-box draw hears of the nothing so that it goes on.
TEST_F(GetCashTest, DecliningPaysNothingWhetherTheInterstitialIsShownMissingOrNotDue) {
  struct Case {
    const char* name;
    bool due;
    SdkSettings::Inventory interstitial;
    bool showsOne;
  };
  const Case cases[] = {
      {"due and shown", true, SdkSettings::Inventory::kReady, true},
      {"due but missing", true, SdkSettings::Inventory::kFail, false},
      {"not due", false, SdkSettings::Inventory::kReady, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Before the game starts, so that no interstitial is loaded when there is to be none.
    SdkServices::Current().ads().SetInventory(SdkSettings::Inventory::kReady, c.interstitial);
    StartWithEmptyWallet();
    MainController::UserData()->ShowIV = c.due;
    ASSERT_NE(Open({RewardType::Cash, 500, RewardSource::DrawBox, false}), nullptr);
    game_.Advance(UI_GetCash::kNoThanksDelaySeconds);
    game_.Tap(kCashPopup + "/Panel/NoThanksRow/NoThanks");
    game_.Frames(2);
    if (c.showsOne) {
      EXPECT_EQ(game_.session().State()["ads"]["showing"], "interstitial");
      EXPECT_TRUE(Shown(kCashPopup)) << "until the interstitial ends";
      ASSERT_TRUE(SdkServices::Current().ads().FinishShowing());
    }
    game_.Advance(1);
    EXPECT_EQ(AdAskedFor("放弃现金奖励Cash,DrawBox"), c.due) << "asked for only when one is due";
    EXPECT_FALSE(Shown(kCashPopup));
    EXPECT_EQ(Balance(RewardType::Cash), 0);
    EXPECT_EQ(boxClaims_, std::vector<int>{0});
    game_.Restart();
    boxClaims_.clear();
  }
}

TEST_F(GetCashTest, TheNineBoxDrawHearsTheAmountTheAdPaid) {
  StartPastTheGuide();
  ASSERT_NE(Open({RewardType::Cash, 500, RewardSource::DrawBox, false}), nullptr);
  ClaimWithAdWatched();
  EXPECT_EQ(boxClaims_, std::vector<int>{2500});
}

TEST_F(GetCashTest, WithoutAnyAdTheClaimClosesThePopupWithoutPaying) {
  SdkServices::Current().ads().SetInventory(SdkSettings::Inventory::kFail,
                                            SdkSettings::Inventory::kFail);
  StartPastTheGuide();
  ASSERT_NE(Open({RewardType::Cash, 500, RewardSource::DrawBox, false}), nullptr);
  game_.Tap(kCashPopup + "/Panel/ClaimBtn");
  game_.Advance(AdShowHelper::kRewardedWaitSeconds + 1);
  EXPECT_FALSE(Shown(kCashPopup));
  EXPECT_EQ(Balance(RewardType::Cash), 0);
  EXPECT_EQ(boxClaims_, std::vector<int>{0});
}

TEST_F(GetCashTest, AnAdClosedEarlyPaysNothingAndKeepsTheOffer) {
  StartPastTheGuide();
  ASSERT_NE(Open({RewardType::Cash, 500, RewardSource::Wheel, false}), nullptr);
  game_.Tap(kCashPopup + "/Panel/ClaimBtn");
  game_.Frames(2);
  ASSERT_TRUE(SdkServices::Current().ads().CloseShowing());
  game_.Advance(1);
  EXPECT_TRUE(Shown(kCashPopup));
  EXPECT_EQ(Balance(RewardType::Cash), 0);
  ClaimWithAdWatched();
  EXPECT_EQ(Balance(RewardType::Cash), 2500) << "the offer still stands";
}

// The cash progress: the goal and the projected balance (held cash plus what the claim pays),
// counted up over the first second.
TEST_F(GetCashTest, CashProgressCountsTheProjectedBalanceAgainstTheNextCashOut) {
  struct Case {
    const char* name;
    bool newPlayer;
    int held;
    // Cash tier 0's price is already paid.
    bool firstTierPaid;
    GetCashArgs args;
    int projected;
    int goal;
  };
  const Case cases[] = {
      {"the new player's goal",
       true,
       1000,
       false,
       {RewardType::Cash, 500, RewardSource::Wheel},
       3500,
       30000},
      {"the first tier",
       false,
       1000,
       false,
       {RewardType::Cash, 500, RewardSource::Wheel},
       3500,
       30000},
      {"a paid tier is passed over",
       false,
       1000,
       true,
       {RewardType::Cash, 500, RewardSource::Wheel},
       3500,
       50000},
      {"a tier below the balance is passed over",
       false,
       40000,
       false,
       {RewardType::Cash, 500, RewardSource::Wheel},
       42500,
       50000},
      {"above every tier: the last",
       false,
       250000,
       false,
       {RewardType::Cash, 500, RewardSource::Wheel},
       252500,
       200000},
      {"the new player's reward is not multiplied",
       true,
       0,
       false,
       {RewardType::Cash, 3000, RewardSource::NewPlayerReward},
       3000,
       30000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartWithEmptyWallet();
    GameData* data = MainController::UserData();
    data->Cash = c.held;
    SetNewPlayerActivityRunning(c.newPlayer);
    CashOutTaskManager::Instance().GetTask(CashOutKind::Cash, 0)->DeleteCash = c.firstTierPaid;
    ASSERT_EQ(CashOutTaskManager::Instance().IsNewPlayer(), c.newPlayer);
    UI_GetCash* popup = Open(c.args);
    ASSERT_NE(popup, nullptr);
    const std::string goal = MoneyFormat::FormatCash(c.goal, true);
    EXPECT_EQ(PartText("CashBlock/Des"),
              MainController::GetText(LanguageEnum::get_money_window_text3, {goal}));
    EXPECT_EQ(PartShown("NewPlayer"), c.newPlayer);
    EXPECT_FALSE(PartShown("AmazonDes"));
    auto* fill =
        popup->gameObject().Find("Panel/CashBlock/Bar/Fill")->GetComponent<engine::Image>();
    EXPECT_LT(fill->fillAmount(), std::min(1.f, float(c.projected) / float(c.goal)))
        << "still filling";
    game_.Advance(UI_GetCash::kProgressFillSeconds);
    EXPECT_EQ(PartText("CashBlock/BarText"),
              MoneyFormat::FormatCash(c.projected, true) + "/" + goal);
    EXPECT_FLOAT_EQ(fill->fillAmount(), std::min(1.f, float(c.projected) / float(c.goal)));
    if (c.newPlayer) {
      EXPECT_EQ(PartText("NewPlayer/WalletNum"),
                MoneyFormat::FormatCash(c.projected, true) + "/" + goal);
    }
    game_.Restart();
  }
}

TEST_F(GetCashTest, TheNewPlayersCountdownTicksEverySecond) {
  StartPastTheGuide();
  MainController::UserData()->NewPlayerActiveEndTime = TimeFormat::Now().AddSeconds(3661);
  ASSERT_NE(Open({RewardType::Cash, 500, RewardSource::Wheel}), nullptr);
  EXPECT_EQ(PartText("NewPlayer/Time"), "01:01:01");
  game_.Advance(2);
  EXPECT_EQ(PartText("NewPlayer/Time"), "01:00:59");
}

TEST_F(GetCashTest, AGiftCardShowsItsDescriptionAndNoCashProgress) {
  StartPastTheGuide();
  ASSERT_NE(Open({RewardType::Amazon, 300, RewardSource::Wheel}), nullptr);
  EXPECT_TRUE(PartShown("AmazonDes"));
  EXPECT_FALSE(PartShown("CashBlock"));
  EXPECT_FALSE(PartShown("NewPlayer"));
  EXPECT_EQ(PartText("AmazonDes"), MainController::GetText(LanguageEnum::get_amazon_des));
}

// Closing after a gift card while its cash-out guide has not been shown asks for that guide, also
// when nothing was paid; the guide then shows once.
TEST_F(GetCashTest, AGiftCardAsksForItsCashOutGuideAsThePopupClosesAndTheGuideShowsOnce) {
  StartPastTheGuide();
  MainController::UserData()->Amazon = 100;
  ASSERT_NE(Open({RewardType::Amazon, 300, RewardSource::Wheel}), nullptr);
  game_.Advance(UI_GetCash::kNoThanksDelaySeconds);
  game_.Tap(kCashPopup + "/Panel/NoThanksRow/NoThanks");
  game_.Advance(0.5);
  EXPECT_EQ(amazonGuideAsks_, 1);
  game_.Advance(2);
  EXPECT_TRUE(Shown("UI_Guide"));
  EXPECT_TRUE(MainController::UserData()->FirstGetAmazon);
  UIManager::Instance().CloseWindowNow(UIManager::Instance().GetLoadedWindow("UI_Guide"), false);
  game_.Advance(2);
  EXPECT_FALSE(Shown("UI_Guide")) << "shown once";

  // Once the guide has been shown, a gift card no longer asks for it.
  ASSERT_NE(Open({RewardType::Amazon, 300, RewardSource::Wheel}), nullptr);
  ClaimWithAdWatched();
  game_.Advance(1);
  EXPECT_EQ(amazonGuideAsks_, 1);
}

TEST_F(GetCashTest, TheFirstGiftCardPaidAtOnceStartsItsGuideOnce) {
  StartPastTheGuide();
  ASSERT_NE(Open({RewardType::Amazon, 300, RewardSource::Wheel}), nullptr);
  game_.Tap(kCashPopup + "/Panel/ClaimBtn");
  game_.Advance(2);
  EXPECT_EQ(Balance(RewardType::Amazon), 300);
  EXPECT_TRUE(Shown("UI_Guide"));
  UIManager::Instance().CloseWindowNow(UIManager::Instance().GetLoadedWindow("UI_Guide"), false);
  game_.Advance(2);
  EXPECT_FALSE(Shown("UI_Guide"));
}

TEST_F(GetCashTest, CashDoesNotAskForTheGiftCardGuide) {
  StartPastTheGuide();
  ASSERT_NE(Open({RewardType::Cash, 500, RewardSource::Wheel}), nullptr);
  ClaimWithAdWatched();
  game_.Advance(1);
  EXPECT_EQ(amazonGuideAsks_, 0);
}

// The fourth gift box's cash bonus reaches this popup, which shows and pays it without the ad's
// multiple (still through a rewarded ad, without its icon).
TEST_F(GetCashTest, TheFourthGiftBoxsBonusShowsAndPaysItsAmountOnce) {
  StartPastTheGuide();
  MainController::GiftBoxToShow = true;
  auto* boxes = MainController::OpenWindow<UI_GiftBox>();
  ASSERT_NE(boxes, nullptr);
  game_.Advance(3);
  // Coins only (sheet row 3), so that no other claim popup comes first.
  for (auto& rewards : boxes->BoxRewards)
    rewards = {{MainController::GetConfigRow<GiftBox_Record>(3), 0}};
  for (int box = 0; box < UI_GiftBox::kBoxCount; ++box) {
    boxes->OpenBox(box);
    game_.Advance(0.7);
    game_.Tap("UI_GiftBox/Panel/RewardPanel/CollectBtn");
  }
  game_.Advance(UI_GiftBox::kBonusDelaySeconds + 1);
  ASSERT_TRUE(Shown(kCashPopup));
  EXPECT_EQ(PartText("Amount"), MoneyFormat::FormatCash(UI_GiftBox::kBonusCash));
  EXPECT_FALSE(PartShown("ClaimBtn/AdIcon"));
  const int before = Balance(RewardType::Cash);
  ClaimWithAdWatched();
  EXPECT_TRUE(AdAskedFor("获取5倍现金奖励Cash,GiftBox"));
  EXPECT_EQ(Balance(RewardType::Cash), before + UI_GiftBox::kBonusCash);
}

class GetCashFBTest : public GetCashTest {
 protected:
  ~GetCashFBTest() override { UI_GetCashFB::StartFacebookLogin = nullptr; }

  UI_GetCashFB* OpenFb() {
    UIManager::Instance().OpenWindow(kFbPopup, {}, nullptr, false);
    game_.Frames(1);
    PassPopIn();
    return dynamic_cast<UI_GetCashFB*>(UIManager::Instance().GetLoadedWindow(kFbPopup));
  }
  // The login the claim started; it succeeds when called.
  std::function<void()> pendingLogin_;
  void InstallLogin() {
    UI_GetCashFB::StartFacebookLogin = [this](std::function<void()> onLoggedIn) {
      pendingLogin_ = std::move(onLoggedIn);
    };
  }
  bool ClaimInteractable(UI_GetCashFB& popup) {
    return popup.gameObject()
        .Find("Panel/ClaimBtn")
        ->GetComponent<engine::Button>()
        ->interactable();
  }
};

TEST_F(GetCashFBTest, ASuccessfulLoginPaysTheBonusOnceAndThePopupThenShowsItTaken) {
  StartPastTheGuide();
  InstallLogin();
  UI_GetCashFB* popup = OpenFb();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(game_.Text(kFbPopup + "/Panel/Amount"), MoneyFormat::FormatCash(5000));
  EXPECT_EQ(game_.Text(kFbPopup + "/Panel/Title"),
            MainController::GetText(LanguageEnum::Get_FB_Tips1));
  EXPECT_EQ(game_.Text(kFbPopup + "/Panel/Des"),
            MainController::GetText(LanguageEnum::Get_FB_Tips2));
  EXPECT_TRUE(ClaimInteractable(*popup));
  game_.Tap(kFbPopup + "/Panel/ClaimBtn");
  ASSERT_TRUE(pendingLogin_);
  EXPECT_EQ(Balance(RewardType::Cash), 0) << "not before the login succeeds";
  EXPECT_TRUE(Shown(kFbPopup));
  pendingLogin_();
  EXPECT_EQ(Balance(RewardType::Cash), 5000);
  EXPECT_TRUE(MainController::UserData()->HasFbReward);
  game_.Advance(1);
  EXPECT_FALSE(Shown(kFbPopup));

  game_.Restart();
  WaitForGame();
  game_.Advance(2);
  ClosePopups();
  pendingLogin_ = nullptr;
  InstallLogin();
  popup = OpenFb();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(game_.Text(kFbPopup + "/Panel/ClaimBtn/Text"),
            MainController::GetText(LanguageEnum::claimed));
  EXPECT_FALSE(ClaimInteractable(*popup));
  popup->Claim();
  EXPECT_FALSE(pendingLogin_) << "no second login for the bonus";
  popup->GrantLoginReward();
  EXPECT_EQ(Balance(RewardType::Cash), 5000) << "paid once per install";
  game_.Tap(kFbPopup + "/Panel/CloseBtn");
  game_.Advance(1);
  EXPECT_FALSE(Shown(kFbPopup));
}

TEST_F(GetCashFBTest, WithoutAFacebookLoginTheClaimSaysSoAndKeepsThePopup) {
  StartPastTheGuide();
  UI_GetCashFB::StartFacebookLogin = nullptr;
  ASSERT_NE(OpenFb(), nullptr);
  engine::Log::ClearKeptLines();
  game_.Tap(kFbPopup + "/Panel/ClaimBtn");
  game_.Advance(1);
  bool logged = false;
  for (const auto& line : engine::Log::LinesSince(0))
    logged = logged || line.text.find(UI_GetCashFB::kNoLoginLog) != std::string::npos;
  EXPECT_TRUE(logged);
  EXPECT_TRUE(Shown(kFbPopup));
  EXPECT_EQ(Balance(RewardType::Cash), 0);
  EXPECT_FALSE(MainController::UserData()->HasFbReward);
}

TEST_F(GetCashFBTest, ALoginThatNeverSucceedsPaysNothing) {
  StartPastTheGuide();
  InstallLogin();
  ASSERT_NE(OpenFb(), nullptr);
  game_.Tap(kFbPopup + "/Panel/ClaimBtn");
  game_.Tap(kFbPopup + "/Panel/CloseBtn");
  game_.Advance(1);
  EXPECT_FALSE(Shown(kFbPopup));
  EXPECT_EQ(Balance(RewardType::Cash), 0);
  EXPECT_FALSE(MainController::UserData()->HasFbReward);
}

TEST_F(GetCashFBTest, ALoginAnsweredAfterThePopupClosedPaysAndLeavesTheOtherPopupsAlone) {
  StartPastTheGuide();
  InstallLogin();
  ASSERT_NE(OpenFb(), nullptr);
  game_.Tap(kFbPopup + "/Panel/ClaimBtn");
  game_.Tap(kFbPopup + "/Panel/CloseBtn");
  game_.Advance(1);
  ASSERT_NE(MainController::OpenWindow<UI_Setting>(), nullptr);
  game_.Advance(1);
  ASSERT_TRUE(pendingLogin_);
  pendingLogin_();
  game_.Advance(1);
  EXPECT_EQ(Balance(RewardType::Cash), 5000);
  EXPECT_TRUE(Shown("UI_Setting")) << "the settings stay open";
}

// A bubble made now, on a picture of its own, as the game window's cash button carries one.
engine::GameObject& MakeBubble(engine::GameObject& parent) {
  engine::GameObject& bubble = *parent.CreateChild("bubble");
  bubble.AddComponent<engine::Image>();
  bubble.AddComponent<PaypalIconAnim>();
  return bubble;
}

// The bubble beside the chip game's cash counter shows the country's payout channel.
TEST_F(GetCashTest, ThePaymentBubbleShowsThePayoutChannelsPicture) {
  struct Case {
    const char* country;
    const char* picture;
  };
  for (const Case& c : {Case{"US", "AFixCashoutCards/pay_bubble_Paypal"},
                        Case{"VN", "AFixCashoutCards/pay_bubble_Momo"}}) {
    SCOPED_TRACE(c.country);
    StartPastTheGuide();
    LanguageManager::Instance().SetCountryCode(c.country);
    game_.Restart();
    StartPastTheGuide();
    ASSERT_EQ(LanguageManager::Instance().CountryCode(), c.country);
    const auto bubble = Send({{"cmd", "node"}, {"path", "UI_Game_Merge/Top/Panel/Cash/paypal"}});
    EXPECT_EQ(bubble["active"], true);
    EXPECT_EQ(bubble["sprite"], c.picture);
    game_.Restart();
  }
}

TEST_F(GetCashPackATest, ThePaymentBubbleHidesItselfInPackA) {
  StartPastTheGuide();
  ASSERT_FALSE(MainController::IsPackB());
  engine::GameObject& bubble =
      MakeBubble(UIManager::Instance().GetLayerParent(UILayer::PromptLayer)->gameObject());
  game_.Frames(1);
  EXPECT_FALSE(bubble.activeSelf());
}

}  // namespace
