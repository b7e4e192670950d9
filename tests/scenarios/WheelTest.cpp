// The score wheel through the window manager and from the chip game: the spin that lands on the
// picked slot, each way a prize is paid or handed to its claim popup (the claim popups are
// stand-ins that note what they were opened with), the B rewards through the auto-collect popup,
// the gold-only wheel without pack B, the statistics, the daily-task progress and the popup flag.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/controller/MainController.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/Messages.h"
#include "core/save/GameData.h"
#include "core/save/SaveManager.h"
#include "core/windows/GetCashArgs.h"
#include "core/windows/GetKeyArgs.h"
#include "core/windows/GetRewardArgs.h"
#include "core/windows/MultiplicityRewardArgs.h"
#include "core/windows/UIManager.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "merge/MoveReport.h"
#include "merge/UI_Game_Merge.h"
#include "rewards/UI_Wheel.h"
#include "sdk/AdNetwork.h"
#include "sdk/SdkServices.h"
#include "support/ChipGameTest.h"
#include "support/ClaimStandIns.h"
#include "support/TempDir.h"

namespace {

using standin::ClaimStandIns;
using standin::StandInWindows;

// A std::string rather than a char pointer, because the tests append object paths to it with +.
const std::string kWheelTestWindow = "UI_Wheel";
// The time between opening the wheel and the start of its spin. Add it to the spin's length when
// waiting for the wheel to stop.
constexpr double kWheelShowSeconds = 0.3;

// The shipped slots, each forced on its own spin number from 11 on (slots 5 and 8 on none).
const char* const kForcedWheel =
    "Id,Name,Weight,Num,BlackBox,Limit,RandomRate,RandomWeight\n"
    "1,Gold,25,500,11,0,1,1\n"
    "2,Cash,15,-1,12,0,1,1\n"
    "3,Key,15,1,13,3,-1,1\n"
    "4,Gold,15,1000,14,0,2|3|4|5|10,45|30|15|7|3\n"
    "5,Amazon,8,-1,,0,1,1\n"
    "6,Giveaways,10,1,15,0,1,1\n"
    "7,Hammer,7,1,16,0,1,1\n"
    "8,Gold,5,2000,,0,2|3|4|5|10,30|30|20|12|8\n";
// The B table has one Multi column in place of the rate and weight lists. Spin 11 is forced on
// slot 1, which gives 50 x 3 = 150 gold, and spin 12 on slot 6, which gives 1 x 2 = 2 fragments.
const char* const kForcedWheelB =
    "Id,Name,Weight,Num,BlackBox,Limit,Multi\n"
    "1,Gold,25,50,11,0,3\n"
    "2,Cash,15,-1,,0,1\n"
    "3,Key,15,1,,3,1\n"
    "4,Gold,15,500,,0,3\n"
    "5,Amazon,8,-1,,0,1\n"
    "6,Giveaways,10,1,12,0,2\n"
    "7,Hammer,7,1,,0,1\n"
    "8,Gold,5,1000,,0,5\n";

// Writes both tables on the first call and returns the same folder afterwards. The function's
// statics keep the folder alive until the program ends, so the path stays valid for each test that
// uses it.
std::filesystem::path ForcedTables() {
  static const TempDir root;
  // Initialising this static runs the lambda once per process. It must stay below root, which it
  // writes into and can use without a capture because root is static.
  static const bool written = [] {
    root.Write("Tables/DrawReward_Wheel.csv", kForcedWheel);
    root.Write("Tables/DrawReward_Wheel_B.csv", kForcedWheelB);
    return true;
  }();
  (void)written;
  return root.path();
}

// Seven slots: one short.
std::filesystem::path ShortTables() {
  static const TempDir root;
  static const bool written = [] {
    std::string rows = kForcedWheel;
    // Cuts from the start of the last row to the end of the text, which leaves the header and rows
    // 1 to 7.
    rows.erase(rows.rfind("8,Gold"));
    root.Write("Tables/DrawReward_Wheel.csv", rows);
    return true;
  }();
  (void)written;
  return root.path();
}

// Runs the chip game with a chosen wheel table. A test calls StartPlayer first, then Open with the
// number of spins already made, then SpinToRest. Balances, statistics and progress messages are
// then compared with the table's numbers.
class WheelTest : public ChipGameTest {
 protected:
  explicit WheelTest(const std::string& attribution = "Non-organic",
                     const std::filesystem::path& tables = ForcedTables(), bool standIns = true)
      : ChipGameTest(attribution, "en", 540, 960,
                     standIns
                         ? std::vector<std::filesystem::path>{tables, ClaimStandIns::TemplateRoot()}
                         : std::vector<std::filesystem::path>{tables}),
        standIns_(standIns) {}
  // The handler captures this, so it must be gone before the fixture is.
  ~WheelTest() override { EventCenter::Unsubscribe<DailyTaskProgressMsg>(this); }

  // Asks the controller again on each call instead of keeping a reference, since StartPlayer
  // restarts the game halfway through.
  static GameData& Data() { return *MainController::UserData(); }
  static int Balance(RewardType type) { return SaveManager::Instance().GetBalance(type); }

  // A player past the guide and the first cash popup, in a user group of the A or B wheel.
  void StartPlayer(const std::string& group = "A") {
    // The game must be up before its data can be changed. The changes are followed by a restart,
    // so that the game starts as it would for a player who already has them.
    WaitForGame();
    Data().GuideStep = 5;
    Data().FirstGetCash = true;
    Data().GemRewardIndex = 5;
    game_.Restart();
    WaitForGame();
    // Set after the restart, on the data of the game that the test goes on with, and before any
    // wheel is opened.
    Data().GroupId = group;
    CloseStartUpPopups();
    if (standIns_) ClaimStandIns::Register();
    EventCenter::Subscribe<DailyTaskProgressMsg>(this, [this](const DailyTaskProgressMsg& m) {
      // Other kinds of daily task are ignored. The amounts add up over the whole test, so four
      // spins give 4.
      if (m.Kind == DailyTaskKind::Wheel) wheelProgress_ += m.Num;
    });
  }

  // The popups a returning player may meet first (the sign-in calendar) are closed.
  void CloseStartUpPopups() {
    game_.Advance(1);
    UIManager& ui = UIManager::Instance();
    // Takes the topmost popup each time and reads the stacks anew, because closing one popup may
    // change what the layer holds. It ends when the layer is missing or empty.
    for (;;) {
      const auto stacks = ui.LayerStacks();
      const auto popups = stacks.find(UILayer::PopupLayer);
      if (popups == stacks.end() || popups->second.empty()) break;
      ui.CloseWindowNow(popups->second.back(), false);
    }
    game_.Frames(1);
  }

  // Opens the wheel as the chip game does, for the spin after `spinsBefore` spins.
  UI_Wheel* Open(int spinsBefore) {
    // The next spin gets the number spinsBefore + 1, which is matched against the BlackBox column:
    // Open(10) makes spin 11, which table A forces on slot 1.
    Data().PlayWheelTimes = spinsBefore;
    // Set by the caller before the window opens. The tests then check that the flag is cleared
    // once the wheel has closed.
    MainController::GameWheelToShow = true;
    UI_Wheel* wheel = MainController::OpenWindow<UI_Wheel>(1);
    game_.Frames(1);
    return wheel;
  }
  void SpinToRest(const UI_Wheel& wheel) {
    // The two spin animations are looked up by trigger, so the length is taken from the one this
    // showing fired. Call this right after Open, as it counts from the opening.
    game_.Advance(kWheelShowSeconds + WheelSpin::Length(wheel.mAnimator.lastTrigger()));
  }
  bool WheelShown() { return game_.IsActive(kWheelTestWindow); }

  // Returns how many statistics events have this name since the log began. When last is given it
  // ends up with the properties of the newest match, and it stays as it was when there is none.
  static int Count(const std::string& event, nlohmann::json* last = nullptr) {
    int n = 0;
    for (const auto& entry : SdkServices::Current().sentEvents().entries())
      if (entry.kind == ServiceEventLog::Kind::kStatistics && entry.name == event) {
        ++n;
        if (last) *last = entry.properties;
      }
    return n;
  }
  // The slot view's angle as the pointer sees it, in -180 .. 180.
  static float AngleUnderPointer(UI_Wheel& wheel, int slot) {
    // Slots are counted from 0 here and the first object has no number, so slot 0 is "Item" and
    // slot 6 is "Item6", which shows the table row with Id 7.
    engine::GameObject& root = wheel.gameObject();
    const std::string item = slot == 0 ? "Item" : "Item" + std::to_string(slot);
    // The three objects are nested, so the slot's angle is the sum of their local rotations. A
    // slot that has come to rest under the pointer gives 0.
    float angle = root.Find("Panel/Wheel/Spinner")->transform().localRotation() +
                  root.Find("Panel/Wheel/Spinner/Base")->transform().localRotation() +
                  root.Find("Panel/Wheel/Spinner/Base/" + item)->transform().localRotation();
    // fmod keeps the sign and leaves a value between -360 and 360. The two lines below fold it
    // around zero, so 350 becomes -10 and a tiny error on either side of a full turn still
    // compares as near 0.
    angle = std::fmod(angle, 360.f);
    if (angle > 180.f) angle -= 360.f;
    if (angle < -180.f) angle += 360.f;
    return angle;
  }

  bool standIns_;
  int wheelProgress_ = 0;
};

TEST_F(WheelTest, ADirectGoldSlotLandsUnderThePointerPaysAndClosesHalfASecondLater) {
  StartPlayer();
  const int gold = Balance(RewardType::Gold);
  // Ten spins before make this spin 11, forced on slot 1: 500 gold with the single multiplier 1,
  // so no claim popup is needed.
  UI_Wheel* wheel = Open(10);
  ASSERT_NE(wheel, nullptr);
  nlohmann::json start;
  // Also fills start, which the next two checks read, so the test stops here if the event was not
  // sent.
  ASSERT_EQ(Count("wheel_start", &start), 1);
  EXPECT_EQ(start["id"], Data().WheelPlayCount);
  EXPECT_EQ(start["type"], 0);
  EXPECT_FALSE(game_.IsActive(kWheelTestWindow + "/Panel/Btn")) << "the wheel spins by itself";
  EXPECT_FALSE(game_.IsActive(kWheelTestWindow + "/Panel/NoThanksButton"));
  EXPECT_FALSE(game_.IsActive(kWheelTestWindow + "/Panel/Wheel/Stars/Star1"));
  EXPECT_EQ(game_.Text(kWheelTestWindow + "/Panel/Wheel/Spinner/Base/Item/Num"), "500");
  EXPECT_EQ(game_.Text(kWheelTestWindow + "/Panel/Wheel/Spinner/Base/Item6/Num"), "1");

  SpinToRest(*wheel);
  EXPECT_EQ(Data().PlayWheelTimes, 11);
  ASSERT_TRUE(wheel->mTmpData);
  EXPECT_EQ(wheel->mTmpData->Id(), 1);
  EXPECT_NEAR(AngleUnderPointer(*wheel, 0), 0.f, 0.01f);
  EXPECT_EQ(wheelProgress_, 1);
  EXPECT_TRUE(WheelShown()) << "half a second before it closes";
  // The half second before closing, plus 1.5 seconds for the payment and the closing itself to
  // finish.
  game_.Advance(0.5 + 1.5);
  EXPECT_EQ(Balance(RewardType::Gold), gold + 500);
  EXPECT_FALSE(WheelShown());
  EXPECT_FALSE(MainController::GameWheelToShow);
  EXPECT_TRUE(game_.IsActive(MainController::kRateWindow)) << "the rate request follows";
  nlohmann::json end;
  EXPECT_EQ(Count("wheel_end", &end), 1);
  EXPECT_EQ(end["id"], Data().WheelPlayCount);
  EXPECT_EQ(end["type"], 0);
  // Checked again after the close, since the progress was already counted when the wheel came to
  // rest.
  EXPECT_EQ(wheelProgress_, 1) << "once per spin";
}

TEST_F(WheelTest, EveryOtherPrizeGoesToItsClaimPopupWithTheWheelUnderneathUntilItCloses) {
  struct Case {
    int spin;
    const char* window;
  };
  // The spins are the BlackBox numbers of the table: 12 is cash, 13 the key, 14 gold with several
  // multipliers and 15 giveaways.
  const Case cases[] = {
      {12, "UI_GetCash"},
      {13, "UI_GetKey"},
      {14, "UI_MultiplicityReward"},
      {15, "UI_GetReward"},
  };
  StartPlayer();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    // The list is shared by all rounds, so it is emptied to let the size check below speak for
    // this spin alone.
    StandInWindows::Openings().clear();
    UI_Wheel* wheel = Open(c.spin - 1);
    ASSERT_NE(wheel, nullptr);
    SpinToRest(*wheel);
    ASSERT_EQ(StandInWindows::Openings().size(), 1u);
    const standin::Opening& opening = StandInWindows::Openings().back();
    EXPECT_EQ(opening.window, c.window);
    const WheelSlotData& slot = *wheel->mTmpData;
    // The pointer form of any_cast gives null for another type instead of throwing, so the chain
    // finds out which argument the popup was given. An empty message falls through to the failure
    // at the end.
    if (const auto* cash = std::any_cast<GetCashArgs>(&opening.msg)) {
      EXPECT_EQ(cash->RewardType, RewardType::Cash);
      // The cash row has -1 in its Num column, so the expected amount comes from the slot the
      // wheel stopped on and not from the table.
      EXPECT_EQ(cash->RewardNum, slot.Num);
      EXPECT_EQ(cash->OpenBy, RewardSource::Wheel);
    } else if (const auto* key = std::any_cast<GetKeyArgs>(&opening.msg)) {
      EXPECT_EQ(key->Num, 1);
      EXPECT_TRUE(key->NeedAd) << "the key slot's multiplier is -1";
      EXPECT_EQ(key->OpenBy, RewardSource::Wheel);
    } else if (const auto* reel = std::any_cast<MultiplicityRewardArgs>(&opening.msg)) {
      EXPECT_EQ(reel->RewardType, RewardType::Gold);
      EXPECT_EQ(reel->RewardNum, 1000);
      EXPECT_EQ(reel->OpenBy, RewardSource::Wheel);
      // The multiplier is drawn from the row's list 2|3|4|5|10, so the test compares it with the
      // slot's own draw and checks the list separately.
      EXPECT_EQ(reel->Rate, slot.Rate) << "the reel stops on the slot's multiplier";
      EXPECT_EQ(reel->Rates, (std::vector<int>{2, 3, 4, 5, 10}));
    } else if (const auto* prize = std::any_cast<GetRewardArgs>(&opening.msg)) {
      // The row says Giveaways, but the popup gets a concrete prize that may differ from run to
      // run, so only its kind is checked.
      EXPECT_TRUE(IsPrizeType(prize->RewardType)) << EnumName(prize->RewardType);
      EXPECT_EQ(prize->RewardNum, 1);
      EXPECT_EQ(prize->OpenBy, RewardSource::Wheel);
    } else {
      ADD_FAILURE() << "opened without its argument";
    }
    EXPECT_TRUE(MainController::GameWheelToShow) << "the wheel waits under the claim popup";
    UIManager::Instance().CloseWindow(c.window);
    game_.Advance(0.5);
    EXPECT_FALSE(WheelShown()) << "the claim popup's close closes the wheel";
    EXPECT_FALSE(MainController::GameWheelToShow);
  }
  // One start and one end for each of the four rounds. A wheel that was closed without reporting
  // would show up here.
  EXPECT_EQ(Count("wheel_start"), 4);
  EXPECT_EQ(Count("wheel_end"), 4);
  EXPECT_EQ(wheelProgress_, 4);
}

TEST_F(WheelTest, AHammerSlotCreditsTheHammerAndClosesAtOnce) {
  StartPlayer();
  const int hammers = Data().Hammer;
  // Spin 16 is forced on slot 7, the hammer. The credit is checked as soon as the wheel rests,
  // before any further time passes.
  UI_Wheel* wheel = Open(15);
  ASSERT_NE(wheel, nullptr);
  SpinToRest(*wheel);
  EXPECT_EQ(wheel->mTmpData->Id(), 7);
  EXPECT_EQ(Data().Hammer, hammers + 1);
  game_.Advance(0.5);
  EXPECT_FALSE(WheelShown());
  EXPECT_FALSE(MainController::GameWheelToShow);
  EXPECT_TRUE(StandInWindows::Openings().empty());
}

TEST_F(WheelTest, TheBWheelShowsAndPaysItsMultipliedAmountsThroughTheAutoCollectPopup) {
  StartPlayer("B");
  const int gold = Balance(RewardType::Gold);
  UI_Wheel* wheel = Open(10);
  ASSERT_NE(wheel, nullptr);
  // The slot's text already includes the multiplier, and the popup and the balance below must show
  // the same 150, so the factor is applied once.
  EXPECT_EQ(game_.Text(kWheelTestWindow + "/Panel/Wheel/Spinner/Base/Item/Num"), "150") << "50 x 3";
  SpinToRest(*wheel);
  EXPECT_TRUE(game_.IsActive("UI_AutoGet"));
  EXPECT_EQ(game_.Text("UI_AutoGet/Panel/Num"), "+150");
  game_.Advance(3);
  EXPECT_EQ(Balance(RewardType::Gold), gold + 150);
  EXPECT_FALSE(WheelShown()) << "the auto-collect popup's close closes the wheel";
  EXPECT_FALSE(MainController::GameWheelToShow);
  // A gold win can be followed by the rate request, as in the direct gold case, so it is closed
  // before the second spin.
  UIManager::Instance().CloseWindow(MainController::kRateWindow);
  game_.Advance(0.5);

  // A giveaways slot pays two fragments of one prize.
  std::vector<int> before(Data().FragmentNums.begin(), Data().FragmentNums.end());
  // Eleven spins before make this spin 12, which table B forces on slot 6.
  wheel = Open(11);
  SpinToRest(*wheel);
  EXPECT_EQ(wheel->mTmpData->Id(), 6);
  game_.Advance(3);
  int gained = 0;
  // Adds up the gains over all prizes, because the test does not know which one was drawn.
  for (size_t i = 0; i < before.size(); ++i) gained += Data().FragmentNums[i] - before[i];
  EXPECT_EQ(gained, 2);
  EXPECT_TRUE(StandInWindows::Openings().empty()) << "no claim popup for the B wheel";
}

TEST_F(WheelTest, TwoShowingsInARowSpinWithTheTwoTriggersInTurn) {
  StartPlayer();
  std::vector<std::string> triggers;
  // The same spin number twice gives the same slot, so the trigger is what differs between the
  // showings. Spin 16 is the hammer, which leaves no popup to close in between.
  for (int spin : {16, 16}) {
    UI_Wheel* wheel = Open(spin - 1);
    ASSERT_NE(wheel, nullptr);
    triggers.push_back(wheel->mAnimator.lastTrigger());
    SpinToRest(*wheel);
    EXPECT_NEAR(AngleUnderPointer(*wheel, 6), 0.f, 0.01f) << triggers.back();
    game_.Advance(0.5);
    // The wheel has to be gone before the next round opens it again.
    ASSERT_FALSE(WheelShown());
  }
  EXPECT_EQ(triggers, (std::vector<std::string>{"Rotate2", "Rotate1"}));
}

class WheelWithoutPackBTest : public WheelTest {
 protected:
  // This attribution keeps the player out of pack B. The test asserts that before it looks at the
  // wheel.
  WheelWithoutPackBTest() : WheelTest("Organic") {}
};

TEST_F(WheelWithoutPackBTest, EverySlotShowsAGoldRowAndPaysGold) {
  StartPlayer();
  ASSERT_FALSE(MainController::IsPackB());
  const std::set<int> goldAmounts = {500, 1000, 2000};
  // Spin 1 is below the forced numbers, which begin at 11, so the slot is drawn and the checks
  // have to hold for any gold row.
  UI_Wheel* wheel = Open(0);
  ASSERT_NE(wheel, nullptr);
  std::set<int> shown;
  // Just the gold rows 1, 4 and 8 of the table may appear, with 500, 1000 and 2000. Their ids are
  // collected to show that the positions do not all repeat one row.
  for (const WheelSlotData& slot : wheel->mItemDatas) {
    EXPECT_EQ(slot.Type(), RewardType::Gold) << slot.Id();
    EXPECT_TRUE(goldAmounts.count(slot.Num)) << slot.Num;
    shown.insert(slot.Id());
  }
  EXPECT_GT(shown.size(), 1u) << "each position draws its own gold row";
  SpinToRest(*wheel);
  ASSERT_TRUE(wheel->mTmpData);
  EXPECT_EQ(wheel->mTmpData->Type(), RewardType::Gold);
  // A gold slot with several multipliers goes to the reel; a single one pays at once.
  for (const standin::Opening& opening : StandInWindows::Openings()) {
    EXPECT_EQ(opening.window, "UI_MultiplicityReward");
    const auto* reel = std::any_cast<MultiplicityRewardArgs>(&opening.msg);
    ASSERT_NE(reel, nullptr);
    EXPECT_EQ(reel->RewardType, RewardType::Gold);
    // The wheel waits for its claim popup, so without this close it would still be open at the
    // end. The loop has nothing to do when row 1 was drawn, as that one pays at once.
    UIManager::Instance().CloseWindow(opening.window);
  }
  game_.Advance(3);
  EXPECT_FALSE(WheelShown());
  EXPECT_FALSE(MainController::GameWheelToShow);
}

class WheelShortOfRowsTest : public WheelTest {
 protected:
  WheelShortOfRowsTest() : WheelTest("Non-organic", ShortTables()) {}
};

TEST_F(WheelShortOfRowsTest, SevenRowsLogTheErrorAndTheWheelClosesWithoutSpinning) {
  StartPlayer();
  // Taken before the wheel opens, so that the search below reads only the lines logged from here
  // on.
  const int64_t mark = StandInWindows::LogMark();
  Open(0);
  game_.Advance(1);
  bool logged = false;
  for (const engine::LogLine& line : engine::Log::LinesSince(mark))
    logged = logged || line.text == std::string(UI_Wheel::kTooFewRowsError) + "8";
  EXPECT_TRUE(logged);
  EXPECT_FALSE(WheelShown());
  EXPECT_FALSE(MainController::GameWheelToShow);
  EXPECT_EQ(Count("wheel_start"), 0);
  // Open set the count to 0 and a spin would have raised it to 1.
  EXPECT_EQ(Data().PlayWheelTimes, 0);
}

// The key popup itself takes the key slot's offer: it asks for an ad, pays the key once the ad
// has paid, and its close closes the wheel.
class WheelKeyPopupTest : public WheelTest {
 protected:
  WheelKeyPopupTest() : WheelTest("Non-organic", ForcedTables(), false) {}
};

TEST_F(WheelKeyPopupTest, TheKeySlotIsPaidThroughTheKeyPopupAfterItsAd) {
  StartPlayer();
  const int keys = Balance(RewardType::Key);
  // Spin 13 is forced on slot 3, the key.
  UI_Wheel* wheel = Open(12);
  ASSERT_NE(wheel, nullptr);
  SpinToRest(*wheel);
  game_.Advance(0.5);
  ASSERT_TRUE(game_.IsActive("UI_GetKey"));
  game_.Tap("UI_GetKey/Panel/Btn");
  game_.Frames(2);
  EXPECT_EQ(Balance(RewardType::Key), keys) << "not before the ad";
  // The test ends the ad itself. The balance is read before and after, which ties the payment to
  // the end of the ad and not to the tap.
  ASSERT_TRUE(SdkServices::Current().ads().FinishShowing());
  game_.Frames(1);
  EXPECT_EQ(Balance(RewardType::Key), keys + 1);
  game_.Advance(1);
  EXPECT_FALSE(game_.IsActive("UI_GetKey"));
  EXPECT_FALSE(WheelShown());
  EXPECT_FALSE(MainController::GameWheelToShow);
}

// The real wheel from a game: a move that takes the lifetime score past 100,000 opens it, it
// spins, pays and closes, and the game goes on.
using WheelFromGameTest = WheelTest;

TEST_F(WheelFromGameTest, TheScoreStepOpensTheWheelWhichSpinsPaysAndLetsTheGameGoOn) {
  StartPlayer();
  // Fetched after StartPlayer, because its restart would leave a reference taken earlier pointing
  // at the previous game's window.
  UI_Game_Merge& window = WaitForGame();
  Data().NewPlayerSteps = 0;
  // Just past the 100,000 step, while LastWheelGrade of 0 says that no wheel has been given for it
  // yet.
  Data().GameAllScore = 100001;
  Data().LastWheelGrade = 0;
  Data().PlayWheelTimes = 10;
  const int gold = Balance(RewardType::Gold);
  ASSERT_TRUE(SwipeFirstWanted(window, [](const MoveReport& r) { return r.merges.empty(); }));
  // Waits at most 600 frames, so a wheel that does not open fails the check below instead of
  // hanging the test.
  for (int i = 0; i < 600 && !WheelShown(); ++i) game_.Frames(1);
  ASSERT_TRUE(WheelShown());
  EXPECT_TRUE(MainController::GameWheelToShow);
  // There is no wheel pointer to ask for the trigger here, so the length is that of Rotate2, which
  // the first showing uses. The extra 2 seconds cover the payment and the close.
  game_.Advance(kWheelShowSeconds + WheelSpin::Length(WheelSpin::kRotate2) + 2);
  EXPECT_EQ(Data().PlayWheelTimes, 11);
  EXPECT_EQ(Balance(RewardType::Gold), gold + 500);
  EXPECT_FALSE(WheelShown());
  EXPECT_FALSE(MainController::GameWheelToShow);
  EXPECT_EQ(wheelProgress_, 1);
  // The rate request that can follow a gold win is closed first, so that the checks below look at
  // the game without a popup over it.
  UIManager::Instance().CloseWindow(MainController::kRateWindow);
  game_.Advance(0.5);
  EXPECT_TRUE(window.IsAtRest());
  EXPECT_TRUE(window.IsInputOpen());
}

}  // namespace
