/*
 * Checks the stored form of AFEventInfo: it is written as one JSON object with a fixed member
 * order and reads back equal, with defaults for members that cannot be read.
 */
#include <gtest/gtest.h>

#include "monetisation/AFEventInfo.h"

namespace {

using Json = nlohmann::ordered_json;

TEST(AfEventInfoTest, IsStoredAsAnObjectOfItsFieldsInOrder) {
  AFEventInfo info = AFEventInfo::CreateNew(engine::DateTime::FromFields(2027, 1, 2, 3, 4, 5));
  info.AdImpCount = 12;
  info.LTV = 0.0123;
  info.HasReg = true;
  const Json json = info.ToJson();
  // Comparing the dumped text pins the member order as well as the date form; ordered_json keeps
  // insertion order, where the plain json type would sort the keys.
  EXPECT_EQ(json.dump(), R"({"AdImpCount":12,"AdClickCount":0,"RVRewardCount":0,"IVRewardCount":0,)"
                         R"("LTV":0.0123,"RVRewardMax":0.0,"IVRewardMax":0.0,)"
                         R"("LastLoginTime":"01/02/2027 03:04:05","LoginCount":1,"HasReg":true})");
  EXPECT_EQ(AFEventInfo::FromJson(json), info);
}

TEST(AfEventInfoTest, AMemberThatCannotBeReadKeepsItsDefaultAndTheRestIsRead) {
  const Json json = Json::parse(
      R"({"AdImpCount":"many","LTV":2,"LastLoginTime":"yesterday","LoginCount":4,"Extra":1})");
  // The text count and the unreadable date keep their defaults, the whole number 2 reads as 2.0,
  // and the unknown "Extra" is ignored. Only a root that is not an object gives no value.
  std::optional<AFEventInfo> info = AFEventInfo::FromJson(json);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->AdImpCount, 0);
  EXPECT_EQ(info->LTV, 2.0);
  EXPECT_EQ(info->LastLoginTime, engine::DateTime::FromFields(1, 1, 1));
  EXPECT_EQ(info->LoginCount, 4);
  EXPECT_FALSE(AFEventInfo::FromJson(Json::array()));
}

}  // namespace
