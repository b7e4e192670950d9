// Pictures of the daily popup: in pack B, in English and Hindi, the calendar with day 3 to claim
// and the task list with one task to claim, some under way and one claimed; in pack A the
// calendar with the grand day's own picture. Texts are checked to be the language's own first.
#include <gtest/gtest.h>

#include <string>

#include "core/controller/MainController.h"
#include "core/save/GameData.h"
#include "core/save/PrefsUtil.h"
#include "rewards/DailyTaskManager.h"
#include "rewards/UI_DailyTask.h"
#include "support/ChipGameTest.h"

namespace {

constexpr const char* kDailyShots = "daily-task-shots";

// Task 2 claimable, 1 claimed, the others under way or not begun.
constexpr const char* kShotTasks =
    R"({"Tasks":[)"
    R"({"CfgId":1,"Progress":3,"Received":true,"Type":"Challenge","Condition":3},)"
    R"({"CfgId":2,"Progress":2,"Received":false,"Type":"Win","Condition":2},)"
    R"({"CfgId":3,"Progress":1,"Received":false,"Type":"Wheel","Condition":2},)"
    R"({"CfgId":4,"Progress":4,"Received":false,"Type":"Challenge","Condition":10},)"
    R"({"CfgId":5,"Progress":0,"Received":false,"Type":"Win","Condition":3},)"
    R"({"CfgId":6,"Progress":2,"Received":false,"Type":"Wheel","Condition":5}],)"
    R"("EndTime":"01/01/2027 23:59:59"})";

class DailyTaskShotsTest : public ChipGameTest, public ::testing::WithParamInterface<const char*> {
 protected:
  DailyTaskShotsTest() : ChipGameTest("Non-organic", GetParam()) {}

  void ExpectLocalised(const std::string& path, const char* key) {
    EXPECT_EQ(game_.Text("UI_DailyTask/" + path), MainController::GetTextByName(key)) << path;
  }
  void Shot(const std::string& name) {
    ChipGameTest::Shot(kDailyShots, std::string(GetParam()) + "_" + name);
  }
};

TEST_P(DailyTaskShotsTest, TheCalendarAndTheTaskList) {
  WaitForGame();
  GameData* data = MainController::UserData();
  data->GuideStep = 5;  // past the guide and its first gem reward
  data->FirstGetCash = true;
  data->GemRewardIndex = 5;
  data->HasReceiveSignReward = true;  // the calendar does not open by itself
  game_.Restart();
  WaitForGame();
  game_.Advance(1);
  ASSERT_TRUE(MainController::IsPackB());
  MainController::UserData()->SignIndex = 2;
  MainController::UserData()->HasReceiveSignReward = false;
  PrefsUtil::SetString(DailyTaskManager::key, kShotTasks);
  ASSERT_NE(MainController::OpenWindow<UI_DailyTask>(1), nullptr);
  game_.Advance(0.7);
  ExpectLocalised("main/Title", "sign_title");
  ExpectLocalised("main/Base/Toggles/SignIn/Label_checkmark", "sign_title");
  ExpectLocalised("main/Base/Toggles/Task/Label", "task_title");
  ExpectLocalised("main/Base/SigninPanel/Item7/Content/Des2", "sign_des2");
  ExpectLocalised("main/Base/SigninPanel/SignBtn/Text", "claim");
  Shot("sign_in.png");

  game_.Tap("UI_DailyTask/main/Base/Toggles/Task");
  game_.Advance(1);  // the tap's sparks have faded
  ExpectLocalised("main/Base/TaskPanel/View/Mask/Content/TaskItem/ClaimBtn/Text", "claim");
  Shot("tasks.png");
}

INSTANTIATE_TEST_SUITE_P(Languages, DailyTaskShotsTest, ::testing::Values("en", "hi"),
                         [](const auto& info) { return std::string(info.param); });

class DailyTaskPackAShotsTest : public ChipGameTest {};

TEST_F(DailyTaskPackAShotsTest, TheCalendarWithoutPackB) {
  WaitForGame();
  game_.Advance(1);
  ASSERT_FALSE(MainController::IsPackB());
  MainController::UserData()->SignIndex = 2;
  ASSERT_NE(MainController::OpenWindow<UI_DailyTask>(1), nullptr);
  game_.Advance(0.7);
  EXPECT_TRUE(game_.IsActive("UI_DailyTask/main/Base/SigninPanel/Item7/Content/IconA"));
  ChipGameTest::Shot(kDailyShots, "en_sign_in_pack_a.png");
}

}  // namespace
