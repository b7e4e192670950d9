/*
 * Checks the two halves of asking for the pack B switch: reading the server's answer and building
 * the address to ask. The reading tests work on plain strings. The address tests need an engine
 * and installed SDK services, because the address is filled from the SDK configuration and the
 * settings; both are set up anew for each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/controller/SharedInstances.h"
#include "core/device/GameUtil.h"
#include "engine/Engine.h"
#include "engine/platform/HeadlessPlatform.h"
#include "monetisation/PackBManager.h"
#include "monetisation/SdkConfig.h"
#include "sdk/HttpClient.h"
#include "sdk/SdkServices.h"

namespace {

TEST(PackBManagerTest, ReadsTheRemoteSwitchFromDataStatus) {
  struct Case {
    const char* body;
    bool on;
  };
  // Only the JSON value true turns the switch on. The text "true", the number 1 and null count as
  // a valid answer that says off, since the member is there.
  for (const Case& c :
       {Case{R"({"data":{"status":true}})", true},
        Case{R"({"code":0,"data":{"status":true,"extra":[1]}})", true},
        Case{R"({"data":{"status":false}})", false}, Case{R"({"data":{"status":"true"}})", false},
        Case{R"({"data":{"status":1}})", false}, Case{R"({"data":{"status":null}})", false}}) {
    std::string problem;
    EXPECT_EQ(PackBManager::ReadRemoteSwitch(c.body, problem), std::optional<bool>(c.on)) << c.body;
  }
}

TEST(PackBManagerTest, AnAnswerWithoutDataStatusIsRefusedWithItsReason) {
  struct Case {
    const char* body;
    const char* reason;
  };
  // The reason names the level at which reading stopped: text that does not parse, a root without
  // "data" (an array counts as such), or "data" without "status", which includes a "data" that is
  // no object.
  for (const Case& c : {Case{"", "no JSON"}, Case{"<html>on</html>", "no JSON"},
                        Case{R"({"data":{"status":true})", "no JSON"},
                        Case{R"([{"data":{"status":true}}])", "no \"data\""},
                        Case{R"({"status":true})", "no \"data\""},
                        Case{R"({"data":true})", "no \"data\".\"status\""},
                        Case{R"({"data":{"state":true}})", "no \"data\".\"status\""}}) {
    std::string problem;
    // No value differs from false, so a caller can tell a refused answer from a switch that is
    // off.
    EXPECT_EQ(PackBManager::ReadRemoteSwitch(c.body, problem), std::nullopt) << c.body;
    EXPECT_NE(problem.find(c.reason), std::string::npos) << c.body << ": " << problem;
  }
}

class PackBAddressTest : public ::testing::Test {
 protected:
  void UseRemoteSwitchAddress(std::string url) {
    SdkSettings settings;
    settings.remoteSwitch.url = std::move(url);
    SdkServices::Install(std::make_unique<SdkServices>(settings, ""));
  }
  // This runs while engine_ still exists, so the shared instances go before the engine they were
  // used with, and the next test starts without this address or configuration.
  void TearDown() override {
    SdkServices::Install(nullptr);
    SharedInstances::ResetAll();
  }

  engine::Engine engine_{std::make_unique<engine::HeadlessPlatform>()};
};

TEST_F(PackBAddressTest, TheSettingsAddressIsFilledWithTheGamesNameVersionAndPlatform) {
  UseRemoteSwitchAddress("http://127.0.0.1:9/ab?bi={0}&v={1}&p={2}&keep={3}");
  const SdkConfig::Basic& basic = SdkConfig::Instance().basic;
  ASSERT_FALSE(basic.bIName.empty());
  // The placeholders 0 to 2 take the escaped name, version and platform; {3} has no value and
  // stays as it is.
  EXPECT_EQ(PackBManager::RemoteSwitchUrl(),
            "http://127.0.0.1:9/ab?bi=" + HttpClient::EscapeQueryValue(basic.bIName) +
                "&v=" + HttpClient::EscapeQueryValue(GameUtil::AppVersion()) +
                "&p=" + HttpClient::EscapeQueryValue(basic.platform) + "&keep={3}");
}

TEST_F(PackBAddressTest, WithoutASettingsAddressTheConfiguredServerIsAsked) {
  UseRemoteSwitchAddress("");
  const SdkConfig::Basic& basic = SdkConfig::Instance().basic;
  // Makes sure there is a placeholder to fill; without one, finding no brace below would prove
  // nothing.
  ASSERT_NE(basic.abTestServer.find("{0}"), std::string::npos);
  std::string url = PackBManager::RemoteSwitchUrl();
  EXPECT_EQ(url.find('{'), std::string::npos) << url;
  EXPECT_NE(url.find(basic.bIName), std::string::npos) << url;
  EXPECT_NE(url.find(basic.platform), std::string::npos) << url;
}

}  // namespace
