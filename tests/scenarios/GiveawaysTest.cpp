// The giveaways page opened from the chip game in pack B: the slot set and its rules, the light's
// run and the reward it stops on, the token or the rewarded ad that pays a spin, the refresh, the
// prize list with its fragment counters, the eight-day wipe and the daily token.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/controller/MainController.h"
#include "core/device/GameUtil.h"
#include "core/effects/TipsManager.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/Messages.h"
#include "core/runtime/TimeFormat.h"
#include "core/save/GameData.h"
#include "core/save/SaveManager.h"
#include "core/windows/GetRewardArgs.h"
#include "core/windows/UIManager.h"
#include "core/windows/WindowClasses.h"
#include "engine/Engine.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "monetisation/AdShowHelper.h"
#include "rewards/UI_Giveaways.h"
#include "sdk/AdNetwork.h"
#include "sdk/SdkServices.h"
#include "support/ChipGameTest.h"
#include "support/ShownToasts.h"
#include "support/StandInWindows.h"
#include "support/TempDir.h"

namespace giveaways_claim {

// Stands in for the prize-fragment popup: notes what it was opened with.
class UI_GetReward : public standin::StandIn {};

}  // namespace giveaways_claim

namespace {

using standin::StandInWindows;

// Object paths run from the window's root down, joined by slashes. The two paths below are built
// from this string at start-up, in the order they are written, so this one has to stay first.
const std::string kGiveawaysPage = "UI_Giveaways";
const std::string kGiveawaysSpin = kGiveawaysPage + "/View/RewardPanel/SpinButton";
const std::string kGiveawaysRefresh = kGiveawaysPage + "/View/RewardPanel/RefreshButton";
// From the tap to the reward: the longest run, then the rest before the reward.
constexpr double kGiveawaysLongestRun = 2.6 + UI_Giveaways::kRestSeconds + 0.05;

// A game whose assets also hold a plain popup template for the prize-fragment popup's stand-in.
class GiveawaysAssets {
 protected:
  // Writes the popup's template while the first base is being built, so the file is already on
  // disk when the game's own base starts and is given this directory.
  GiveawaysAssets() {
    assets_.Write("Prefabs/UIPanelPrefabs/UI_GetReward.json",
                  R"({"name":"UI_GetReward","rect":{"anchorMin":[0,0],"anchorMax":[1,1],
                  "size":[0,0]},"children":[{"name":"Panel","rect":{"size":[600,400]},
                  "components":[{"type":"Image"}]}]})");
  }
  TempDir assets_;
};

// The order of the bases matters: the assets are built first because the game's base takes their
// path in its constructor, and they are destroyed last, after the game that uses them.
class GiveawaysTest : public GiveawaysAssets, public ChipGameTest {
 protected:
  // With `standInClaim` the prize-fragment popup is the stand-in, else the game's own.
  explicit GiveawaysTest(bool standInClaim = true)
      : ChipGameTest(
            "Non-organic", "en", 540, 960,
            standInClaim
                ? std::vector<std::filesystem::path>{StandInWindows::TemplateRoot(), assets_.path()}
                : std::vector<std::filesystem::path>{}),
        standInClaim_(standInClaim) {}

  // Brings the game up once to get a record, prepares that record, then restarts so that the
  // start-up runs with the prepared values. A failed assertion in here makes GoogleTest skip the
  // test body.
  void SetUp() override {
    WaitForGame();
    // Used only until the restart; later code asks for the record again through Data().
    GameData* data = MainController::UserData();
    data->GuideStep = 5;  // past the guide and its first gem reward
    data->FirstGetCash = true;
    data->GemRewardIndex = 5;
    data->HasReceiveSignReward = true;  // no sign-in calendar over the game
    game_.Restart();
    // Decided here and not in the constructor, where a virtual call would not reach the subclass's
    // answer. It comes before the two seconds given to loading ads.
    if (NoAds())
      SdkServices::Current().ads().SetInventory(SdkSettings::Inventory::kFail,
                                                SdkSettings::Inventory::kFail);
    WaitForGame();
    if (standInClaim_) WindowClasses::Register<giveaways_claim::UI_GetReward>();
    // Start-up may have noted openings of its own. The tests count from zero, and OnlyPrizeClaim
    // accepts exactly one.
    StandInWindows::Openings().clear();
    game_.Advance(2);  // the ads have loaded
    ASSERT_TRUE(MainController::IsPackB());
  }

  virtual bool NoAds() const { return false; }
  // Runs one frame before a test looks at the page. Tests that close the page call this again for
  // a new reference and do not keep the old one.
  UI_Giveaways& Open() {
    UI_Giveaways* window = MainController::OpenWindow<UI_Giveaways>();
    EXPECT_NE(window, nullptr);
    game_.Frames(1);
    return *window;
  }
  // Only `slot` can be won; it pays `num` of `type`.
  static void OnlyWinnable(UI_Giveaways& window, int slot, RewardType type, int num) {
    // Edits the slot data in place, so it holds only until the next set is drawn. `slot` must be
    // an index into the present set; it is not checked.
    for (GiveawaysSlotData& data : window.mSpinDatas) data.CanGet = false;
    GiveawaysSlotData& chosen = window.mSpinDatas[static_cast<size_t>(slot)];
    chosen = GiveawaysSlotData{type, num, 100, true};
  }
  static GameData& Data() { return *MainController::UserData(); }
  static bool InputBlocked() { return engine::Engine::Current().eventSystem().inputBlocked(); }
  // The number of events sent so far. Taken before an action and handed to SpinEventIds, it leaves
  // out whatever opening the page or an earlier round has sent.
  static int64_t EventMark() {
    return static_cast<int64_t>(SdkServices::Current().sentEvents().entries().size());
  }
  // The ids of the "giveaways" statistics events sent since `mark`.
  static std::vector<int> SpinEventIds(int64_t mark) {
    // An event without an id is kept as -1, so it fails a comparison with the expected ids and
    // does not vanish from the list.
    std::vector<int> ids;
    for (const auto& e : SdkServices::Current().sentEvents().Since(mark))
      if (e.kind == ServiceEventLog::Kind::kStatistics && e.name == "giveaways")
        ids.push_back(e.properties.value("id", -1));
    return ids;
  }
  static std::vector<std::string> Tips() { return ShownToasts(); }
  // Null when the popup was opened not at all or more than once, and also when its message is of
  // another type, since the pointer form of any_cast then gives null. The result points into the
  // list of openings, so read it before that list is cleared or grows.
  static const GetRewardArgs* OnlyPrizeClaim() {
    if (StandInWindows::CountOpenings("UI_GetReward") != 1) return nullptr;
    for (const standin::Opening& opening : StandInWindows::Openings())
      if (opening.window == "UI_GetReward") return std::any_cast<GetRewardArgs>(&opening.msg);
    return nullptr;
  }
  // JSON null while no ad is up, otherwise the kind of ad as a string, such as "rewarded".
  nlohmann::json ShowingAd() { return game_.session().State()["ads"]["showing"]; }
  static int LitSlots(const UI_Giveaways& window) {
    int lit = 0;
    for (const SpinItem& item : window.SpinItems()) lit += item.Selected() ? 1 : 0;
    return lit;
  }
  // Gives the first match or null. The pointer goes into the page's slot vector, so look the slot
  // up again after a new set is drawn.
  static const GiveawaysSlotData* SlotOf(const UI_Giveaways& window, RewardType type) {
    for (const GiveawaysSlotData& slot : window.mSpinDatas)
      if (slot.RewardType == type) return &slot;
    return nullptr;
  }
  // Joins the visible icons in a fixed order. The first two words bring their own trailing space,
  // so a button with a token reads "token dot " with the space at its end, and one without reads
  // "ad".
  std::string TokenIcons() {
    std::string shown;
    if (game_.IsActive(kGiveawaysSpin + "/EnergyIconImage")) shown += "token ";
    if (game_.IsActive(kGiveawaysSpin + "/Dot")) shown += "dot ";
    if (game_.IsActive(kGiveawaysSpin + "/ADIcon")) shown += "ad";
    return shown;
  }

  bool standInClaim_;
};

TEST_F(GiveawaysTest, TheGameScreensGiveawaysButtonOpensThePage) {
  game_.Tap("UI_Game_Merge/bottom/btnNode/cashOut");
  game_.Frames(2);
  EXPECT_TRUE(game_.IsActive(kGiveawaysPage));
  EXPECT_TRUE(UIManager::Instance().IsLoaded(kGiveawaysPage));
}

TEST_F(GiveawaysTest, ThePageShowsEightSlotsTheTokenTheWipeCountdownAndEveryPrizeWithItsPieces) {
  UI_Giveaways& window = Open();
  ASSERT_EQ(window.mSpinDatas.size(), 8u);
  ASSERT_EQ(window.SpinItems().size(), 8u);
  for (size_t i = 0; i < 8; ++i) {
    const GiveawaysSlotData& slot = window.mSpinDatas[i];
    const SpinItem& item = window.SpinItems()[i];
    EXPECT_GT(slot.RewardNum, 0) << "amounts of 0 in the sheet are drawn";
    EXPECT_EQ(item.nameText->text(), GameUtil::GetRewardName(slot.RewardType));
    EXPECT_EQ(item.iconImage->sprite(), GameUtil::GetRewardSprite(slot.RewardType));
    EXPECT_FALSE(item.mNum->gameObject().activeSelf());
    EXPECT_FALSE(item.Selected());
  }
  // -1 means that the light is on no slot, which is the state before a spin and again once the
  // next set is drawn.
  EXPECT_EQ(window.mCurIndex, -1);

  EXPECT_EQ(game_.Text(kGiveawaysPage + "/UpLayer/TokenBg/Num"), "1");
  EXPECT_EQ(TokenIcons(), "token dot ");
  EXPECT_EQ(game_.Text(kGiveawaysPage + "/UpLayer/ClockBGImage/TimeText"),
            TimeFormat::FormatCountdownDhm(Data().GiveawaysRefreshTime));
  // The wipe is 8 days, or 691200 seconds, ahead when it is set. Some seconds have passed by now,
  // so 7 whole days and a part of the eighth are left.
  EXPECT_EQ(game_.Text(kGiveawaysPage + "/UpLayer/ClockBGImage/TimeText").substr(0, 3), "7d:");

  const std::vector<GiftItem>& rows = window.GiftItems();
  ASSERT_EQ(rows.size(), 11u);
  struct Row {
    size_t row;
    RewardType prize;
    int held;
    std::string progress;
    float fill;
  };
  // Writing to the record does not tell the page anything; the message after the loop makes the
  // rows show the new counts. The hair dryer is left out here, so that its row below proves the
  // empty case, 0/50.
  for (Row r : {Row{0, RewardType::CashCard, 3, "3/30", 0.1f},
                Row{1, RewardType::Macbook, 25, "25/100", 0.25f},
                Row{10, RewardType::ChanelLipstick, 20, "20/20", 1.f}})
    Data().FragmentNums[static_cast<size_t>(FragmentIndex(r.prize))] = r.held;
  EventCenter::SendNew<FragmentChangedMsg>();
  for (Row r : {Row{0, RewardType::CashCard, 3, "3/30", 0.1f},
                Row{1, RewardType::Macbook, 25, "25/100", 0.25f},
                Row{6, RewardType::DysonHairDryer, 0, "0/50", 0.f},
                Row{10, RewardType::ChanelLipstick, 20, "20/20", 1.f}}) {
    SCOPED_TRACE(r.row);
    EXPECT_EQ(rows[r.row].rewardNameText->text(), GameUtil::GetRewardName(r.prize));
    EXPECT_EQ(rows[r.row].progressText->text(), r.progress);
    EXPECT_FLOAT_EQ(rows[r.row].progressImage->fillAmount(), r.fill);
  }

  // The expected texts come from the game's own lookup, so wording can change freely. What is
  // checked is which key each label uses.
  for (auto [path, key] : std::vector<std::pair<std::string, std::string>>{
           {"View/TitleBg/Text1", "giveaways_title1"},
           {"View/TitleBg/Text2", "giveaways_title2"},
           {"View/GiftListBGViewImage/Title", "giveaways_gift_list"},
           {"View/RewardPanel/Title", "giveaways_spin"},
           {"View/RewardPanel/SpinButton/ContentTips", "spin"},
           {"View/RewardPanel/RefreshButton/RefreshText", "giveaways_refresh"},
           {"HelpPanel/TitleText", "rules"},
           {"HelpPanel/View/Mask/ContentText", "giveaways_rule"}})
    EXPECT_EQ(game_.Text(kGiveawaysPage + "/" + path), MainController::GetTextByName(key)) << path;
}

TEST_F(GiveawaysTest, ASlotPaysTheFirstPieceAmountUntilThatPrizeIsWonAndCannotBeWonAtItsLimit) {
  UI_Giveaways& window = Open();
  struct Case {
    RewardType type;  // a locked row, so always among the slots
    int held;
    bool firstWon;
    int rewardNum;
    bool canGet;
  };
  // The limit looks at the pieces held and not at what the win would add: 29 of 30 cash card
  // pieces with a payout of 5 would make 34, yet the slot can still be won, while 30 of 30 cannot.
  // For the Macbook the same edge lies between 99 and 100.
  const Case cases[] = {
      {RewardType::Macbook, 0, false, 10, true},   {RewardType::Macbook, 0, true, 1, true},
      {RewardType::Macbook, 99, true, 1, true},    {RewardType::Macbook, 100, true, 1, false},
      {RewardType::CashCard, 29, false, 5, true},  {RewardType::CashCard, 30, false, 5, false},
      {RewardType::Gold, 5000000, false, 0, true},  // no limit; its amount is drawn later
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.type)) + " " + std::to_string(c.held));
    // Pieces and first wins are stored by fragment index, which only prize types have; coins are a
    // plain balance.
    if (IsPrizeType(c.type)) {
      const auto index = static_cast<size_t>(FragmentIndex(c.type));
      Data().FragmentNums[index] = c.held;
      Data().GiveawaysFirstGet[index] = c.firstWon;
    } else {
      Data().Gold = c.held;
    }
    // Reads the record afresh, so each case sees the values just written. The slot is looked up
    // afterwards because its place may have moved.
    window.BuildSlots();
    const GiveawaysSlotData* slot = SlotOf(window, c.type);
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(slot->RewardNum, c.rewardNum);
    EXPECT_EQ(slot->CanGet, c.canGet);
  }
}

TEST_F(GiveawaysTest, EverySlotSetHasTheLockedRowsAndFiveOthersWithoutRepeatsInShuffledPlaces) {
  UI_Giveaways& window = Open();
  const std::set<RewardType> locked = {RewardType::Gold, RewardType::CashCard, RewardType::Macbook};
  std::map<RewardType, int> seen;
  std::set<size_t> goldPlaces;
  // Enough draws to make a chance failure negligible: if all places are equally likely, Gold
  // misses a given one 300 times in a row with a chance of (7/8)^300, about 4e-18.
  for (int draw = 0; draw < 300; ++draw) {
    window.BuildSlots();
    ASSERT_EQ(window.mSpinDatas.size(), 8u);
    // A set drops repeats, so eight slots giving eight types means that no type came twice.
    std::set<RewardType> types;
    for (size_t i = 0; i < 8; ++i) {
      const GiveawaysSlotData& slot = window.mSpinDatas[i];
      types.insert(slot.RewardType);
      ++seen[slot.RewardType];
      if (slot.RewardType == RewardType::Gold) goldPlaces.insert(i);
    }
    EXPECT_EQ(types.size(), 8u) << "no row twice";
    for (RewardType type : locked) EXPECT_EQ(types.count(type), 1u);
  }
  // The 13 types are the 3 locked ones and 10 others, which compete for the five remaining places.
  EXPECT_EQ(seen.size(), 13u) << "every row of the sheet gets a slot now and then";
  EXPECT_EQ(goldPlaces.size(), 8u) << "a locked row is not always in the same place";
  // The Gold slot's weight is its row's.
  EXPECT_EQ(SlotOf(window, RewardType::Gold)->Weight, 300);
}

TEST_F(GiveawaysTest, ASpinLandsByWeightOnTheFirstSlotOfAWinnableType) {
  UI_Giveaways& window = Open();
  // Slots 0 and 2 cannot be won, so their weights of 100 and 900 must not count. That leaves 100
  // for the gem and 300 for the Macbook, 400 together.
  window.mSpinDatas = {{RewardType::Macbook, 1, 100, false},
                       {RewardType::Gem, 1, 100, true},
                       {RewardType::Gold, 100, 900, false},
                       {RewardType::Macbook, 10, 300, true}};
  std::map<int, int> targets;
  for (int i = 0; i < 4000; ++i) ++targets[window.PickTarget()];
  // Macbook is picked by the weight of its winnable slot (300 of 400) and lands on its first slot.
  EXPECT_EQ(targets.size(), 2u);
  // With 4000 picks the share's standard deviation is about 0.007, so 0.03 leaves more than four
  // of them on either side. The size check has to come first, since reading a missing key of the
  // map would add it.
  EXPECT_NEAR(targets[0] / 4000.0, 0.75, 0.03);
  EXPECT_NEAR(targets[1] / 4000.0, 0.25, 0.03);

  // With nothing to win there is no target, and the answer is -1, which must not be used as an
  // index.
  for (GiveawaysSlotData& slot : window.mSpinDatas) slot.CanGet = false;
  EXPECT_EQ(window.PickTarget(), -1);
}

TEST_F(GiveawaysTest, ATokenSpinRunsTheLightToThePrizeThenOpensItsClaimAndDrawsANewSet) {
  UI_Giveaways& window = Open();
  OnlyWinnable(window, 5, RewardType::Macbook, 10);
  // Read before the tap because the event carries the count as it was before this spin, and the
  // count goes up by one afterwards.
  const int playCount = Data().GiveawaysPlayCount;
  const int64_t mark = EventMark();
  game_.Tap(kGiveawaysSpin);
  EXPECT_EQ(Data().GiveawaysToken, 0);
  EXPECT_EQ(game_.Text(kGiveawaysPage + "/UpLayer/TokenBg/Num"), "0");
  EXPECT_EQ(TokenIcons(), "ad");
  EXPECT_EQ(SpinEventIds(mark), std::vector<int>{playCount});
  EXPECT_EQ(Data().GiveawaysPlayCount, playCount + 1);
  EXPECT_TRUE(InputBlocked());
  EXPECT_TRUE(ShowingAd().is_null()) << "a token needs no ad";

  int litFrames = 0;
  // Two seconds at 60 frames a second, ending before the light comes to rest. Going frame by frame
  // shows that exactly one slot is lit at each step, never none or two.
  for (int frame = 0; frame < 60 * 2; ++frame) {
    game_.Frames(1);
    EXPECT_EQ(LitSlots(window), 1);
    litFrames += window.mCurIndex == 5 ? 1 : 0;
  }
  EXPECT_GT(litFrames, 0) << "the light passes the target on its way";
  // The loop has used 2.0 s, so this goes to 2.55 s, just past the stop. The extra 0.05 s also
  // carries the next wait past the end of the rest.
  game_.Advance(2.5 - 2.0 + 0.05);  // target 5 comes to rest 2.5 s after the start
  EXPECT_EQ(window.mCurIndex, 5);
  EXPECT_TRUE(window.SpinItems()[5].Selected());
  EXPECT_TRUE(InputBlocked()) << "the rest before the reward";
  EXPECT_EQ(StandInWindows::CountOpenings("UI_GetReward"), 0);

  game_.Advance(UI_Giveaways::kRestSeconds);
  EXPECT_FALSE(InputBlocked());
  const GetRewardArgs* args = OnlyPrizeClaim();
  ASSERT_NE(args, nullptr);
  EXPECT_EQ(args->RewardType, RewardType::Macbook);
  EXPECT_EQ(args->RewardNum, 10);
  EXPECT_EQ(args->OpenBy, RewardSource::Giveaways);
  // The first win is recorded when the popup opens, before anything is claimed. The set drawn next
  // already reads it, which is why the Macbook's amount falls from 10 to 1 below.
  EXPECT_TRUE(Data().GiveawaysFirstGet[static_cast<size_t>(FragmentIndex(RewardType::Macbook))]);

  game_.Advance(UI_Giveaways::kNextSetSeconds + 0.05);
  EXPECT_EQ(window.mCurIndex, -1);
  EXPECT_EQ(LitSlots(window), 0);
  const GiveawaysSlotData* macbook = SlotOf(window, RewardType::Macbook);
  ASSERT_NE(macbook, nullptr);
  EXPECT_EQ(macbook->RewardNum, 1) << "the next set pays the normal amount";
  // Still the one event of the tap: neither the reward nor the new set sends another.
  EXPECT_EQ(SpinEventIds(mark).size(), 1u);
}

TEST_F(GiveawaysTest, CoinsAndGemsAreCreditedAtOnceWithoutAClaimPopup) {
  struct Case {
    RewardType type;
    int num;
  };
  UI_Giveaways& window = Open();
  for (Case c : {Case{RewardType::Gold, 500}, Case{RewardType::Gem, 2}}) {
    SCOPED_TRACE(EnumName(c.type));
    // Each round spends a token, and without this the second one would ask for an ad.
    Data().GiveawaysToken = 1;
    OnlyWinnable(window, 0, c.type, c.num);
    const int before = SaveManager::Instance().GetBalance(c.type);
    game_.Tap(kGiveawaysSpin);
    game_.Advance(kGiveawaysLongestRun);
    EXPECT_EQ(SaveManager::Instance().GetBalance(c.type), before + c.num);
    // Leaves time after the reward before the next round overwrites the slots.
    game_.Advance(1);
  }
  EXPECT_EQ(StandInWindows::CountOpenings("UI_GetReward"), 0);
  EXPECT_FALSE(InputBlocked());
}

// A spin paid with an ad: the ad is watched to the end, or closed before it pays.
TEST_F(GiveawaysTest, WithoutATokenASpinRunsOnlyWhenTheRewardedAdPays) {
  for (bool paid : {true, false}) {
    SCOPED_TRACE(paid);
    // Set before the page opens, so that its button shows the ad icon from the start.
    Data().GiveawaysToken = 0;
    UI_Giveaways& window = Open();
    EXPECT_EQ(TokenIcons(), "ad");
    OnlyWinnable(window, 2, RewardType::SonyTV, 8);
    // The first round's claim is still in the list, and OnlyPrizeClaim would refuse a second one.
    StandInWindows::Openings().clear();
    const int64_t mark = EventMark();
    game_.Tap(kGiveawaysSpin);
    game_.Frames(2);
    ASSERT_EQ(ShowingAd(), "rewarded");
    // Six seconds let the ad reach the point where it pays. Without them it is closed after two
    // frames and pays nothing.
    if (paid) game_.Advance(6);
    ASSERT_TRUE(SdkServices::Current().ads().CloseShowing());
    // The unpaid round waits just as long, so a spin started by mistake would have had time to
    // open its claim.
    game_.Advance(kGiveawaysLongestRun + UI_Giveaways::kNextSetSeconds);
    EXPECT_EQ(SpinEventIds(mark).size(), paid ? 1u : 0u);
    const GetRewardArgs* args = OnlyPrizeClaim();
    EXPECT_EQ(args != nullptr, paid);
    if (args) {
      EXPECT_EQ(args->RewardType, RewardType::SonyTV);
      EXPECT_EQ(args->RewardNum, 8);
      UIManager& windows = UIManager::Instance();
      windows.CloseWindowNow(windows.GetLoadedWindow("UI_GetReward"), false);
    }
    // The ad pays for the spin directly: no token is added, and none is taken below zero.
    EXPECT_EQ(Data().GiveawaysToken, 0);
    EXPECT_FALSE(InputBlocked());
    MainController::CloseWindow<UI_Giveaways>();
    game_.Advance(1);
  }
}

// The same game with interstitial and rewarded ads that fail to load, chosen through the hook that
// SetUp asks.
class GiveawaysWithoutAdsTest : public GiveawaysTest {
 protected:
  bool NoAds() const override { return true; }
};

TEST_F(GiveawaysWithoutAdsTest, WithNoAdToWatchNeitherASpinNorARefreshHappens) {
  Data().GiveawaysToken = 0;
  UI_Giveaways& window = Open();
  OnlyWinnable(window, 2, RewardType::SonyTV, 8);
  // A copy, because a refresh would change the page's own vector and leave nothing to compare
  // with.
  const std::vector<GiveawaysSlotData> before = window.mSpinDatas;
  const int64_t mark = EventMark();
  game_.Tap(kGiveawaysSpin);
  // Waits until the first request for an ad has run out, so that the refresh is tapped on a page
  // that is no longer waiting.
  game_.Advance(AdShowHelper::kRewardedWaitSeconds + 1);
  game_.Tap(kGiveawaysRefresh);
  game_.Advance(AdShowHelper::kRewardedWaitSeconds + 1);
  game_.Advance(kGiveawaysLongestRun + UI_Giveaways::kNextSetSeconds);
  EXPECT_TRUE(SpinEventIds(mark).empty());
  EXPECT_EQ(StandInWindows::CountOpenings("UI_GetReward"), 0);
  ASSERT_EQ(window.mSpinDatas.size(), before.size());
  // A new set would move the types or make more than one slot winnable again, so both fields are
  // compared place by place.
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_EQ(window.mSpinDatas[i].RewardType, before[i].RewardType);
    EXPECT_EQ(window.mSpinDatas[i].CanGet, before[i].CanGet);
  }
  EXPECT_EQ(Data().GiveawaysToken, 0);
  EXPECT_FALSE(InputBlocked());
}

TEST_F(GiveawaysTest, ARefreshPaidWithAnAdDrawsANewSetAndCostsNoToken) {
  struct Case {
    bool paid;
  };
  for (Case c : {Case{true}, Case{false}}) {
    SCOPED_TRACE(c.paid);
    UI_Giveaways& window = Open();
    // A set the sheet never draws, to tell whether the slots were drawn again.
    window.mSpinDatas.assign(8, GiveawaysSlotData{RewardType::Key, 1, 1, true});
    game_.Tap(kGiveawaysRefresh);
    game_.Frames(2);
    ASSERT_EQ(ShowingAd(), "rewarded");
    if (c.paid) game_.Advance(6);
    ASSERT_TRUE(SdkServices::Current().ads().CloseShowing());
    game_.Frames(2);
    // The key slots are gone exactly when a new set was drawn, so one comparison covers both the
    // paid and the unpaid round.
    EXPECT_EQ(SlotOf(window, RewardType::Key) == nullptr, c.paid);
    // The page holds a token all along, yet a refresh asks for an ad and leaves the token alone.
    EXPECT_EQ(Data().GiveawaysToken, 1);
    MainController::CloseWindow<UI_Giveaways>();
    game_.Advance(1);
  }
}

TEST_F(GiveawaysTest, ASpinWithNothingWinnableShowsTheToastAndSpendsNothing) {
  UI_Giveaways& window = Open();
  for (GiveawaysSlotData& slot : window.mSpinDatas) slot.CanGet = false;
  const int64_t mark = EventMark();
  game_.Tap(kGiveawaysSpin);
  game_.Frames(2);
  EXPECT_EQ(Tips(), std::vector<std::string>{
                        MainController::GetText(LanguageEnum::cash_out_not_enough_tips1)});
  EXPECT_EQ(Data().GiveawaysToken, 1);
  EXPECT_TRUE(ShowingAd().is_null());
  EXPECT_TRUE(SpinEventIds(mark).empty());
  EXPECT_FALSE(InputBlocked());

  // Again without a token, where a spin would be paid with an ad. The check for something to win
  // has to come before the ad, or the player would watch one for nothing.
  Data().GiveawaysToken = 0;
  game_.Tap(kGiveawaysSpin);
  game_.Frames(2);
  EXPECT_TRUE(ShowingAd().is_null()) << "no ad for a spin that could win nothing";
}

TEST_F(GiveawaysTest, APrizeRowTapShowsTheNotEnoughToastEvenWithAFullBar) {
  // Written before the page opens, so the row is filled from the record and needs no message.
  Data().FragmentNums[static_cast<size_t>(FragmentIndex(RewardType::ChanelLipstick))] = 20;
  UI_Giveaways& window = Open();
  EXPECT_FLOAT_EQ(window.GiftItems()[10].progressImage->fillAmount(), 1.f);
  game_.Tap(kGiveawaysPage + "/View/GiftListBGViewImage/Mask/AllGifts/GiftItem");
  game_.Frames(2);
  EXPECT_EQ(Tips(), std::vector<std::string>{
                        MainController::GetText(LanguageEnum::cash_out_not_enough_tips1)});
}

TEST_F(GiveawaysTest, EightDaysOnEveryFragmentIsWipedWhileThePageIsOpen) {
  UI_Giveaways& window = Open();
  Data().FragmentNums[static_cast<size_t>(FragmentIndex(RewardType::SonyTV))] = 7;
  Data().GiveawaysFirstGet[static_cast<size_t>(FragmentIndex(RewardType::SonyTV))] = true;
  EventCenter::SendNew<FragmentChangedMsg>();
  ASSERT_EQ(window.GiftItems()[3].progressText->text(), "7/80");

  const engine::DateTime due = TimeFormat::Now().AddSeconds(0.5);
  Data().GiveawaysRefreshTime = due;
  // Stops 0.1 s short of the due time, to show that nothing is wiped early.
  game_.Advance(0.4);
  EXPECT_EQ(Data().FragmentNums[static_cast<size_t>(FragmentIndex(RewardType::SonyTV))], 7);
  // Reaches 1.6 s, more than a whole second past the due time, so the wipe need not fall on the
  // very frame it is due.
  game_.Advance(1.2);
  for (int held : Data().FragmentNums) EXPECT_EQ(held, 0);
  EXPECT_EQ(window.GiftItems()[3].progressText->text(), "0/80");
  // The next wipe is counted from the time that was due and not from when it was noticed, so
  // delays do not add up. 691200 seconds are 8 x 86400.
  EXPECT_EQ(Data().GiveawaysRefreshTime, due.AddSeconds(691200));
  EXPECT_TRUE(Data().GiveawaysFirstGet[static_cast<size_t>(FragmentIndex(RewardType::SonyTV))])
      << "first pieces stay won";
}

TEST_F(GiveawaysTest, TheDailyRefreshGivesBackTheTokenToThePageAndTheGameButton) {
  Data().GiveawaysToken = 0;
  Open();
  // Lets time pass on the same day first: without a new day the token must not come back.
  game_.Advance(1.1);
  EXPECT_EQ(TokenIcons(), "ad");
  EXPECT_FALSE(game_.IsActive("UI_Game_Merge/bottom/btnNode/cashOut/imgNum"));
  // Moves the last refresh back by 86400 seconds, a whole day, so the next check finds a new day.
  Data().LastRefreshDataTime = TimeFormat::Now().AddSeconds(-86400);
  game_.Advance(1.1);
  EXPECT_EQ(Data().GiveawaysToken, 1);
  EXPECT_EQ(TokenIcons(), "token dot ");
  EXPECT_EQ(game_.Text(kGiveawaysPage + "/UpLayer/TokenBg/Num"), "1");
  EXPECT_TRUE(game_.IsActive("UI_Game_Merge/bottom/btnNode/cashOut/imgNum"));
}

TEST_F(GiveawaysTest, TheHelpButtonShowsTheRulesAndTheBackButtonLeavesThePage) {
  Open();
  EXPECT_FALSE(game_.IsActive(kGiveawaysPage + "/HelpPanel"));
  game_.Tap(kGiveawaysPage + "/UpLayer/HelpButton");
  EXPECT_TRUE(game_.IsActive(kGiveawaysPage + "/HelpPanel"));
  game_.Tap(kGiveawaysPage + "/HelpPanel/CloseButton");
  EXPECT_FALSE(game_.IsActive(kGiveawaysPage + "/HelpPanel"));
  game_.Tap(kGiveawaysPage + "/UpLayer/BackButton");
  // Leaving the page is given two frames, while the help panel above is expected to change as soon
  // as it is tapped.
  game_.Frames(2);
  EXPECT_FALSE(game_.IsActive(kGiveawaysPage));
  EXPECT_TRUE(game_.IsActive("UI_Game_Merge"));
}

class GiveawaysClaimTest : public GiveawaysTest {
 protected:
  GiveawaysClaimTest() : GiveawaysTest(false) {}
};

// The prize of a spin paid through the game's own prize-fragment popup, claimed with its ad.
TEST_F(GiveawaysClaimTest, AWonPrizeIsPaidThroughItsClaimPopupAndThePrizeListShowsIt) {
  UI_Giveaways& window = Open();
  OnlyWinnable(window, 1, RewardType::Macbook, 10);
  game_.Tap(kGiveawaysSpin);
  game_.Advance(kGiveawaysLongestRun);
  ASSERT_TRUE(game_.IsActive("UI_GetReward"));
  game_.Advance(1);  // past the popup's entrance
  game_.Tap("UI_GetReward/Panel/ClaimButton");
  game_.Frames(2);
  // Plays the ad to its paying end, unlike CloseShowing, which closes it wherever it is.
  ASSERT_TRUE(SdkServices::Current().ads().FinishShowing());
  game_.Frames(2);
  const int paid = SaveManager::Instance().GetBalance(RewardType::Macbook);
  // The claim multiplies the 10 pieces won by 2, 3, 4 or 5. The record starts with no Macbook
  // pieces, so the balance is the payment itself.
  EXPECT_TRUE(paid == 20 || paid == 30 || paid == 40 || paid == 50) << paid;
  // Time for the popup to close, and for a second payment to show itself if there were one.
  game_.Advance(3);
  EXPECT_FALSE(game_.IsActive("UI_GetReward"));
  EXPECT_EQ(SaveManager::Instance().GetBalance(RewardType::Macbook), paid) << "paid once";
  EXPECT_EQ(window.GiftItems()[1].progressText->text(), std::to_string(paid) + "/100");
  EXPECT_TRUE(game_.IsActive(kGiveawaysPage));
}

}  // namespace
