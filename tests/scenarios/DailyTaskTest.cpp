// The daily popup through the whole game: today's tasks kept and stored by the task manager,
// counted by the chip game, listed and claimed on the task tab; the sign-in calendar's days, its
// claim in both packs, its opening at a new board and the next day unlocking at midnight.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/controller/MainController.h"
#include "core/device/GameUtil.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/Messages.h"
#include "core/save/GameData.h"
#include "core/save/PrefsUtil.h"
#include "core/save/SaveManager.h"
#include "core/windows/GetKeyArgs.h"
#include "core/windows/UIManager.h"
#include "core/windows/WindowClasses.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "merge/GameController.h"
#include "rewards/DailyTaskItem.h"
#include "rewards/DailyTaskManager.h"
#include "rewards/UI_DailyTask.h"
#include "support/GameHarness.h"
#include "support/StandInWindows.h"

namespace {

using standin::StandInWindows;

// Each test calls Start, which boots a whole game in pack A or B, then acts through the task
// manager, event messages, the chip game or taps, and reads the result from scene objects,
// balances and stored data. Two states are in play: the task record, a JSON string in the
// preferences, and the calendar's SignIndex and HasReceiveSignReward in GameData. Tests that need
// a certain task list write the record after Start and before the tasks are first looked at.
// Popups, delayed openings and midnight are reached by advancing the game's clock.
const std::string kDailyTaskWindow = "UI_DailyTask";
// Built from the constant above during static initialisation, so the order of these definitions
// matters.
const std::string kSignPanel = kDailyTaskWindow + "/main/Base/SigninPanel";
// This path finds the top row of the sorted list. A claimable task sorts first, so a tap on this
// row's ClaimBtn hits it.
const std::string kFirstRow = kDailyTaskWindow + "/main/Base/TaskPanel/View/Mask/Content/TaskItem";

// Tasks 1 (received), 2 (open) and 5 (claimable) of the sheet, for the day 2027-01-01.
constexpr const char* kThreeTasks =
    R"({"Tasks":[)"
    R"({"CfgId":1,"Progress":3,"Received":true,"Type":"Challenge","Condition":3},)"
    R"({"CfgId":2,"Progress":0,"Received":false,"Type":"Win","Condition":1},)"
    R"({"CfgId":5,"Progress":3,"Received":false,"Type":"Win","Condition":3}],)"
    R"("EndTime":"01/01/2027 23:59:59"})";

// game_ is null until Start has run, so Start comes first in each test. It is not a SetUp because
// tests choose their own pack, clock and templates, and one test starts two games in turn.
class DailyTaskTest : public ::testing::Test {
 protected:
  // `standIns`: the stand-in popups' templates replace the claim popups' own.
  void Start(bool packB, std::optional<engine::DateTime> now = std::nullopt,
             bool standIns = false) {
    GameOptions options = GameHarness::Defaults();
    // The attribution status decides the pack: "Non-organic" leads to pack B, "Organic" to pack A.
    options.sdk.attribution.status = packB ? "Non-organic" : "Organic";
    options.sdk.attribution.delaySeconds = 0.5;
    if (standIns) options.extra_asset_roots = {StandInWindows::TemplateRoot()};
    if (now) options.now = now;
    // Without the reset, make_unique would build the new harness while the old one still lived,
    // since the assignment destroys the old one last.
    game_.reset();  // one game at a time
    game_ = std::make_unique<GameHarness>(options);
    WaitForGame();
    PastTheGuide();
  }
  // A returning player past the guide and its first gem reward, who took today's sign-in reward
  // (so that no popup opens by itself at the board); a test wanting a day to claim clears it.
  void PastTheGuide() {
    GameData* data = MainController::UserData();
    data->GuideStep = 5;
    data->FirstGetCash = true;
    data->GemRewardIndex = 5;
    data->HasReceiveSignReward = true;
    Restart();
  }
  // Changes the save only. Call it before the calendar opens or before a restart, so that the
  // window is drawn from the new value.
  static void TodayUnclaimed() { MainController::UserData()->HasReceiveSignReward = false; }
  void WaitForGame() {
    // Gives up after 1200 frames, so a game that never reaches the board fails the assertion below
    // instead of hanging the run.
    for (int i = 0; i < 60 * 20 && !UIManager::Instance().IsLoaded("UI_Game_Merge"); ++i)
      game_->Frames(1);
    ASSERT_TRUE(UIManager::Instance().IsLoaded("UI_Game_Merge"));
  }
  void Restart() {
    game_->Restart();
    WaitForGame();
  }
  // Tab 0 is the task list, tab 1 the sign-in calendar. The result is asserted by the callers
  // before use.
  UI_DailyTask* Open(int tab) {
    auto* window = MainController::OpenWindow<UI_DailyTask>(tab);
    game_->Advance(0.6);  // past the pop-in, whose mask takes the taps
    return window;
  }
  static DailyTaskManager& Tasks() { return DailyTaskManager::Instance(); }
  // Null when no task has this id. The tests look a task up again for each check, so no pointer is
  // kept across a restart or a renewal of the list.
  static const DailyTaskItemData* Task(int id) {
    for (const DailyTaskItemData& task : Tasks().GetTasks())
      if (task.CfgId == id) return &task;
    return nullptr;
  }
  static std::string StoredRecord() { return PrefsUtil::GetString(DailyTaskManager::key); }
  static int Balance(RewardType type) { return SaveManager::Instance().GetBalance(type); }
  // Looks at the part's own active flag, not at its parents'. A part that does not exist counts as
  // not shown, so a misspelt name would satisfy an EXPECT_FALSE.
  static bool Shown(const engine::GameObject& row, const char* part) {
    const engine::GameObject* child = row.Find(part);
    return child && child->activeSelf();
  }
  // Days count from 1 here, as the Item1 to Item7 objects do, while SignIndex counts from 0.
  bool DayPart(int day, const std::string& part) {
    return game_->IsActive(kSignPanel + "/Item" + std::to_string(day) + "/" + part);
  }

  std::unique_ptr<GameHarness> game_;
};

TEST_F(DailyTaskTest, TheFirstLookMakesTodaysTasksFromTheSheetAndStoresThem) {
  Start(true);
  // Starting the game stores no record; the GetTasks call below is what creates it.
  EXPECT_FALSE(PrefsUtil::HasKey(DailyTaskManager::key));
  const std::vector<DailyTaskItemData>& tasks = Tasks().GetTasks();
  ASSERT_EQ(tasks.size(), 6u);
  const DailyTaskItemData expected[] = {
      {1, 0, false, "Challenge", 3},  {2, 0, false, "Win", 2}, {3, 0, false, "Wheel", 2},
      {4, 0, false, "Challenge", 10}, {5, 0, false, "Win", 3}, {6, 0, false, "Wheel", 5}};
  for (size_t i = 0; i < tasks.size(); ++i) EXPECT_EQ(tasks[i], expected[i]) << i;
  // The whole string is compared, so field names, their order and the date form are all fixed by
  // this test. EndTime is the last second of the game's day, written month first.
  EXPECT_EQ(
      StoredRecord(),
      R"({"Tasks":[{"CfgId":1,"Progress":0,"Received":false,"Type":"Challenge","Condition":3},)"
      R"({"CfgId":2,"Progress":0,"Received":false,"Type":"Win","Condition":2},)"
      R"({"CfgId":3,"Progress":0,"Received":false,"Type":"Wheel","Condition":2},)"
      R"({"CfgId":4,"Progress":0,"Received":false,"Type":"Challenge","Condition":10},)"
      R"({"CfgId":5,"Progress":0,"Received":false,"Type":"Win","Condition":3},)"
      R"({"CfgId":6,"Progress":0,"Received":false,"Type":"Wheel","Condition":5}],)"
      R"("EndTime":"01/01/2027 23:59:59"})");
}

TEST_F(DailyTaskTest, ProgressAndClaimsAreStoredAndSurviveARestartOnTheSameDay) {
  Start(true);
  // Progress comes in by two routes, a message and a direct call. The two Wheel messages raise
  // both Wheel tasks, 3 and 6, to 2; the direct call raises both Challenge tasks, 1 and 4, to 3.
  EventCenter::Send(DailyTaskProgressMsg{DailyTaskKind::Wheel, 1});
  EventCenter::Send(DailyTaskProgressMsg{DailyTaskKind::Wheel, 1});
  Tasks().AddProgress(DailyTaskKind::Challenge, 3);
  Tasks().MarkReceived(1);
  EXPECT_EQ(Task(3)->Progress, 2);
  EXPECT_EQ(Task(6)->Progress, 2);
  EXPECT_EQ(Task(2)->Progress, 0) << "a kind counts only its own tasks";

  Restart();
  ASSERT_NE(Task(1), nullptr);
  EXPECT_EQ(Task(1)->Progress, 3);
  EXPECT_TRUE(Task(1)->Received);
  EXPECT_EQ(Task(3)->Progress, 2);
  EXPECT_EQ(Task(4)->Progress, 3);
  EXPECT_FALSE(Task(4)->Received);
}

TEST_F(DailyTaskTest, WhoCanClaim) {
  Start(true);
  PrefsUtil::SetString(DailyTaskManager::key, kThreeTasks);
  struct Case {
    int id;
    bool claimable;
  };
  // Task 1 is full but already received, task 2 stands at 0 of 1, task 5 at 3 of 3 and not
  // received, and 99 is not in the list.
  for (const Case& c : {Case{1, false}, Case{2, false}, Case{5, true}, Case{99, false}})
    EXPECT_EQ(Tasks().CanClaim(c.id), c.claimable) << c.id;
  EXPECT_TRUE(Tasks().AnyClaimable());
  // Task 5 was the one claimable task, so receiving it must turn AnyClaimable false.
  Tasks().MarkReceived(5);
  EXPECT_FALSE(Tasks().AnyClaimable());
  Tasks().MarkReceived(99);  // no such task: nothing changes
  EXPECT_EQ(Tasks().GetTasks().size(), 3u);
}

TEST_F(DailyTaskTest, TasksOfAnEndedDayAreRenewedAndStored) {
  Start(true);
  // The end time lies before the game's day, 2027-01-01. The record holds a single finished task,
  // so finding six tasks with no progress shows that the list was made anew and not merely reset.
  PrefsUtil::SetString(DailyTaskManager::key,
                       R"({"Tasks":[{"CfgId":1,"Progress":3,"Received":true,"Type":"Challenge",)"
                       R"("Condition":3}],"EndTime":"12/31/2026 23:59:59"})");
  ASSERT_EQ(Tasks().GetTasks().size(), 6u);
  EXPECT_EQ(Task(1)->Progress, 0);
  EXPECT_FALSE(Task(1)->Received);
  Restart();
  EXPECT_EQ(Tasks().GetTasks().size(), 6u) << "the renewal was stored";
  EXPECT_NE(StoredRecord().find(R"("EndTime":"01/01/2027 23:59:59")"), std::string::npos);
}

TEST_F(DailyTaskTest, AnUnreadableRecordGivesTodaysTasksAfresh) {
  Start(true);
  PrefsUtil::SetString(DailyTaskManager::key, "{not json");
  EXPECT_EQ(Tasks().GetTasks().size(), 6u);
  // Task 6 in the stored text shows that the fresh list has replaced the broken record.
  EXPECT_NE(StoredRecord().find(R"("CfgId":6)"), std::string::npos);
}

TEST_F(DailyTaskTest, TheChipGameCountsEachEndedRunAndEachMoveOfThreeMergesOrMore) {
  Start(true);
  GameController& game = GameController::Instance();
  struct Case {
    int merges;
    int wins;
  };
  // The wins add up over the loop: moves of 1 and 2 merges leave 0, the move of 3 makes 1, and the
  // move of 6 makes 2. A move counts once however many merges it has, so 6 merges do not count as
  // two wins.
  for (const Case& c : {Case{1, 0}, Case{2, 0}, Case{3, 1}, Case{6, 2}}) {
    game.ShowCombo(c.merges);
    EXPECT_EQ(Task(2)->Progress, c.wins) << c.merges;
  }
  game.GameOver();
  game.GameOver();  // the same run: counted once
  // Both Challenge tasks, 1 and 4, take the same ended run.
  EXPECT_EQ(Task(1)->Progress, 1);
  EXPECT_EQ(Task(4)->Progress, 1);
}

TEST_F(DailyTaskTest, TheTaskTabListsClaimableThenOpenThenReceived) {
  Start(true);
  PrefsUtil::SetString(DailyTaskManager::key, kThreeTasks);
  // A copy, so that sorting here leaves the manager's own list in its order.
  std::vector<DailyTaskItemData> tasks = Tasks().GetTasks();
  UI_DailyTask::SortTasks(tasks);
  ASSERT_EQ(tasks.size(), 3u);
  EXPECT_EQ(tasks[0].CfgId, 5);
  EXPECT_EQ(tasks[1].CfgId, 2);
  EXPECT_EQ(tasks[2].CfgId, 1);

  UI_DailyTask* window = Open(0);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(game_->IsActive(kDailyTaskWindow + "/main/Base/TaskPanel"));
  EXPECT_FALSE(game_->IsActive(kSignPanel));
  EXPECT_EQ(game_->Text(kDailyTaskWindow + "/main/Title"),
            MainController::GetTextByName("sign_title"));
  ASSERT_EQ(window->mItems.size(), 3u);
  struct Row {
    int id;
    bool claim, bar, claimed;
    const char* progress;
  };
  // Each row shows exactly one of the button, the bar and the claimed text. Task 2 reads "0/1"
  // because the condition comes from the stored record; the sheet's own condition for it is 2.
  const Row rows[] = {
      {5, true, false, false, ""}, {2, false, true, false, "0/1"}, {1, false, false, true, ""}};
  for (size_t i = 0; i < 3; ++i) {
    const DailyTaskItem& row = *window->mItems[i];
    const engine::GameObject& item = row.gameObject();
    EXPECT_EQ(row.data().CfgId, rows[i].id);
    EXPECT_EQ(Shown(item, "ClaimBtn"), rows[i].claim) << rows[i].id;
    EXPECT_EQ(Shown(item, "Progress"), rows[i].bar) << rows[i].id;
    EXPECT_EQ(Shown(item, "ClaimedText"), rows[i].claimed) << rows[i].id;
    if (rows[i].bar) {
      EXPECT_EQ(item.Find("Progress/Text")->GetComponent<engine::Text>()->text(), rows[i].progress);
    }
  }
  const engine::GameObject& open = window->mItems[1]->gameObject();
  EXPECT_EQ(open.Find("Progress/Fill")->GetComponent<engine::Image>()->fillAmount(), 0.f);
  // The top row is task 5, a Win task with condition 3, and that condition fills the description.
  // The record holds no reward, so the 2000 gold is not read from it.
  EXPECT_EQ(game_->Text(kFirstRow + "/Des"), MainController::GetTextByName("task_des_Win", {"3"}));
  EXPECT_EQ(game_->Text(kFirstRow + "/RewardNum"),
            GameUtil::FormatRewardNum(RewardType::Gold, 2000));
  EXPECT_EQ(
      window->mItems[0]->gameObject().Find("RewardIcon")->GetComponent<engine::Image>()->sprite(),
      GameUtil::GetRewardSprite(RewardType::Gold));
}

TEST_F(DailyTaskTest, ClaimingATaskAsksForItsClaimPopupBehindTheDailyPopupAndMarksItReceived) {
  Start(true, std::nullopt, true);
  WindowClasses::Register<standin::UI_GetKey>();
  // Two wins fill task 2 (2 of 2) but leave task 5 at 2 of 3, so task 2 is the only claimable one
  // and takes the top row.
  Tasks().AddProgress(DailyTaskKind::Win, 2);  // task 2: one key
  UI_DailyTask* window = Open(0);
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(window->mItems.front()->data().CfgId, 2);
  const int keys = Balance(RewardType::Key);
  game_->Tap(kFirstRow + "/ClaimBtn");
  EXPECT_TRUE(Task(2)->Received);
  EXPECT_NE(StoredRecord().find(R"({"CfgId":2,"Progress":2,"Received":true)"), std::string::npos);
  EXPECT_TRUE(Shown(window->mItems.front()->gameObject(), "ClaimedText"));
  EXPECT_FALSE(Shown(window->mItems.front()->gameObject(), "ClaimBtn"));
  // While the daily popup is open the claim popup only waits in this queue; closing the daily
  // popup below lets it open.
  ASSERT_EQ(UIManager::Instance().DelayedOpens().size(), 1u);
  EXPECT_EQ(UIManager::Instance().DelayedOpens().front().type, "UI_GetKey");
  EXPECT_EQ(Balance(RewardType::Key), keys) << "the claim popup pays, not the row";

  game_->Tap(kDailyTaskWindow + "/main/CloseBtn");
  game_->Advance(1);
  ASSERT_EQ(StandInWindows::CountOpenings("UI_GetKey"), 1);
  // The pointer form of any_cast gives null for a message of another type, which the assertion
  // then reports, instead of throwing.
  const auto* args = std::any_cast<GetKeyArgs>(&StandInWindows::Openings().back().msg);
  ASSERT_NE(args, nullptr);
  EXPECT_EQ(args->OpenBy, RewardSource::Task);
  EXPECT_EQ(args->Num, 1);
  EXPECT_FALSE(args->NeedAd);
}

// The same claim with the real key popup in place: the key is added after the tap on that popup's
// own button.
TEST_F(DailyTaskTest, AClaimedKeyTaskPaysThroughTheKeyPopupOnceTheDailyPopupCloses) {
  Start(true);
  Tasks().AddProgress(DailyTaskKind::Win, 2);
  ASSERT_NE(Open(0), nullptr);
  const int keys = Balance(RewardType::Key);
  game_->Tap(kFirstRow + "/ClaimBtn");
  game_->Tap(kDailyTaskWindow + "/main/CloseBtn");
  game_->Advance(1);
  ASSERT_TRUE(game_->IsActive("UI_GetKey"));
  game_->Tap("UI_GetKey/Panel/Btn");
  game_->Advance(1);
  EXPECT_EQ(Balance(RewardType::Key), keys + 1);
  EXPECT_FALSE(Tasks().CanClaim(2));
}

TEST_F(DailyTaskTest, WithoutPackBTheWheelTasksAreNotListed) {
  Start(false);
  UI_DailyTask* window = Open(0);
  ASSERT_NE(window, nullptr);
  std::vector<int> listed;
  // Inactive rows are skipped, so the check holds whether an unlisted task has a hidden row or
  // none. With no progress made, the rest are all open and stay in id order; the missing 3 and 6
  // are the Wheel tasks.
  for (const DailyTaskItem* row : window->mItems)
    if (row->gameObject().activeSelf()) listed.push_back(row->data().CfgId);
  EXPECT_EQ(listed, (std::vector<int>{1, 2, 4, 5}));
}

TEST_F(DailyTaskTest, EachDayShowsWhetherItIsTakenTodaysOrLocked) {
  Start(true);
  UI_DailyTask* window = Open(1);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(game_->IsActive(kSignPanel));
  GameData& data = *MainController::UserData();
  struct Case {
    int signIndex;
    bool claimed;
    bool buttonOn;
  };
  // 3 unclaimed: days 1 to 3 taken, two calendar days skipped, day 4 is today's.
  for (const Case& c : {Case{0, false, true}, Case{3, false, true}, Case{3, true, false},
                        Case{6, false, true}, Case{7, false, false}}) {
    // SignIndex is the number of days taken and so also the 0-based index of the next one. The
    // same open window serves all cases; RefreshSign redraws it after the save is written
    // directly.
    data.SignIndex = c.signIndex;
    data.HasReceiveSignReward = c.claimed;
    window->RefreshSign();
    for (int i = 0; i < UI_DailyTask::kSignDays; ++i) {
      // With SignIndex 3 and today unclaimed, days 1 to 3 are ticked, day 4 is lit and days 5 to 7
      // are locked. Once today is claimed, day 4 is locked as well, since it belongs to tomorrow.
      const bool today = i == c.signIndex && !c.claimed;
      const bool locked = i > c.signIndex || (i == c.signIndex && c.claimed);
      SCOPED_TRACE(testing::Message()
                   << "signed " << c.signIndex << " claimed " << c.claimed << " day " << i + 1);
      EXPECT_EQ(DayPart(i + 1, "Content/Light"), today);
      EXPECT_EQ(DayPart(i + 1, "Content/SelectIcon"), i < c.signIndex);
      EXPECT_EQ(DayPart(i + 1, "Mask"), locked);
      EXPECT_EQ(DayPart(i + 1, "Lock"), locked);
    }
    // With SignIndex 7 every day is taken, so the button is off although today counts as
    // unclaimed.
    EXPECT_EQ(window->gameObject()
                  .Find("main/Base/SigninPanel/SignBtn")
                  ->GetComponent<engine::Button>()
                  ->interactable(),
              c.buttonOn);
  }
  EXPECT_EQ(game_->Text(kSignPanel + "/Item4/Content/Text"),
            MainController::GetTextByName("sign_item_title", {"4"}));
  EXPECT_EQ(game_->Text(kSignPanel + "/Item7/Content/Des1"),
            MainController::GetTextByName("sign_des1"));
}

TEST_F(DailyTaskTest, ClaimingTheDayPaysThePacksRewardOnceAndLocksTheNextDay) {
  struct Case {
    bool packB;
    RewardType type;
    int amount;
  };
  for (const Case& c : {Case{true, RewardType::Cash, 500}, Case{false, RewardType::Gold, 500}}) {
    SCOPED_TRACE(c.packB ? "pack B" : "pack A");
    // A fresh game for each pack, so the second case starts without the first one's claim.
    Start(c.packB);
    TodayUnclaimed();
    UI_DailyTask* window = Open(1);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(game_->Text(kSignPanel + "/Item1/Content/Num"),
              GameUtil::FormatRewardNum(c.type, c.amount));
    // Day 7 has a picture for each pack, and exactly one of the two may show.
    EXPECT_EQ(DayPart(7, "Content/Icon"), c.packB);
    EXPECT_EQ(DayPart(7, "Content/IconA"), !c.packB);
    const int before = Balance(c.type);
    game_->Tap(kSignPanel + "/SignBtn");
    game_->Tap(kSignPanel + "/SignBtn");  // disabled now
    // The balance is read after both taps, so a second payment would show as twice the amount.
    EXPECT_EQ(Balance(c.type), before + c.amount);
    EXPECT_EQ(MainController::UserData()->SignIndex, 1);
    EXPECT_TRUE(MainController::UserData()->HasReceiveSignReward);
    EXPECT_TRUE(DayPart(1, "Content/SelectIcon"));
    // SignIndex is now 1 with today claimed, so day 2 is next but must stay locked until the date
    // changes.
    EXPECT_TRUE(DayPart(2, "Mask"));
    EXPECT_TRUE(DayPart(2, "Lock"));
    EXPECT_FALSE(DayPart(2, "Content/Light"));
  }
}

TEST_F(DailyTaskTest, ANewBoardInPackBOpensTheCalendarUntilTodaysDayIsTaken) {
  Start(true);
  // Start has marked today's reward as taken, which keeps the calendar shut. Clearing that and
  // restarting gives a board where it opens without a call to Open.
  TodayUnclaimed();
  Restart();
  game_->Advance(1);
  ASSERT_TRUE(game_->IsActive(kDailyTaskWindow));
  EXPECT_TRUE(game_->IsActive(kSignPanel));
  // The selected toggle shows Label_checkmark in place of Label; the other toggle keeps its Label.
  EXPECT_TRUE(game_->IsActive(kDailyTaskWindow + "/main/Base/Toggles/SignIn/Label_checkmark"));
  EXPECT_FALSE(game_->IsActive(kDailyTaskWindow + "/main/Base/Toggles/SignIn/Label"));
  EXPECT_TRUE(game_->IsActive(kDailyTaskWindow + "/main/Base/Toggles/Task/Label"));
  game_->Tap(kSignPanel + "/SignBtn");
  // Saves the claim before the restart, so that the next board finds today taken and leaves the
  // calendar closed.
  SaveManager::Instance().Save();
  Restart();
  game_->Advance(1);
  EXPECT_FALSE(game_->IsActive(kDailyTaskWindow));
}

TEST_F(DailyTaskTest, TheTabTogglesSwitchPanels) {
  Start(true);
  UI_DailyTask* window = Open(1);
  ASSERT_NE(window, nullptr);
  game_->Tap(kDailyTaskWindow + "/main/Base/Toggles/Task");
  // mCurIndex uses the same numbers as the argument of Open: 0 for tasks, 1 for the calendar.
  EXPECT_EQ(window->mCurIndex, 0);
  EXPECT_TRUE(game_->IsActive(kDailyTaskWindow + "/main/Base/TaskPanel"));
  EXPECT_FALSE(game_->IsActive(kSignPanel));
  game_->Tap(kDailyTaskWindow + "/main/Base/Toggles/SignIn");
  EXPECT_EQ(window->mCurIndex, 1);
  EXPECT_TRUE(game_->IsActive(kSignPanel));
}

TEST_F(DailyTaskTest, AtMidnightTheOpenCalendarUnlocksTheNextDayAndTheTasksRenew) {
  // Ten seconds are left before midnight. Claiming and seeing day 2 locked must fit into them, and
  // the 12 seconds advanced later then carry the clock over midnight.
  Start(true, engine::DateTime::FromFields(2027, 1, 1, 23, 59, 50));
  TodayUnclaimed();
  // Leaves task 2 at 1 of 2, so that finding 0 after midnight proves a renewal.
  Tasks().AddProgress(DailyTaskKind::Win, 1);
  UI_DailyTask* window = Open(1);
  ASSERT_NE(window, nullptr);
  game_->Tap(kSignPanel + "/SignBtn");
  ASSERT_TRUE(DayPart(2, "Lock"));
  // The window stays open and the test does not call RefreshSign, so the calendar has to redraw
  // itself when the day changes.
  game_->Advance(12);
  EXPECT_FALSE(MainController::UserData()->HasReceiveSignReward);
  EXPECT_TRUE(DayPart(2, "Content/Light"));
  EXPECT_FALSE(DayPart(2, "Lock"));
  EXPECT_EQ(Task(2)->Progress, 0) << "a new day's tasks";
  EXPECT_NE(StoredRecord().find(R"("EndTime":"01/02/2027 23:59:59")"), std::string::npos);
}

}  // namespace
