// The three redemption windows and the cash-out rules in pack B: the channel strips and their
// choice, one card per order with what each order state shows, cards redrawn as orders change,
// the taps that open the order window (and the one that does not), the balances and the rules'
// scrolling box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cashout/CashOutOrderArgs.h"
#include "cashout/CashOutTaskManager.h"
#include "cashout/CashOutTier.h"
#include "cashout/UI_AmazonCashOut.h"
#include "cashout/UI_CashCashOut.h"
#include "cashout/UI_CashOutHelp.h"
#include "cashout/UI_GoldCashOut.h"
#include "core/controller/GameConst.h"
#include "core/controller/MainController.h"
#include "core/runtime/EnumNames.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/Messages.h"
#include "core/runtime/ResLoader.h"
#include "core/runtime/TimeFormat.h"
#include "core/save/GameData.h"
#include "core/text/MoneyFormat.h"
#include "core/windows/UIManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "support/CashOutWindowsGame.h"

namespace {

using standin::StandInWindows;

// These names serve both to open a window by name and as the first part of a path to an object in
// it.
const std::string kCashWindow = "UI_CashCashOut";
const std::string kAmazonWindow = "UI_AmazonCashOut";
const std::string kGoldWindow = "UI_GoldCashOut";

// The first card has no number: index 0 gives ".../Item" and index 2 gives ".../Item2". An index
// equal to the number of orders names the card after the last, which a test uses to show that
// there is none.
std::string CardPath(const std::string& window, int index) {
  return window + "/Cards/Mask/Content/Item" + (index == 0 ? "" : std::to_string(index));
}

// Sprites are compared by pointer in these tests, so the loader has to give the same object each
// time it is asked for the same atlas and name.
const engine::Sprite* CashOutSprite(const char* atlas, const std::string& name) {
  return ResLoader::Instance().GetSprite(atlas, name);
}

// The path is relative to the given root, unlike the paths for game_.Text, which start with the
// window's name. A missing object or image reads as null instead of crashing the test.
const engine::Sprite* SpriteAt(engine::GameObject& root, const std::string& path) {
  engine::GameObject* object = root.Find(path);
  auto* image = object ? object->GetComponent<engine::Image>() : nullptr;
  return image ? image->sprite() : nullptr;
}

std::string TextOf(const std::string& key, const std::vector<std::string>& params = {}) {
  return MainController::GetTextByName(key, params);
}

class CashOutWindowsTest : public CashOutWindowsGame {
 protected:
  CashOutWindowsTest() : CashOutWindowsGame("en", "US") {}
  // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a game that did
  // not get past its guide.
  void SetUp() override { ASSERT_TRUE(StartPastGuide()); }

  // Returns a reference, so only non-fatal checks can be used here: ASSERT_NE needs a function
  // that returns void. Two frames pass before the window is handed over.
  template <class W>
  W& Open() {
    W* window = MainController::OpenWindow<W>();
    EXPECT_NE(window, nullptr);
    game_.Frames(2);
    return *window;
  }
  // For the tests that go through a table of windows, where the type differs from row to row. It
  // may return null, so callers check the pointer before they use it.
  UIView* OpenByName(const std::string& name) {
    UIView* window = MainController::UIMgr().OpenWindow(name, {}, nullptr, false);
    EXPECT_NE(window, nullptr) << name;
    game_.Frames(2);
    return window;
  }
  static GameData& Data() { return *MainController::UserData(); }
  bool Shown(const std::string& path) { return game_.IsActive(path); }
  static const CashOutOrderArgs* OnlyOrderOpening() {
    if (StandInWindows::CountOpenings("UI_CashOutAnyState") != 1) return nullptr;
    for (const standin::Opening& opening : StandInWindows::Openings())
      if (opening.window == "UI_CashOutAnyState")
        return std::any_cast<CashOutOrderArgs>(&opening.msg);
    return nullptr;
  }
};

TEST_F(CashOutWindowsTest, EachWindowShowsOneCardPerOrderWithTheTiersValueAndRequirement) {
  struct Case {
    std::string window;
    CashOutKind kind;
    std::string value;
    std::string requirement;
    const engine::Sprite* requirementIcon;
  };
  // For cash and Amazon the requirement equals the card's value. Gold differs: its first card is
  // worth $10 but asks for 500,000 gold, so value and requirement cannot be checked with one text.
  const std::vector<Case> cases = {
      {kCashWindow, CashOutKind::Cash, "$300", "$300", CashOutSprite("Common", "cash")},
      {kAmazonWindow, CashOutKind::Amazon, "$5", "$5", CashOutSprite("Common", "amazon")},
      {kGoldWindow, CashOutKind::Gold, "$10", "500,000", CashOutSprite("Common", "gold")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    UIView* window = OpenByName(c.window);
    ASSERT_NE(window, nullptr);
    const int orders = static_cast<int>(CashOutTaskManager::Instance().GetTasks(c.kind)->size());
    ASSERT_EQ(orders, CashOutTier::Count(c.kind));
    for (int i = 0; i < orders; ++i) EXPECT_TRUE(Shown(CardPath(c.window, i))) << i;
    // The card after the last order must not show, so a spare card left active in the list fails
    // here.
    EXPECT_FALSE(Shown(CardPath(c.window, orders)));
    const std::string first = CardPath(c.window, 0);
    EXPECT_EQ(game_.Text(first + "/Value"), c.value);
    EXPECT_EQ(game_.Text(first + "/Waiting/Requirement/Num"), c.requirement);
    EXPECT_EQ(SpriteAt(window->gameObject(), "Cards/Mask/Content/Item/Waiting/Requirement/Icon"),
              c.requirementIcon);
    EXPECT_EQ(game_.Text(first + "/Bottom/Btn/Text"), TextOf("cash_out"));
    // A waiting order has no tag, and nothing is paid before its requirement is met.
    EXPECT_FALSE(Shown(first + "/StateTag"));
    EXPECT_FALSE(Shown(first + "/Waiting/GemPanel"));
    // The last card is checked against the tier table, not a written-out text. Together with the
    // first card's fixed texts this catches cards that are built in the wrong order or all from
    // one tier.
    const auto tier = CashOutTier::Find(c.kind, orders - 1);
    ASSERT_TRUE(tier);
    const std::string last = CardPath(c.window, orders - 1);
    EXPECT_EQ(game_.Text(last + "/Value"), c.kind == CashOutKind::Amazon
                                               ? MoneyFormat::FormatAmazon(tier->CardValue, true)
                                               : MoneyFormat::FormatCash(tier->CardValue, true));
    window->CloseSelfNow();
  }
}

// Order 1 of the cash table: stages of 15, 20 and 25 ads, reviews of 8, 10 and 12, 50 gems.
TEST_F(CashOutWindowsTest, ACardShowsItsOrdersStateTagBackgroundTextsAndPanels) {
  // One row is one order state with everything its card should show. A null pointer or an empty
  // text means that the part must be hidden, not that it is left unchecked. stateKey is read only
  // when the row has a tag.
  struct Case {
    CashOutTaskState state;
    int stage;
    int ads;
    const char* tag;  // nullptr: no tag
    const char* bg;   // nullptr: the card's own look
    const char* stateKey;
    bool running;
    bool finished;
    std::string description;
    std::string progress;
    const char* timeLabel;  // nullptr: no time row
    const char* note;       // nullptr: no note
    bool restartNote;
  };
  // Gives the NeedGem row its progress: 7 gems held of the 50 asked for, written "7/50".
  Data().Gem = 7;
  // The rows are applied one after another to the same card, so each also checks that the parts of
  // the row before it are gone. The failed order, for instance, follows a running stage and must
  // lose its progress and time row.
  const std::vector<Case> cases = {
      {CashOutTaskState::None, 0, 0, nullptr, nullptr, nullptr, false, false, "", "", nullptr,
       nullptr, false},
      {CashOutTaskState::CanCashOut, 0, 0, "state_tag1", nullptr, "redeem_task_text13", false,
       false, "", "", nullptr, nullptr, false},
      {CashOutTaskState::CanCashOut, 1, 15, "state_tag1", nullptr, "redeem_task_text13", false,
       true, "", "", nullptr, nullptr, false},
      {CashOutTaskState::Task, 1, 4, "state_tag1", "state_bg1", "redeem_page_text16", true, false,
       TextOf("redeem_page_text5", {"15"}), "4/15", "redeem_page_text4", nullptr, false},
      {CashOutTaskState::Task, 2, 0, "state_tag2", "state_bg1", "redeem_page_text16", true, false,
       TextOf("redeem_page_text5", {"20"}), "0/20", "redeem_page_text15", nullptr, false},
      {CashOutTaskState::Task, 3, 24, "state_tag2", "state_bg1", "redeem_page_text16", true, false,
       TextOf("redeem_page_text5", {"25"}), "24/25", "redeem_page_text19", nullptr, false},
      {CashOutTaskState::TaskFail, 2, 3, "state_tag4", "state_bg4", "redeem_page_text16", true,
       false, "", "", nullptr, "redeem_page_text7", true},
      {CashOutTaskState::Review, 2, 3, "state_tag3", "state_bg3", "redeem_page_text11", true, false,
       TextOf("redeem_page_text13", {"10"}), "3/10", "redeem_page_text14", nullptr, false},
      {CashOutTaskState::NeedGem, 3, 0, "state_tag3", "state_bg3", "redeem_page_text18", true,
       false, TextOf("redeem_page_text20"), "7/50", nullptr, "redeem_page_text20", false},
  };
  UI_CashCashOut& window = Open<UI_CashCashOut>();
  const std::string card = CardPath(kCashWindow, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.state)) + " stage " + std::to_string(c.stage));
    // No remaining time is passed, so SetOrder's default applies. The "01:00:00" expected below
    // rests on it, and on only one frame passing before the text is read.
    SetOrder(CashOutKind::Cash, 1, c.state, c.stage, c.ads);
    game_.Frames(1);
    engine::GameObject& root = window.mItems[1]->gameObject();
    EXPECT_EQ(Shown(card + "/StateTag"), c.tag != nullptr);
    if (c.tag) {
      EXPECT_EQ(SpriteAt(root, "StateTag"), CashOutSprite(GameConst::AtlasCashOut, c.tag));
      EXPECT_EQ(game_.Text(card + "/StateTag/Text"), TextOf(c.stateKey));
    }
    EXPECT_EQ(Shown(card + "/Bg"), c.bg != nullptr);
    if (c.bg) {
      EXPECT_EQ(SpriteAt(root, "Bg"), CashOutSprite(GameConst::AtlasCashOut, c.bg));
    }
    // Waiting and Running exclude each other, and the card's height goes with them. A height that
    // did not follow would leave gaps or overlaps in the list.
    EXPECT_EQ(Shown(card + "/Waiting"), !c.running);
    EXPECT_EQ(Shown(card + "/Running"), c.running);
    EXPECT_EQ(root.transform().size().y,
              c.running ? CashOutCardView::kRunningHeight : CashOutCardView::kWaitingHeight);
    EXPECT_EQ(Shown(card + "/Finished"), c.finished);
    // The requirement has two reasons to hide: the order runs, or it has finished a stage and
    // shows the finished line instead.
    EXPECT_EQ(Shown(card + "/Waiting/Requirement"), !c.running && !c.finished);
    EXPECT_EQ(Shown(card + "/Running/Des"), !c.description.empty());
    if (!c.description.empty()) {
      EXPECT_EQ(game_.Text(card + "/Running/Des"), c.description);
    }
    EXPECT_EQ(Shown(card + "/Running/Progress"), !c.progress.empty());
    if (!c.progress.empty()) {
      EXPECT_EQ(game_.Text(card + "/Running/Progress/Text"), c.progress);
    }
    EXPECT_EQ(Shown(card + "/Running/Time"), c.timeLabel != nullptr);
    if (c.timeLabel) {
      EXPECT_EQ(game_.Text(card + "/Running/Time/Label"), TextOf(c.timeLabel));
      EXPECT_EQ(game_.Text(card + "/Running/Time/Num"), "01:00:00");
    }
    EXPECT_EQ(Shown(card + "/Running/Note"), c.note != nullptr);
    if (c.note) {
      EXPECT_EQ(game_.Text(card + "/Running/Note"), TextOf(c.note));
    }
    EXPECT_EQ(Shown(card + "/Running/GemIcon"), c.state == CashOutTaskState::NeedGem);
    // The failed order's note and the bottom button swap places, so exactly one of the two shows
    // in each row.
    EXPECT_EQ(Shown(card + "/BottomNote"), c.restartNote);
    EXPECT_EQ(Shown(card + "/Bottom"), !c.restartNote);
    // The gem panel belongs to a paid order before its first stage. This test never sets
    // DeleteCash, so the panel stays hidden even in the None row.
    EXPECT_FALSE(Shown(card + "/Waiting/GemPanel"));
  }
}

// The line has two heights, chosen by whether the tag shows and not by the order's state alone.
// The last step proves it: the order is still in state None, but being paid gives it a tag and the
// lower place.
TEST_F(CashOutWindowsTest, TheFinishedLineSitsLowerOnceTheStateTagShows) {
  UI_CashCashOut& window = Open<UI_CashCashOut>();
  SetOrder(CashOutKind::Cash, 0, CashOutTaskState::CanCashOut, 1);
  // The pointer is kept through the redraws below, so the cards must be redrawn in place and not
  // made anew.
  engine::GameObject* finished = window.mItems[0]->gameObject().Find("Finished");
  ASSERT_NE(finished, nullptr);
  EXPECT_EQ(finished->transform().anchoredPosition().y, CashOutCardView::kFinishedHolderY);
  SetOrder(CashOutKind::Cash, 0, CashOutTaskState::None, 0);
  EXPECT_EQ(finished->transform().anchoredPosition().y, CashOutCardView::kFinishedHolderWaitingY);
  // The flag is written straight into the task and tells nobody, so the cards have to be rebuilt
  // by hand. SetOrder needs no such call, as the checks right after it show.
  CashOutTaskManager::Instance().GetTask(CashOutKind::Cash, 0)->DeleteCash = true;
  window.BuildCards();
  EXPECT_EQ(finished->transform().anchoredPosition().y, CashOutCardView::kFinishedHolderY);
}

TEST_F(CashOutWindowsTest, TheRemainingTimeCountsDownEverySecondInDaysFromOneDayUp) {
  Open<UI_GoldCashOut>();
  const std::string time = CardPath(kGoldWindow, 2) + "/Running/Time/Num";
  // One day is 86400 seconds, and the 3661 left over are one hour, one minute and one second: "1D
  // 01:01:01".
  SetOrder(CashOutKind::Gold, 2, CashOutTaskState::Review, 1, 0, 86400 + 3661);
  EXPECT_EQ(game_.Text(time), "1D 01:01:01");
  // A little more than one second, so that the tick has surely passed but a second one has not.
  game_.Advance(1.1);
  EXPECT_EQ(game_.Text(time), "1D 01:01:00");
  // One second short of a day, the largest time written without days. Two seconds later it must
  // read 23:59:57.
  SetOrder(CashOutKind::Gold, 2, CashOutTaskState::Task, 1, 0, 86399);
  EXPECT_EQ(game_.Text(time), "23:59:59");
  game_.Advance(2);
  EXPECT_EQ(game_.Text(time), "23:59:57");
}

// The orders move through the manager's own checks, as a balance change makes them do. A cash
// order is ready once its price is paid and its gem chips are made.
TEST_F(CashOutWindowsTest, AnOrderThatChangesWhileItsWindowIsOpenIsRedrawnAtOnce) {
  // Plain function pointers are enough here because the lambdas in the table capture nothing. What
  // they change reaches them through their arguments or the manager's instance.
  struct Case {
    std::string window;
    void (*meetRequirement)(GameData&, CashOutTasks&);
    void (*check)();
  };
  const std::vector<Case> cases = {
      {kCashWindow,
       [](GameData& data, CashOutTasks& tasks) {
         data.GetGemTimesOutNewPlayerCash = 3;
         // Only order 0 is marked as paid. Order 1 therefore stays as it was, which the last check
         // of the loop relies on.
         tasks.CashTasks[0].DeleteCash = true;
       },
       [] { CashOutTaskManager::Instance().CheckCashTasks(); }},
      {kAmazonWindow,
       [](GameData& data, CashOutTasks& tasks) {
         tasks.WatchAdTimesOutNewPlayerAmazon = 5;
         // 500 hundredths are the $5 that the first Amazon card asks for. In the same way 500000
         // below is exactly the first gold card's requirement, so reaching the amount has to be
         // enough.
         data.Amazon = 500;
       },
       [] { CashOutTaskManager::Instance().CheckAmazonTasks(); }},
      {kGoldWindow,
       [](GameData& data, CashOutTasks&) {
         data.WatchAdTimes = 10;
         data.Gold = 500000;
       },
       [] { CashOutTaskManager::Instance().CheckGoldTasks(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    UIView* window = OpenByName(c.window);
    ASSERT_NE(window, nullptr);
    const std::string tag = CardPath(c.window, 0) + "/StateTag";
    EXPECT_FALSE(Shown(tag));
    // Changing the data shows nothing by itself; the manager's check moves the order to its new
    // state.
    c.meetRequirement(Data(), *CashOutTaskManager::Instance().Data());
    c.check();
    // No frame runs between the check and this line, so the card must be redrawn inside the
    // check's own call and not at the next update.
    EXPECT_TRUE(Shown(tag));
    EXPECT_EQ(game_.Text(tag + "/Text"), TextOf("redeem_task_text13"));
    // The next order does not meet its requirement, so its card must stay without a tag.
    EXPECT_FALSE(Shown(CardPath(c.window, 1) + "/StateTag"));
    window->CloseSelfNow();
  }
}

TEST_F(CashOutWindowsTest, ATappedCardOpensItsOrderUnlessTheOrderWaitsForGems) {
  struct Case {
    std::string window;
    CashOutKind kind;
    PayChannel channel;
  };
  // Nothing is chosen on the strip here, so each row names the channel its window starts with.
  // That channel must travel with the order when the order window opens.
  for (const Case& c : {Case{kCashWindow, CashOutKind::Cash, PayChannel::Paypal},
                        Case{kAmazonWindow, CashOutKind::Amazon, PayChannel::Amazon},
                        Case{kGoldWindow, CashOutKind::Gold, PayChannel::GooglePlay}}) {
    SCOPED_TRACE(c.window);
    // Openings stay recorded from one row to the next. Without clearing them, the second row would
    // count two order windows and OnlyOrderOpening would give null.
    StandInWindows::Openings().clear();
    UIView* window = OpenByName(c.window);
    ASSERT_NE(window, nullptr);
    // An order that waits for gems answers a tap with a toast and opens nothing.
    SetOrder(c.kind, 0, CashOutTaskState::NeedGem, 2);
    game_.Tap(CardPath(c.window, 0));
    game_.Frames(2);
    EXPECT_EQ(StandInWindows::CountOpenings("UI_CashOutAnyState"), 0);
    // Compares the whole list, so exactly one toast may be up. The wait after it keeps this toast
    // out of the next row's list.
    EXPECT_EQ(Tips(), std::vector<std::string>{TextOf("cash_out_not_enough_tips2")});
    game_.Advance(2);  // the toast goes

    SetOrder(c.kind, 0, CashOutTaskState::Task, 1);
    // This time the button inside the card is tapped, not the card, so both ways to open an order
    // are covered.
    game_.Tap(CardPath(c.window, 0) + "/Bottom/Btn");
    game_.Frames(2);
    const CashOutOrderArgs* args = OnlyOrderOpening();
    ASSERT_NE(args, nullptr);
    EXPECT_EQ(args->CashOutType, c.channel);
    EXPECT_EQ(args->TaskType, c.kind);
    EXPECT_EQ(args->Index, 0);
    // The order window is closed and given 30 frames to go before the window beneath it closes, so
    // the next row starts from a clear screen.
    MainController::UIMgr().CloseWindow("UI_CashOutAnyState");
    game_.Frames(30);
    window->CloseSelfNow();
  }
}

TEST_F(CashOutWindowsTest, AnotherChannelChangesEveryCardsPicturesAndIsForgottenAtTheNextShowing) {
  UI_CashCashOut& window = Open<UI_CashCashOut>();
  ASSERT_EQ(window.mToggles.size(), 6u);
  game_.Tap(kCashWindow + "/Channels/Mask/List/Toggle2");
  game_.Frames(1);
  // The toggle's number is the channel's index. On this device index 2 is Npay, which the cards'
  // pictures below must follow.
  EXPECT_EQ(window.mCurIndex, 2);
  EXPECT_TRUE(window.mToggles[2]->isOn());
  EXPECT_FALSE(window.mToggles[0]->isOn());
  // The choice belongs to the window, so it has to reach every card and not just the first one or
  // the tapped one.
  for (CashCashOutItem* card : window.mItems) {
    EXPECT_EQ(card->mLogoEnum, PayChannel::Npay);
    EXPECT_EQ(SpriteAt(card->gameObject(), "Card"),
              CashOutSprite(GameConst::AtlasCashOutCard, "Card_Npay"));
    EXPECT_EQ(SpriteAt(card->gameObject(), "Card/Icon"),
              CashOutSprite(GameConst::AtlasCashOutCard, "Icon_Npay"));
  }
  window.CloseSelfNow();
  // The first reference is used again after this, which holds because the manager shows the same
  // window object again. The reset to index 0 is therefore done at showing, not by constructing a
  // new window.
  Open<UI_CashCashOut>();
  EXPECT_EQ(window.mCurIndex, 0);
  EXPECT_TRUE(window.mToggles[0]->isOn());
  EXPECT_EQ(window.mItems[0]->mLogoEnum, PayChannel::Paypal);
}

// The opposite of the cash window: after closing and showing again, the choice is still index 2,
// Steam, and the cards are built with it.
TEST_F(CashOutWindowsTest, TheGoldWindowOffersTheFourStoreCardsAndKeepsTheChoice) {
  UI_GoldCashOut& window = Open<UI_GoldCashOut>();
  EXPECT_EQ(window.Channels(),
            (std::vector<PayChannel>{PayChannel::GooglePlay, PayChannel::PlayStation,
                                     PayChannel::Steam, PayChannel::Walmart}));
  EXPECT_TRUE(window.mToggles[0]->isOn());
  game_.Tap(kGoldWindow + "/Channels/Mask/List/Toggle2");
  game_.Frames(1);
  window.CloseSelfNow();
  game_.Frames(1);
  Open<UI_GoldCashOut>();
  EXPECT_EQ(window.mCurIndex, 2);
  EXPECT_TRUE(window.mToggles[2]->isOn());
  for (GoldCashOutItem* card : window.mItems) EXPECT_EQ(card->mLogoEnum, PayChannel::Steam);
}

TEST_F(CashOutWindowsTest, APaidCashOrderShowsItsTagAndGemChipCountBeforeItsFirstStage) {
  UI_CashCashOut& window = Open<UI_CashCashOut>();
  const std::string card = CardPath(kCashWindow, 1);
  Data().GetGemTimesOutNewPlayerCash = 2;
  // Gem chips alone change nothing on an unpaid order; the tag waits for the payment.
  EXPECT_FALSE(Shown(card + "/StateTag"));
  CashOutTaskManager::Instance().GetTask(CashOutKind::Cash, 1)->DeleteCash = true;
  // The message carries the index of the paid order. Its card must be redrawn during Send, since
  // the texts are read right after it with no frame between. Order 0 shares the chip count but is
  // unpaid, so it must show neither tag nor panel.
  CashDeductedMsg deducted;
  deducted.Index = 1;
  EventCenter::Send(deducted);
  EXPECT_TRUE(Shown(card + "/StateTag"));
  EXPECT_TRUE(Shown(card + "/Waiting/GemPanel"));
  EXPECT_EQ(game_.Text(card + "/Waiting/GemPanel/Bar/Text"), "2/5");
  auto* fill = window.mItems[1]
                   ->gameObject()
                   .Find("Waiting/GemPanel/Bar/Fill")
                   ->GetComponent<engine::Image>();
  // Two of five chips fill 2 / 5 = 0.4 of the bar.
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.4f);
  EXPECT_FALSE(Shown(CardPath(kCashWindow, 0) + "/StateTag"));
  EXPECT_FALSE(Shown(CardPath(kCashWindow, 0) + "/Waiting/GemPanel"));

  // More chips than needed: the text keeps the true count, "9/5", while the bar stops at full
  // instead of reaching 1.8.
  Data().GetGemTimesOutNewPlayerCash = 9;
  window.BuildCards();
  EXPECT_EQ(game_.Text(card + "/Waiting/GemPanel/Bar/Text"), "9/5");
  EXPECT_FLOAT_EQ(fill->fillAmount(), 1.f);
  // Once the first stage runs, the chip count has done its work and the panel goes, although the
  // order is still paid.
  SetOrder(CashOutKind::Cash, 1, CashOutTaskState::Task, 1);
  EXPECT_FALSE(Shown(card + "/Waiting/GemPanel"));
}

TEST_F(CashOutWindowsTest, TheWindowsWriteTheirBalancesAndFollowTheirChanges) {
  // Cash and Amazon are kept in hundredths: 12345 is written "$123.45", and 99 and 1 further down
  // check that the zeros before small amounts are kept. Gold and gems are whole numbers.
  Data().Cash = 12345;
  Data().Amazon = 2500;
  Data().Gold = 1234567;
  Data().Gem = 42;
  Open<UI_CashCashOut>();
  EXPECT_EQ(game_.Text(kCashWindow + "/UpLayer/CashBadge/Num"), "$123.45");
  Data().Cash = 99;
  // Writing the field does not redraw the badge; the message does. It must act at once, because
  // the text is read without a frame in between.
  EventCenter::SendNew<CashChangedMsg>();
  EXPECT_EQ(game_.Text(kCashWindow + "/UpLayer/CashBadge/Num"), "$0.99");

  Open<UI_AmazonCashOut>();
  EXPECT_EQ(game_.Text(kAmazonWindow + "/UpLayer/AmazonBadge/Num"), "$25.00");
  Data().Amazon = 1;
  EventCenter::SendNew<AmazonChangedMsg>();
  EXPECT_EQ(game_.Text(kAmazonWindow + "/UpLayer/AmazonBadge/Num"), "$0.01");

  Open<UI_GoldCashOut>();
  EXPECT_EQ(game_.Text(kGoldWindow + "/UpLayer/GoldBadge/Num"), "1,234,567");
  EXPECT_EQ(game_.Text(kGoldWindow + "/UpLayer/GemBadge/Num"), "42");
  Data().Gold = 1000;
  EventCenter::SendNew<GoldChangedMsg>();
  EXPECT_EQ(game_.Text(kGoldWindow + "/UpLayer/GoldBadge/Num"), "1,000");
}

TEST_F(CashOutWindowsTest, TheBackButtonsCloseAndTheHelpButtonsOpenTheRules) {
  for (const std::string& window : {kCashWindow, kAmazonWindow, kGoldWindow}) {
    SCOPED_TRACE(window);
    OpenByName(window);
    // The gold window has no help button, so for that window the test checks that the button is
    // missing and goes straight to closing.
    const bool hasHelp = window != kGoldWindow;
    EXPECT_EQ(Shown(window + "/UpLayer/HelpButton"), hasHelp);
    if (hasHelp) {
      game_.Tap(window + "/UpLayer/HelpButton");
      game_.Advance(1);
      EXPECT_TRUE(Shown("UI_CashOutHelp"));
      game_.Tap("UI_CashOutHelp/Panel/CloseBtn");
      game_.Advance(1);
      EXPECT_FALSE(Shown("UI_CashOutHelp"));
    }
    game_.Tap(window + "/UpLayer/BackButton");
    // Closing takes a moment, so the window is looked for only after half a second.
    game_.Advance(0.5);
    EXPECT_FALSE(Shown(window));
  }
}

TEST_F(CashOutWindowsTest, TheRulesBoxReachesTheWholeTextAndIsBackAtItsTopAtEveryShowing) {
  UI_CashOutHelp& help = Open<UI_CashOutHelp>();
  game_.Advance(1);
  ASSERT_NE(help.mRulesText, nullptr);
  ASSERT_NE(help.mContent, nullptr);
  EXPECT_EQ(game_.Text("UI_CashOutHelp/Panel/Title"), TextOf("cash_help_title"));
  EXPECT_EQ(help.mRulesText->text(), TextOf("cash_help_rules"));
  // The content box must hold the whole text, or its end could not be scrolled to. It also has a
  // least height, which applies when the text is shorter than that.
  const float height = help.mContent->size().y;
  EXPECT_GE(height, UI_CashOutHelp::kMinContentHeight);
  EXPECT_GE(height, help.mRulesText->preferredHeight());
  // Leaves the box scrolled before closing, so that the zero after the next showing can only come
  // from a reset. The first reference is read again there, as the same window object is shown.
  help.mContent->SetAnchoredPosition({0, 300});
  help.CloseSelfNow();
  Open<UI_CashOutHelp>();
  EXPECT_EQ(help.mContent->anchoredPosition().y, 0.f);
}

// The channels of the cash window for the device's country and the toggle of the bound account.
struct ChannelCase {
  // Ends up as the last part of the test's name, so it must be unique and made of letters, digits
  // or underscores.
  const char* name;
  const char* country;
  int bound;  // a channel, -1 for none
  std::vector<PayChannel> channels;
  // An index into channels, not a channel's own value as in bound.
  int selected;
};

// The order counts: a channel's place here is also its toggle's index and decides how far the
// strip scrolls.
const std::vector<PayChannel> kSixChannels = {PayChannel::Paypal, PayChannel::PayPay,
                                              PayChannel::Npay,   PayChannel::Paytm,
                                              PayChannel::Yandex, PayChannel::OVO};
// The same six channels in the same order with Gcash put in front, so each of them moves up by one
// index: OVO goes from 5 to 6.
const std::vector<PayChannel> kPhilippineChannels = {
    PayChannel::Gcash, PayChannel::Paypal, PayChannel::PayPay, PayChannel::Npay,
    PayChannel::Paytm, PayChannel::Yandex, PayChannel::OVO};

class CashOutChannelListTest : public CashOutWindowsGame,
                               public ::testing::WithParamInterface<ChannelCase> {
 protected:
  CashOutChannelListTest() : CashOutWindowsGame("en", GetParam().country) {}
};

TEST_P(CashOutChannelListTest, TheCashWindowListsTheCountrysChannelsAndChoosesTheBoundOne) {
  ASSERT_TRUE(StartPastGuide());
  const ChannelCase& c = GetParam();
  // Set before the window opens, because the window picks its toggle while it is being shown.
  CashOutTaskManager::Instance().Data()->CurCashCashOutType = c.bound;
  auto* window = MainController::OpenWindow<UI_CashCashOut>();
  ASSERT_NE(window, nullptr);
  game_.Frames(3);
  EXPECT_EQ(window->Channels(), c.channels);
  ASSERT_EQ(window->mToggles.size(), c.channels.size());
  for (size_t i = 0; i < c.channels.size(); ++i) {
    // The picture's name is built from the enum's name, as in "card_logo_Npay", so renaming a
    // channel means renaming its sprite too.
    const std::string logo = "card_logo_" + std::string(EnumName(c.channels[i]));
    EXPECT_EQ(SpriteAt(window->mToggles[i]->gameObject(), "Logo"),
              CashOutSprite(GameConst::AtlasCashOutCard, logo));
    // Checks the toggles that should be off as well, so two toggles on at once fail.
    EXPECT_EQ(window->mToggles[i]->isOn(), static_cast<int>(i) == c.selected) << i;
  }
  EXPECT_EQ(window->mCurIndex, c.selected);
  // The strip moves left by 280 for each channel before the chosen one: index 4 gives -1120 and
  // index 6 gives -1680, while the first channel leaves it at 0.
  EXPECT_FLOAT_EQ(window->mList->transform().anchoredPosition().x, -280.f * c.selected);
  for (CashCashOutItem* card : window->mItems)
    EXPECT_EQ(card->mLogoEnum, c.channels[static_cast<size_t>(c.selected)]);
}

// The first row shows that a country without a row of its own gets the same six channels as the
// US. In the last row Gcash is bound but not on the US list, so the choice falls back to the first
// toggle. Yandex at index 4 and OVO at 6 prove that a bound channel is looked up in the country's
// own list.
INSTANTIATE_TEST_SUITE_P(
    Countries, CashOutChannelListTest,
    ::testing::Values(ChannelCase{"NoCountryRow", "ZZ", -1, kSixChannels, 0},
                      ChannelCase{"GcashFirst", "PH", -1, kPhilippineChannels, 0},
                      ChannelCase{"BoundGcash", "PH", static_cast<int>(PayChannel::Gcash),
                                  kPhilippineChannels, 0},
                      ChannelCase{"BoundOvoLast", "PH", static_cast<int>(PayChannel::OVO),
                                  kPhilippineChannels, 6},
                      ChannelCase{"BoundYandex", "US", static_cast<int>(PayChannel::Yandex),
                                  kSixChannels, 4},
                      ChannelCase{"BoundChannelNotOffered", "US",
                                  static_cast<int>(PayChannel::Gcash), kSixChannels, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
