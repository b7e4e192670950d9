#include <gtest/gtest.h>

#include "sdk/SdkSettings.h"

TEST(SdkSettingsTest, AnEmptyObjectKeepsEveryDefault) {
  std::string error;
  auto settings = SdkSettings::Parse("{}", error);
  ASSERT_TRUE(settings) << error;
  EXPECT_EQ(settings->ads.rewarded, SdkSettings::Inventory::kReady);
  EXPECT_DOUBLE_EQ(settings->ads.loadSeconds, 1.0);
  EXPECT_DOUBLE_EQ(settings->ads.revenue, 0.012);
  EXPECT_EQ(settings->ads.network, "local");
  EXPECT_EQ(settings->attribution.status, "Organic");
  EXPECT_DOUBLE_EQ(settings->remoteSwitch.timeoutSeconds, 10);
  EXPECT_TRUE(settings->remoteSwitch.url.empty());
  EXPECT_TRUE(settings->analytics.uploadUrl.empty());
  EXPECT_EQ(settings->analytics.batchSize, 50);
  EXPECT_TRUE(settings->push.permission);
}

TEST(SdkSettingsTest, ReadsEveryMemberOfTheDocumentedExample) {
  const char* text = R"({
    "ads": {"rewarded":"none", "interstitial":"fail", "loadSeconds":2.5, "fillRate":0.5,
            "revenue":0.02, "network":"house", "rewardedSeconds":3, "skippableAfter":1},
    "attribution": {"status":null, "delaySeconds":2},
    "remoteSwitch": {"url":"http://127.0.0.1:8080/switch?bi={0}&v={1}&p={2}", "timeoutSeconds":4},
    "analytics": {"uploadUrl":"http://127.0.0.1:9/e", "batchSize":7},
    "login": {"result":"cancel", "delaySeconds":0},
    "review": {"result":"fail"},
    "webview": {"result":"error", "loadSeconds":0.5},
    "push": {"permission":false}})";
  std::string error;
  auto s = SdkSettings::Parse(text, error);
  ASSERT_TRUE(s) << error;
  EXPECT_EQ(s->ads.rewarded, SdkSettings::Inventory::kNone);
  EXPECT_EQ(s->ads.interstitial, SdkSettings::Inventory::kFail);
  EXPECT_DOUBLE_EQ(s->ads.fillRate, 0.5);
  EXPECT_EQ(s->ads.network, "house");
  EXPECT_DOUBLE_EQ(s->ads.skippableAfter, 1);
  EXPECT_FALSE(s->attribution.status) << "null: attribution never answers";
  EXPECT_DOUBLE_EQ(s->attribution.delaySeconds, 2);
  EXPECT_EQ(s->remoteSwitch.url, "http://127.0.0.1:8080/switch?bi={0}&v={1}&p={2}");
  EXPECT_DOUBLE_EQ(s->remoteSwitch.timeoutSeconds, 4);
  EXPECT_EQ(s->analytics.uploadUrl, "http://127.0.0.1:9/e");
  EXPECT_EQ(s->analytics.batchSize, 7);
  EXPECT_EQ(s->login.result, SdkSettings::LoginResult::kCancel);
  EXPECT_EQ(s->review.result, SdkSettings::ReviewResult::kFail);
  EXPECT_EQ(s->webview.result, SdkSettings::WebviewResult::kError);
  EXPECT_FALSE(s->push.permission);
}

TEST(SdkSettingsTest, RefusesWhatIsNotASettingWithTheReason) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {R"({"adds":{}})", "no setting \"adds\""},
      {R"({"ads":{"rewarded":"ready","fillrate":1}})", "\"ads\" has no member \"fillrate\""},
      {R"({"ads":{"rewarded":"maybe"}})", "\"ads\".\"rewarded\" must be one of"},
      {R"({"ads":{"fillRate":1.5}})", "\"ads\".\"fillRate\" must be from 0 to 1"},
      {R"({"ads":{"loadSeconds":-1}})", "\"ads\".\"loadSeconds\" must be from 0"},
      {R"({"ads":{"network":null}})", "\"ads\".\"network\" must be a text"},
      {R"({"attribution":{"status":3}})", "must be a text or null"},
      {R"({"analytics":{"batchSize":2.5}})", "must be a whole number from 1"},
      {R"({"push":{"permission":1}})", "must be true or false"},
      {R"({"review":{"result":"later"}})", "\"review\".\"result\" must be one of"},
      {R"({"review":{"shown":true}})", "\"review\" has no member \"shown\""},
      {R"({"ads":[]})", "\"ads\" must be an object"},
      {R"([1])", "must be a JSON object"},
      {R"({"ads":)", "line 1"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(SdkSettings::Parse(c.text, error)) << c.text;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << " -> " << error;
  }
}
