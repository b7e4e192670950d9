// The stored daily-task record: its JSON form, and records that cannot be used.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "rewards/DailyTaskData.h"

namespace {

using Json = nlohmann::ordered_json;

TEST(DailyTaskDataTest, WritesTheTasksAndEndTimeAndReadsThemBack) {
  DailyTaskData data{{{1, 2, false, "Challenge", 3}, {3, 5, true, "Wheel", 5}},
                     engine::DateTime::FromFields(2027, 1, 1, 23, 59, 59)};
  const Json json = data.ToJson();
  EXPECT_EQ(
      json.dump(),
      R"({"Tasks":[{"CfgId":1,"Progress":2,"Received":false,"Type":"Challenge","Condition":3},)"
      R"({"CfgId":3,"Progress":5,"Received":true,"Type":"Wheel","Condition":5}],)"
      R"("EndTime":"01/01/2027 23:59:59"})");
  EXPECT_EQ(DailyTaskData::FromJson(json), data);
}

TEST(DailyTaskDataTest, ARecordWithoutEndTimeOrTaskListIsNotUsed) {
  for (const char* text :
       {R"([])", R"("x")", R"({"Tasks":[]})", R"({"Tasks":[],"EndTime":"tomorrow"})",
        R"({"EndTime":"01/01/2027 23:59:59"})", R"({"Tasks":{},"EndTime":"01/01/2027 23:59:59"})"})
    EXPECT_FALSE(DailyTaskData::FromJson(Json::parse(text))) << text;
}

TEST(DailyTaskDataTest, ATaskThatCannotBeReadIsLeftOut) {
  const auto data = DailyTaskData::FromJson(Json::parse(
      R"({"Tasks":[7,{"CfgId":"one"},{"CfgId":2,"Progress":1,"Received":false,"Type":"Win"},)"
      R"({"CfgId":4,"Progress":1,"Received":false,"Type":"Win","Condition":2}],)"
      R"("EndTime":"01/01/2027 23:59:59"})"));
  ASSERT_TRUE(data);
  ASSERT_EQ(data->Tasks.size(), 1u);
  EXPECT_EQ(data->Tasks[0], (DailyTaskItemData{4, 1, false, "Win", 2}));
}

}  // namespace
