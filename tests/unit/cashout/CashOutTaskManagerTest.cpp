// The cash-out orders: made one per tier at the first start, moved through their stages by the
// state machine, by balance changes, ads, gem chips and deadlines, and stored with the player
// record. The tier sheets are small fixtures, so every stage array is known here.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cashout/CashOutAccount.h"
#include "cashout/CashOutTaskManager.h"
#include "cashout/CashOutTasks.h"
#include "cashout/PayChannelList.h"
#include "core/controller/CashOutLink.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/Messages.h"
#include "core/runtime/TimeFormat.h"
#include "core/save/GameData.h"
#include "core/save/PrefsUtil.h"
#include "core/save/SaveManager.h"
#include "engine/storage/KeyValueStore.h"
#include "sdk/SdkServices.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

namespace {

using State = CashOutTaskState;

// Gold: two stages of 2 and 3 ads (1 h, 2 h), reviews of 1 and 2 ads (10 min, 20 min).
constexpr const char* kGoldTiers =
    "CardValue,NeedGold,NeedAdNum,TaskNeedAd,TaskDurTime,FinalNeedGem,ReviewDurTime,ReviewNeedAd\n"
    "100,1000,2,2|3,3600|7200,5,600|1200,1|2\n"
    "200,3000,4,2,3600,5,600,1\n";
// Three tiers of one stage each, priced 1000, 2000 and 5000 and needing 2, 3 and 4 gem chips. Each
// has a task of 2 ads in 1 h and a review of 1 ad in 10 min.
constexpr const char* kCashTiers =
    "CardValue,NeedGemNum,TaskNeedAd,TaskDurTime,FinalNeedGem,ReviewDurTime,ReviewNeedAd\n"
    "1000,2,2,3600,5,600,1\n"
    "2000,3,2,3600,5,600,1\n"
    "5000,4,2,3600,5,600,1\n";
// A single tier: price 500, 3 ads to get ready, then one stage with the same task and review as
// the cash tiers.
constexpr const char* kAmazonTiers =
    "CardValue,NeedAdNum,TaskNeedAd,TaskDurTime,FinalNeedGem,ReviewDurTime,ReviewNeedAd\n"
    "500,3,2,3600,5,600,1\n";

// Gives every test its own game running on the fixture sheets. Tests reach the orders through the
// manager's singletons, force them into a state with Put, and check the outcome in three places:
// the order itself, the change messages collected in changed_, and the statistics events sent
// since the last mark.
class CashOutTaskManagerTest : public ::testing::Test {
 protected:
  CashOutTaskManagerTest() {
    // The sheets must be on disk before the game is built, because its start makes the orders from
    // them.
    tables_.Write("Tables/CashOut_GoldCashOut.csv", kGoldTiers);
    tables_.Write("Tables/CashOut_CashCashOut.csv", kCashTiers);
    tables_.Write("Tables/CashOut_AmazonCashOut.csv", kAmazonTiers);
    GameOptions options = GameHarness::Defaults();
    options.extra_asset_roots = {tables_.path()};
    game_.emplace(options);
    // A message that carries no order is recorded as state None.
    EventCenter::Subscribe<CashOutTaskChangedMsg>(this, [this](const CashOutTaskChangedMsg& msg) {
      changed_.push_back({msg.Type, msg.NewData ? msg.NewData->GetState() : State::None});
    });
  }
  // The destructor body runs before the members are destroyed, so no message sent while the game
  // shuts down can reach changed_ after its end.
  ~CashOutTaskManagerTest() override { EventCenter::Unsubscribe<CashOutTaskChangedMsg>(this); }

  static CashOutTaskManager& Manager() { return CashOutTaskManager::Instance(); }
  static GameData& Player() { return *SaveManager::Instance().Data; }
  static CashOutTaskData& Order(CashOutKind kind, int index) {
    return *Manager().GetTask(kind, index);
  }
  // Sets the order's fields directly instead of stepping it with Advance. EndTime is not touched
  // here, so a test that lets time pass sets a deadline of its own.
  static void Put(CashOutKind kind, int index, State state, int taskIndex, int adNum = 0) {
    CashOutTaskData& task = Order(kind, index);
    task.SetState(state);
    task.TaskIndex = taskIndex;
    task.AdNum = adNum;
  }
  // The properties of the statistics events called `name` since the last MarkEvents, in log order;
  // entries of other kinds are skipped.
  std::vector<nlohmann::json> Sent(const std::string& name) const {
    std::vector<nlohmann::json> sent;
    for (const auto& entry : SdkServices::Current().sentEvents().Since(since_))
      if (entry.kind == ServiceEventLog::Kind::kStatistics && entry.name == name)
        sent.push_back(entry.properties);
    return sent;
  }
  void MarkEvents() {
    // The number of entries so far serves as the position of the next one, so Sent leaves out what
    // came before.
    since_ = static_cast<int64_t>(SdkServices::Current().sentEvents().entries().size());
  }
  static int64_t SecondsLeft(CashOutKind kind, int index) {
    return TimeFormat::SecondsUntil(Order(kind, index).EndTime);
  }

  // A game on the fixture sheets with its store in `data`, in place of the one the test began
  // with; answers its options, for a restart on the same store.
  GameOptions StartOn(const TempDir& data) {
    // The first game is gone before the second is built, so the two never share the singletons.
    game_.reset();
    GameOptions options = GameHarness::Defaults();
    options.extra_asset_roots = {tables_.path()};
    // The folder belongs to the test and outlives the game, so a later start with these options
    // finds the stored orders.
    options.data_dir = data.path();
    game_.emplace(options);
    return options;
  }

  // Declared before game_ and therefore destroyed after it: the sheets stay on disk as long as the
  // game exists.
  TempDir tables_;
  std::optional<GameHarness> game_;
  std::vector<std::pair<CashOutKind, State>> changed_;
  int64_t since_ = 0;
};

TEST_F(CashOutTaskManagerTest, AFirstStartHasOneWaitingOrderPerTierAndAnEmptyAccountPerChannel) {
  const CashOutTasks& data = *Manager().Data();
  EXPECT_EQ(data.GoldTasks.size(), 2u);
  EXPECT_EQ(data.CashTasks.size(), 3u);
  EXPECT_EQ(data.AmazonTasks.size(), 1u);
  for (CashOutKind kind : {CashOutKind::Gold, CashOutKind::Cash, CashOutKind::Amazon}) {
    for (size_t i = 0; i < data.TasksOf(kind).size(); ++i) {
      const CashOutTaskData& task = data.TasksOf(kind)[i];
      EXPECT_EQ(task.Index, static_cast<int>(i));
      EXPECT_EQ(task.GetState(), State::None);
      EXPECT_EQ(task.TaskIndex, 0);
      EXPECT_FALSE(task.DeleteCash);
    }
  }
  // One empty string for each of the 26 pay channels; a channel's enum value is its index.
  EXPECT_EQ(data.CashOutInfos, std::vector<std::string>(26));
  EXPECT_EQ(data.CurCashCashOutType, -1);
  // The end of the new-player activity is held by both the orders and the player record, and the
  // two have to agree.
  EXPECT_EQ(data.NewPlayerActiveEndTime, Player().NewPlayerActiveEndTime);

  game_->Advance(1.5);
  auto stored = PrefsUtil::GetObject<CashOutTasks>(CashOutTaskManager::key);
  ASSERT_TRUE(stored) << "the orders are stored within a second, without a focus loss";
  EXPECT_EQ(*stored, data);
}

// One row per (state, stage, success): where the order goes, its stage and deadline, and what it
// reports. The gold tier 0 has two stages (1 h and 2 h; reviews 10 and 20 min).
TEST_F(CashOutTaskManagerTest, TheStateMachineMovesAnOrderOneStepPerAdvance) {
  struct Case {
    State from;
    int taskIndex;
    bool success;
    State to;
    int toTaskIndex;
    int64_t deadlineSeconds;  // -1: the deadline is not set
    const char* event;        // statistics event sent, "" for none
    // The event's expected "id"; when an event is sent and this is empty, the number of the tier
    // is expected instead.
    const char* id;
  };
  // Stages count from 1, so stage n uses element n-1 of the sheet's arrays: a task at stage 2 gets
  // 7200 from "3600|7200", and a review at stage 2 gets 1200 from "600|1200". `success` matters
  // only before the first stage and in a running task. A ready order past its first stage goes to
  // review either way, and a review moves on either way.
  const Case cases[] = {
      {State::None, 0, true, State::CanCashOut, 0, -1, "", ""},
      {State::CanCashOut, 0, true, State::Task, 1, 3600, "redeem", ""},
      {State::CanCashOut, 0, false, State::None, 0, -1, "", ""},
      {State::CanCashOut, 1, true, State::Review, 1, 600, "", ""},
      {State::CanCashOut, 2, false, State::Review, 2, 1200, "", ""},
      {State::Task, 1, true, State::CanCashOut, 1, -1, "done_redeem", "完成任务阶段1"},
      {State::Task, 2, false, State::TaskFail, 2, -1, "done_redeem", "完成任务阶段2"},
      {State::TaskFail, 2, true, State::Task, 2, 7200, "", ""},
      {State::Review, 1, false, State::Task, 2, 7200, "done_redeem", "完成审核阶段1"},
      {State::Review, 2, true, State::NeedGem, 2, -1, "done_redeem", "完成审核阶段2"},
      {State::NeedGem, 2, true, State::NeedGem, 2, -1, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.from)) + " stage " + std::to_string(c.taskIndex) +
                 (c.success ? " success" : " failure"));
    // Starting with one ad counted makes the reset to 0 visible in the rows that begin a new task
    // or review.
    Put(CashOutKind::Gold, 0, c.from, c.taskIndex, 1);
    // A deadline long past cannot pass for a new one, so the seconds checked below have to come
    // from Advance.
    Order(CashOutKind::Gold, 0).EndTime = engine::DateTime::FromFields(2000, 1, 1);
    Player().Gold = 2000;  // below the next tier's 3000, which stays waiting
    // Ten ads cover the need of both tiers (2 and 4), so only the gold keeps the second tier
    // waiting and out of changed_.
    Player().WatchAdTimes = 10;
    // Marked and cleared after the setup, so that only what Advance itself reports is counted.
    MarkEvents();
    changed_.clear();

    CashOutTaskData* task = Manager().Advance(CashOutKind::Gold, 0, c.success);

    // Advance answers the stored order itself, not a copy.
    ASSERT_EQ(task, &Order(CashOutKind::Gold, 0));
    EXPECT_EQ(task->GetState(), c.to);
    // The state that was left is kept, even when the order stays where it is.
    EXPECT_EQ(task->PreState, static_cast<int>(c.from));
    EXPECT_EQ(task->TaskIndex, c.toTaskIndex);
    if (c.deadlineSeconds >= 0) {
      EXPECT_EQ(SecondsLeft(CashOutKind::Gold, 0), c.deadlineSeconds);
      EXPECT_EQ(task->AdNum, 0);
    }
    if (*c.event) {
      auto sent = Sent(c.event);
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0]["type"], "Gold");
      if (*c.id) {
        EXPECT_EQ(sent[0]["id"], c.id);
      } else {
        EXPECT_EQ(sent[0]["id"], 1) << "the tier, from 1";
      }
    } else {
      EXPECT_TRUE(Sent("redeem").empty() && Sent("done_redeem").empty());
    }
    EXPECT_EQ(Player().Gold,
              c.from == State::CanCashOut && c.taskIndex == 0 && c.success ? 1000 : 2000)
        << "only the first stage takes the gold price";
    // Exactly one message per step, including the NeedGem row, where the state does not change.
    ASSERT_EQ(changed_.size(), 1u);
    EXPECT_EQ(changed_[0].first, CashOutKind::Gold);
  }
}

TEST_F(CashOutTaskManagerTest, AnOrderWithTwoStagesRunsBothTasksAndReviewsThenWaitsForGems) {
  // The ads are in place first, so the 1000 gold added next completes the requirement and the
  // balance change alone makes the order ready.
  Player().WatchAdTimes = 2;
  SaveManager::Instance().AddReward(RewardType::Gold, 1000);
  ASSERT_EQ(Order(CashOutKind::Gold, 0).GetState(), State::CanCashOut);
  Manager().Advance(CashOutKind::Gold, 0, true);
  EXPECT_EQ(Player().Gold, 0);
  EXPECT_EQ(Order(CashOutKind::Gold, 0).GetState(), State::Task)
      << "the price taken leaves the started order alone";
  std::vector<State> seen;
  // Watches ads through the save manager, the path on which they count for orders, and notes the
  // state after the last one. Each call below gives exactly what the stage needs: tasks 2 and 3
  // ads, reviews 1 and 2.
  auto watch = [&](int ads) {
    for (int i = 0; i < ads; ++i) SaveManager::Instance().OnAdWatched();
    seen.push_back(Order(CashOutKind::Gold, 0).GetState());
  };
  watch(2);                                       // task 1 done
  Manager().Advance(CashOutKind::Gold, 0, true);  // review 1
  watch(1);                                       // review 1 done: task 2
  watch(3);                                       // task 2 done
  Manager().Advance(CashOutKind::Gold, 0, true);  // review 2
  watch(2);                                       // review 2 done
  // A finished task waits in CanCashOut for the player, while a finished review moves on by
  // itself: to the next task after stage 1, to NeedGem after stage 2.
  EXPECT_EQ(seen, (std::vector<State>{State::CanCashOut, State::Task, State::CanCashOut,
                                      State::NeedGem}));
  EXPECT_EQ(Order(CashOutKind::Gold, 0).TaskIndex, 2);
  watch(5);
  EXPECT_EQ(Order(CashOutKind::Gold, 0).GetState(), State::NeedGem) << "there is no way out";
}

// Gold needs both its ads and its gold; spending the gold before the first stage puts it back.
TEST_F(CashOutTaskManagerTest,
       GoldAndGiftCardOrdersGetReadyWithTheirRequirementAndFallBackBeforeTheirFirstStage) {
  SaveManager& save = SaveManager::Instance();
  save.AddReward(RewardType::Gold, 1000);
  EXPECT_EQ(Order(CashOutKind::Gold, 0).GetState(), State::None) << "no ads yet";
  save.OnAdWatched();
  EXPECT_EQ(Order(CashOutKind::Gold, 0).GetState(), State::None);
  save.OnAdWatched();
  EXPECT_EQ(Order(CashOutKind::Gold, 0).GetState(), State::CanCashOut)
      << "the ad that completes the requirement";
  EXPECT_EQ(Order(CashOutKind::Gold, 1).GetState(), State::None);
  // 999 gold is one short of the price, and the order has not begun a stage yet, so it returns to
  // waiting.
  save.AddReward(RewardType::Gold, -1);
  EXPECT_EQ(Order(CashOutKind::Gold, 0).GetState(), State::None);

  save.AddReward(RewardType::Amazon, 500);
  EXPECT_EQ(Order(CashOutKind::Amazon, 0).GetState(), State::None) << "2 ads counted, 3 needed";
  // The third ad meets the gift card's need; its 500 balance was already there.
  save.OnAdWatched();
  EXPECT_EQ(Order(CashOutKind::Amazon, 0).GetState(), State::CanCashOut);
  Manager().Advance(CashOutKind::Amazon, 0, true);
  EXPECT_EQ(Player().Amazon, 0) << "the gift card's price is taken at its first stage";
  EXPECT_EQ(Order(CashOutKind::Amazon, 0).GetState(), State::Task);
}

// A cash order pays in advance; until it has, no balance makes it ready, so no cash-out starts
// unpaid. Once paid, the gem chips made since the account was bound make it ready.
TEST_F(CashOutTaskManagerTest, ACashOrderGetsReadyOnlyOncePaidAndWithItsGemChips) {
  SaveManager& save = SaveManager::Instance();
  // Index 0 means that an account is bound; -1, used at the end of this test, means none.
  Player().CashOutBindIndex = 0;
  // Five chips exceed the 3 that tier 1 needs and the balance exceeds its price of 2000, so only
  // the missing payment can hold the order back.
  Player().GetGemTimesOutNewPlayerCash = 5;
  save.AddReward(RewardType::Cash, 10000);
  EXPECT_EQ(Order(CashOutKind::Cash, 1).GetState(), State::None) << "not paid";

  // DeleteCash marks the price as already taken. It is set by hand here, without changing the
  // balance.
  Order(CashOutKind::Cash, 2).DeleteCash = true;
  // Tier 2 needs 4 chips: the first call makes 3 and leaves it waiting, the second makes 4 and
  // gets it ready.
  Player().GetGemTimesOutNewPlayerCash = 2;
  Manager().OnGemChip();
  EXPECT_EQ(Player().GetGemTimesOutNewPlayerCash, 3);
  EXPECT_EQ(Order(CashOutKind::Cash, 2).GetState(), State::None) << "3 of 4 gem chips";
  Manager().OnGemChip();
  EXPECT_EQ(Order(CashOutKind::Cash, 2).GetState(), State::CanCashOut);
  save.AddReward(RewardType::Cash, -10000);
  EXPECT_EQ(Order(CashOutKind::Cash, 2).GetState(), State::CanCashOut)
      << "the paid price stands for the balance";

  Player().CashOutBindIndex = -1;
  Manager().OnGemChip();
  EXPECT_EQ(Player().GetGemTimesOutNewPlayerCash, 4)
      << "without a bound account no gem chip counts";
}

TEST_F(CashOutTaskManagerTest, AdsCountOutsideTheNewPlayerActivityOnlyForTheCashCounter) {
  // A reference to the live data, so each check below sees the counters as the last ad left them.
  const CashOutTasks& data = *Manager().Data();
  ASSERT_TRUE(Manager().IsNewPlayer());
  SaveManager::Instance().OnAdWatched();
  EXPECT_EQ(data.WatchAdTimesOutNewPlayerCash, 0);
  EXPECT_EQ(data.WatchAdTimesOutNewPlayerAmazon, 1);
  // Binding an account ends the new-player state. Of the two ads, the cash counter takes only the
  // second, while the gift card counter and the player's total take both.
  Player().CashOutBindIndex = 0;
  ASSERT_FALSE(Manager().IsNewPlayer());
  SaveManager::Instance().OnAdWatched();
  EXPECT_EQ(data.WatchAdTimesOutNewPlayerCash, 1);
  EXPECT_EQ(data.WatchAdTimesOutNewPlayerAmazon, 2);
  EXPECT_EQ(Player().WatchAdTimes, 2);
}

TEST_F(CashOutTaskManagerTest, ARunningStageThatPassesItsDeadlineMovesOnAtTheNextTick) {
  // One of the two ads needed is counted, so the task is unfinished when its time runs out.
  Put(CashOutKind::Gold, 0, State::Task, 1, 1);
  Order(CashOutKind::Gold, 0).EndTime = TimeFormat::Now().AddSeconds(3);
  Put(CashOutKind::Cash, 0, State::Review, 1);
  Order(CashOutKind::Cash, 0).EndTime = TimeFormat::Now().AddSeconds(3);
  // Two of the three seconds have passed; the further 2.5 s bring the total to 4.5 and cross both
  // deadlines.
  game_->Advance(2);
  EXPECT_EQ(Order(CashOutKind::Gold, 0).GetState(), State::Task);
  MarkEvents();
  game_->Advance(2.5);
  EXPECT_EQ(Order(CashOutKind::Gold, 0).GetState(), State::TaskFail);
  // The cash tier has a single stage, so its first review is also its last and leads to NeedGem.
  EXPECT_EQ(Order(CashOutKind::Cash, 0).GetState(), State::NeedGem)
      << "a review ends the same way when its time runs out";
  auto sent = Sent("done_redeem");
  // One event for each order: the failed task reports its stage as done just as the expired review
  // does.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0]["id"], "完成任务阶段1");

  Manager().Advance(CashOutKind::Gold, 0, true);
  EXPECT_EQ(Order(CashOutKind::Gold, 0).GetState(), State::Task);
  EXPECT_EQ(Order(CashOutKind::Gold, 0).AdNum, 0);
  EXPECT_EQ(SecondsLeft(CashOutKind::Gold, 0), 3600)
      << "the same stage again, with a full deadline";
}

// The orders are stored with the record; a deadline crossed while the game was closed is handled
// by the first tick of the next start.
TEST_F(CashOutTaskManagerTest, ADeadlineCrossedWhileTheGameWasClosedMovesTheOrderAtStart) {
  TempDir data;
  GameOptions options = StartOn(data);
  Put(CashOutKind::Gold, 1, State::Task, 1, 1);
  Order(CashOutKind::Gold, 1).EndTime = TimeFormat::Now().AddSeconds(3600);
  Put(CashOutKind::Cash, 2, State::Review, 1);
  Order(CashOutKind::Cash, 2).EndTime = TimeFormat::Now().AddSeconds(7200);
  // Gives the store its second to write the orders before the game closes.
  game_->Advance(1.5);
  game_.reset();

  // The next start is two hours after the first one, well past the gold order's deadline of one
  // hour.
  options.now = options.now->AddSeconds(2 * 3600);
  game_.emplace(options);
  EXPECT_EQ(Order(CashOutKind::Gold, 1).GetState(), State::TaskFail);
  // Failing keeps the ads counted so far; starting the stage again is what clears them.
  EXPECT_EQ(Order(CashOutKind::Gold, 1).AdNum, 1);
  EXPECT_EQ(Order(CashOutKind::Cash, 2).GetState(), State::Review) << "not due yet";
}

// A tier added to its sheet, or a balance that changed without the balance update, may meet its
// requirement before anything is checked: the start checks every order once.
TEST_F(CashOutTaskManagerTest, AnOrderWhoseRequirementHoldsAtStartIsReadyAtOnce) {
  TempDir data;
  GameOptions options = StartOn(data);
  // Written straight into the record, past AddReward and OnAdWatched, so no check of the orders is
  // set off.
  Player().Gold = 1000;
  Player().WatchAdTimes = 2;
  // Cash tier 0 needs its price paid and 2 gem chips; both hold from here on.
  Order(CashOutKind::Cash, 0).DeleteCash = true;
  Player().GetGemTimesOutNewPlayerCash = 2;
  game_->Advance(1.5);
  ASSERT_EQ(Order(CashOutKind::Gold, 0).GetState(), State::None) << "nothing checked them yet";
  game_.reset();

  game_.emplace(options);
  EXPECT_EQ(Order(CashOutKind::Gold, 0).GetState(), State::CanCashOut);
  EXPECT_EQ(Order(CashOutKind::Cash, 0).GetState(), State::CanCashOut);
  // The start readies only what is due: tier 1 needs 3000 gold and 4 ads, and the record has 1000
  // and 2.
  EXPECT_EQ(Order(CashOutKind::Gold, 1).GetState(), State::None);
}

// What the database file holds, read by a second connection as a restart after a kill would.
template <class Record>
std::optional<Record> OnDisk(const std::filesystem::path& dataDir, const char* key) {
  auto store = engine::KeyValueStore::Open(dataDir / "prefs.sqlite");
  if (!store) return std::nullopt;
  // The last argument turns off exceptions: text that is not JSON gives a discarded value, which
  // the next line answers as no record.
  auto json = nlohmann::ordered_json::parse(store->GetString(key), nullptr, false);
  return json.is_discarded() ? std::nullopt : Record::FromJson(json);
}

// A paid price and the order that paid it reach the database in the same write, within a second.
TEST_F(CashOutTaskManagerTest, AnOrderAndTheBalanceItTookFromAreWrittenTogether) {
  SaveManager::Instance().AddReward(RewardType::Cash, 3000);
  game_->Advance(1.5);
  // The order is marked paid and the price of tier 1 is taken without a frame in between, so both
  // changes are pending when the next write happens.
  Order(CashOutKind::Cash, 1).DeleteCash = true;
  SaveManager::Instance().AddReward(RewardType::Cash, -2000);
  game_->Advance(1.5);
  auto orders = OnDisk<CashOutTasks>(game_->dataDir(), CashOutTaskManager::key);
  auto record = OnDisk<GameData>(game_->dataDir(), SaveManager::saveKey);
  ASSERT_TRUE(orders && record);
  EXPECT_TRUE(orders->CashTasks[1].DeleteCash);
  // 3000 less the price of 2000. The old balance beside a paid order would mean that the two were
  // written apart.
  EXPECT_EQ(record->Cash, 1000);

  Manager().SetCashOutInfo(PayChannel::Gcash, "me@example.com");
  game_->Advance(1.5);
  orders = OnDisk<CashOutTasks>(game_->dataDir(), CashOutTaskManager::key);
  ASSERT_TRUE(orders);
  EXPECT_EQ(orders->CashOutInfos[static_cast<size_t>(PayChannel::Gcash)], "me@example.com")
      << "a change of the orders alone is stored too";
}

TEST_F(CashOutTaskManagerTest, TheCashTargetIsTheFirstUnpaidWaitingTierOfAtLeastTheBalance) {
  struct Case {
    int cash;
    int target;
  };
  // A balance equal to a price still aims at that tier, while 1001 moves on to 2000. 9000 is above
  // every price and gets the last tier.
  const Case cases[] = {{0, 1000}, {1000, 1000}, {1001, 2000}, {4000, 5000}, {9000, 5000}};
  for (const Case& c : cases)
    EXPECT_EQ(Manager().NextCashTarget(c.cash), c.target) << "cash " << c.cash;
  // Tier 0 is now paid but still waiting, and tier 1 is started but unpaid; either is enough to be
  // passed over, which leaves 5000.
  Order(CashOutKind::Cash, 0).DeleteCash = true;
  Put(CashOutKind::Cash, 1, State::Task, 1);
  EXPECT_EQ(Manager().NextCashTarget(0), 5000) << "paid and started tiers are passed over";
  EXPECT_EQ(CashOutLink::Get().NextCashTarget(0), 5000) << "the chip game asks the same";
}

TEST(CashOutAccountTest, AnAccountIsTakenTrimmedWhenBothInputsAgree) {
  struct Case {
    std::string first, second;
    std::optional<std::string> account;
  };
  // Blanks and tabs at the ends are dropped before the inputs are compared, so differing padding
  // still agrees. Nothing left after trimming gives no account. 254 characters are the most
  // accepted, and text outside ASCII is allowed.
  const Case cases[] = {
      {"me@example.com", "me@example.com", "me@example.com"},
      {"  me@example.com\t", "me@example.com ", "me@example.com"},
      {"", "", std::nullopt},
      {"   ", "   ", std::nullopt},
      {"me@example.com", "me@example.org", std::nullopt},
      {std::string(254, 'a'), std::string(254, 'a'), std::string(254, 'a')},
      {std::string(255, 'a'), std::string(255, 'a'), std::nullopt},
      {"电话13800138000", "电话13800138000", "电话13800138000"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CashOutAccount::Accept(c.first, c.second), c.account) << "\"" << c.first << "\"";
  std::string wide;
  // 254 of these letters take 508 bytes in UTF-8, so a limit on bytes would refuse the account.
  for (int i = 0; i < 254; ++i) wide += "é";
  EXPECT_EQ(CashOutAccount::Accept(wide, wide), wide) << "the limit counts characters, not bytes";
}

TEST_F(CashOutTaskManagerTest, TheChannelListPutsTheCountrysChannelsFirst) {
  using C = PayChannel;
  // A country without channels of its own gets the six common ones.
  EXPECT_EQ(PayChannelList::ForCountry("ZZ"),
            (std::vector<C>{C::Paypal, C::PayPay, C::Npay, C::Paytm, C::Yandex, C::OVO}));
  EXPECT_EQ(PayChannelList::ForCountry("PH"),
            (std::vector<C>{C::Gcash, C::Paypal, C::PayPay, C::Npay, C::Paytm, C::Yandex, C::OVO}));
  // OVO is one of the common channels too; moved to the front for this country, it is not repeated
  // at its usual place at the end.
  EXPECT_EQ(PayChannelList::ForCountry("ID"),
            (std::vector<C>{C::DANA, C::OVO, C::Paypal, C::PayPay, C::Npay, C::Paytm, C::Yandex}));
}

}  // namespace
