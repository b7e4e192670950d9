#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/controller/MainController.h"
#include "core/device/GameUtil.h"
#include "core/runtime/TimeFormat.h"
#include "core/save/GameData.h"
#include "core/save/PrefsUtil.h"
#include "engine/base/Log.h"
#include "monetisation/AfEventTracker.h"
#include "monetisation/PackBManager.h"
#include "monetisation/StaManager.h"
#include "sdk/AnalyticsClient.h"
#include "sdk/AnalyticsEventStore.h"
#include "sdk/SdkServices.h"
#include "support/GameHarness.h"

namespace {

using Entry = ServiceEventLog::Entry;

// The game as started, with only the statistics sent from here on looked at.
class StaManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    sta().CheckBugRecover();
    since_ = static_cast<int64_t>(SdkServices::Current().sentEvents().entries().size());
  }

  static StaManager& sta() { return StaManager::Instance(); }
  static GameData& data() { return *MainController::UserData(); }

  std::vector<Entry> Sent() const {
    std::vector<Entry> sent;
    for (const Entry& entry : SdkServices::Current().sentEvents().Since(since_))
      if (entry.kind == ServiceEventLog::Kind::kStatistics) sent.push_back(entry);
    return sent;
  }
  std::vector<Entry> Sent(const std::string& name) const {
    std::vector<Entry> sent;
    for (const Entry& entry : Sent())
      if (entry.name == name) sent.push_back(entry);
    return sent;
  }

  GameHarness game_;
  int64_t since_ = 0;
};

TEST_F(StaManagerTest, TwentyTouchesReportAStuckScreenWithTheLastThreeEventsUntilTheScreenChanges) {
  sta().SendShowPage("UI_Wheel");
  sta().SendFbClick();
  sta().SendGuide(101);
  sta().SendStartAd(1, "wheel");
  for (int i = 0; i < 19; ++i) sta().CountTouch();
  EXPECT_TRUE(Sent("maybe_bug").empty());
  for (int i = 0; i < 25; ++i) sta().CountTouch();

  std::vector<Entry> reports = Sent("maybe_bug");
  ASSERT_EQ(reports.size(), 1u);
  const engine::DateTime now = TimeFormat::Now();
  const std::string id = fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}", now.year(), now.month(),
                                     now.day(), now.hour(), now.minute(), now.second());
  EXPECT_EQ(reports[0].properties["id"], id);
  EXPECT_EQ(reports[0].properties["type"], "fb_click||guide(id:101)||start_ad(id:1)(type:wheel)||");

  sta().CheckBugRecover();
  std::vector<Entry> recoveries = Sent("bug_recover");
  ASSERT_EQ(recoveries.size(), 1u);
  EXPECT_EQ(recoveries[0].properties["id"], id);
  EXPECT_EQ(recoveries[0].properties["type"], reports[0].properties["type"]);
  EXPECT_TRUE(sta().BugId().empty());

  sta().CheckBugRecover();
  EXPECT_EQ(Sent("bug_recover").size(), 1u) << "no report is open any more";
  for (int i = 0; i < 20; ++i) sta().CountTouch();
  EXPECT_EQ(Sent("maybe_bug").size(), 2u) << "the count starts again after a screen change";
}

TEST_F(StaManagerTest, AStuckScreenReportNamesTheAccountEventWithoutTheAccount) {
  sta().SendShowPage("UI_NewPlayerEditInfo");
  sta().SendNewbieId("player@example.com");
  for (int i = 0; i < 20; ++i) sta().CountTouch();
  std::vector<Entry> reports = Sent("maybe_bug");
  ASSERT_EQ(reports.size(), 1u);
  const std::string trail = reports[0].properties["type"];
  EXPECT_NE(trail.find("newbie_id||"), std::string::npos) << trail;
  EXPECT_EQ(trail.find("player@example.com"), std::string::npos) << trail;
  ASSERT_EQ(Sent("newbie_id").size(), 1u);
  EXPECT_EQ(Sent("newbie_id")[0].properties["id"], "player@example.com");
}

TEST_F(StaManagerTest, PackBIsSentOncePerInstallAndOnlyAfterInitWithPackCOnceTheDecisionIsMade) {
  StaManager not_started;
  not_started.SendPackB();
  EXPECT_TRUE(Sent("packb").empty());
  EXPECT_FALSE(sta().HasSetPackB());

  ASSERT_TRUE(sta().HasInit());
  PackBManager::Instance().FinishSet();
  sta().SendPackB();
  sta().SendPackB();
  EXPECT_EQ(Sent("packb").size(), 1u);
  EXPECT_EQ(Sent("packc").size(), 1u);
  EXPECT_EQ(PrefsUtil::GetInt(StaManager::kPackBSentKey), 1);
  EXPECT_EQ(AfEventTracker::Instance().queued().back(), "af_packb");
}

TEST_F(StaManagerTest, StageEndIsSentEveryThirdMoveButEveryMoveIsCounted) {
  const int start = data().MoveStep;
  ASSERT_EQ(start % 3, 0);
  for (int i = 0; i < 5; ++i) sta().SendStageEnd();
  std::vector<Entry> sent = Sent("stage_end");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].properties["id"], start / 3 + 1);
  EXPECT_EQ(data().MoveStep, start + 5);
  sta().SendStageEnd();
  sent = Sent("stage_end");
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].properties["id"], start / 3 + 2);
}

TEST_F(StaManagerTest, AdRevenueNamesTheAdKindByIdAndCarriesThePlacementOfTheLastAd) {
  struct Case {
    const char* type;
    int id;
  };
  sta().SendAdResult(1, "wheel_double", true);
  for (const Case& c : {Case{"RewardedVideo", 1}, Case{"Interstitial", 0}, Case{"Banner", 3}}) {
    sta().SendAdRevenue(c.type, "local", "placement-7", 0.012, "unit-1");
    const nlohmann::json p = Sent("ad_imp").back().properties;
    EXPECT_EQ(p["id"], c.id) << c.type;
    EXPECT_EQ(p["ad_type"], c.type);
    EXPECT_EQ(p["type"], "wheel_double");
    EXPECT_EQ(p["Revenue"], 0.012);
    EXPECT_EQ(p["Currency"], "USD");
    EXPECT_EQ(p["NetworkFirmId"], "local");
    EXPECT_EQ(p["NetworkPlacementId"], "placement-7");
    EXPECT_EQ(p["TopOnPlacementId"], "unit-1");
  }
}

TEST_F(StaManagerTest, EveryEventCarriesThePlayersTotals) {
  data().Cash = 1234;
  data().Gold = 56;
  data().Amazon = 7;
  const std::vector<std::function<void()>> sends = {
      [] { sta().SendOpen(); },
      [] { sta().SendNineBox(); },
      [] { sta().SendRedeem(0, CashOutKind::Cash); },
      [] { sta().SendEnterFourBox(); },
      [] { sta().SendItem("炸弹"); },
      [] { sta().SendAdInventory("Interstitial"); },
  };
  for (const auto& send : sends) send();
  std::vector<Entry> sent = Sent();
  ASSERT_EQ(sent.size(), sends.size());
  for (const Entry& entry : sent) {
    EXPECT_EQ(entry.properties["total_crash"], 1234) << entry.name;
    EXPECT_EQ(entry.properties["total_gold"], 56) << entry.name;
    EXPECT_EQ(entry.properties["total_amazon"], 7) << entry.name;
    EXPECT_EQ(entry.properties["total_gameplaytimes"], data().MoveStep / 3) << entry.name;
    EXPECT_EQ(entry.properties["group_id"], data().GroupId) << entry.name;
  }
}

TEST_F(StaManagerTest, OperationsSendTheirOwnPropertiesAndCountersMove) {
  const int boxes = data().SendOpenBoxTimes;
  const int wheels = data().WheelPlayCount;
  const int giveaways = data().GiveawaysPlayCount;
  sta().SendNineBox();
  sta().SendWheelBegin(0);
  sta().SendWheelEnd(0);
  sta().SendGiveaways();
  sta().SendRedeem(2, CashOutKind::Amazon);
  sta().SendDoneRedeem("完成任务阶段1", CashOutKind::Gold);
  EXPECT_EQ(Sent("ninebox")[0].properties["id"], boxes + 1);
  EXPECT_EQ(data().SendOpenBoxTimes, boxes + 1);
  EXPECT_EQ(Sent("wheel_start")[0].properties["id"], wheels + 1);
  EXPECT_EQ(Sent("wheel_end")[0].properties["id"], wheels + 1);
  EXPECT_EQ(Sent("giveaways")[0].properties["id"], giveaways);
  EXPECT_EQ(data().GiveawaysPlayCount, giveaways + 1);
  EXPECT_EQ(Sent("redeem")[0].properties["id"], 3);
  EXPECT_EQ(Sent("redeem")[0].properties["type"], "Amazon");
  EXPECT_EQ(Sent("done_redeem")[0].properties["id"], "完成任务阶段1");
  EXPECT_EQ(Sent("done_redeem")[0].properties["type"], "Gold");
}

TEST_F(StaManagerTest, EachSendIsLoggedAndWrittenToTheEventLogAtOnce) {
  engine::Log::ClearKeptLines();
  sta().SendFbOk();
  bool logged = false;
  for (const engine::LogLine& line : engine::Log::LinesSince(0))
    logged |= line.text == "发送事件fb_ok";
  EXPECT_TRUE(logged);
  AnalyticsClient& analytics = SdkServices::Current().analytics();
  EXPECT_EQ(analytics.bufferedCount(), 0u);
  std::string error;
  auto reader = AnalyticsEventStore::OpenExisting(game_.dataDir() / "events.sqlite", error);
  ASSERT_TRUE(reader) << error;
  std::vector<std::string> names;
  reader->Read(
      {.names = {"fb_ok"}}, [&](const AnalyticsEvent& e) { names.push_back(e.name); }, error);
  EXPECT_EQ(names.size(), 1u);
}

TEST_F(StaManagerTest, InitSetsTheCommonPropertiesAndTracksTheFirstStartOncePerInstall) {
  const nlohmann::ordered_json& super = SdkServices::Current().analytics().superProperties();
  EXPECT_EQ(super["channel"], "GP");
  EXPECT_EQ(super["group_id"], data().GroupId);
  EXPECT_EQ(super["app_version"], GameUtil::AppVersion());

  auto first_starts = [&] {
    int count = 0;
    for (const Entry& entry : SdkServices::Current().sentEvents().entries())
      count += entry.name == "USER_FIRST";
    return count;
  };
  EXPECT_EQ(first_starts(), 1);
  game_.Restart();
  EXPECT_EQ(first_starts(), 0) << "the second run of the install";
}

}  // namespace
