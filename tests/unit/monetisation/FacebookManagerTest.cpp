/*
 * Checks the login path from the game's manager to the simulated login client: initialisation,
 * activation, the statistics of a click and of a success, and the success callback. Tests that log
 * in do so through the fixture, which runs the game until the answer has come. The outcome is then
 * read from the client's counters, the sent events and the log. Another answer has to be set on
 * the client before the login.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "monetisation/FacebookManager.h"
#include "sdk/LoginClient.h"
#include "sdk/SdkServices.h"
#include "support/GameHarness.h"

namespace {

using ManagerLoginResult = SdkSettings::LoginResult;

// The whole game as started, with the statistics and log lines from here on looked at.
class FacebookManagerTest : public ::testing::Test {
 protected:
  // The two frames come first, so that what start-up sends and logs in them falls before the mark
  // and the clearing.
  void SetUp() override {
    game_.Frames(2);
    since_ = static_cast<int64_t>(SdkServices::Current().sentEvents().entries().size());
    engine::Log::ClearKeptLines();
  }

  static FacebookManager& facebook() { return FacebookManager::Instance(); }
  static LoginClient& client() { return SdkServices::Current().login(); }

  int Sent(const std::string& name) const {
    int count = 0;
    for (const auto& entry : SdkServices::Current().sentEvents().Since(since_))
      count += entry.kind == ServiceEventLog::Kind::kStatistics && entry.name == name;
    return count;
  }
  static bool Logged(const std::string& text) {
    for (const auto& line : engine::Log::LinesSince(0))
      if (line.text == text) return true;
    return false;
  }
  // A login for the bonus, answered after its delay.
  void LogIn() {
    facebook().Login([this] { ++successes_; });
    // The second must cover the client's delay; checking right after Login would find the callback
    // not yet run.
    game_.Advance(1);
  }

  GameHarness game_;
  int64_t since_ = 0;
  int successes_ = 0;
};

TEST_F(FacebookManagerTest, StartUpInitialisesTheServiceAndReportsTheActivation) {
  EXPECT_TRUE(client().isInitialized());
  EXPECT_EQ(client().activationCount(), 1);
  facebook().Init();
  EXPECT_EQ(client().activationCount(), 2) << "already initialised: only the activation";
}

TEST_F(FacebookManagerTest, ASuccessfulLoginRunsTheCallbackOnceAndIsReported) {
  LogIn();
  EXPECT_EQ(client().loginCount(), 1);
  EXPECT_EQ(client().lastPermissions(), (std::vector<std::string>{"public_profile", "email"}));
  EXPECT_EQ(successes_, 1);
  EXPECT_EQ(Sent("fb_click"), 1);
  EXPECT_EQ(Sent("fb_ok"), 1);
  EXPECT_FALSE(Logged(FacebookManager::kCancelledLog));
}

TEST_F(FacebookManagerTest, ACancelledOrFailedLoginIsLoggedAndRunsNothing) {
  for (ManagerLoginResult result : {ManagerLoginResult::kCancel, ManagerLoginResult::kFail}) {
    SCOPED_TRACE(static_cast<int>(result));
    // Without clearing in each round, the line logged for the cancelled login would also satisfy
    // the check for the failed one.
    engine::Log::ClearKeptLines();
    client().SetResult(result);
    LogIn();
    EXPECT_EQ(successes_, 0);
    EXPECT_TRUE(Logged(FacebookManager::kCancelledLog));
    EXPECT_EQ(Sent("fb_ok"), 0);
  }
  // The mark is not moved between rounds, so this counts the clicks of both: a click is reported
  // whatever the answer.
  EXPECT_EQ(Sent("fb_click"), 2);
  client().SetResult(ManagerLoginResult::kSuccess);
  LogIn();
  EXPECT_EQ(successes_, 1) << "a later login that succeeds runs its callback";
}

// A service whose initialisation failed (its settings are missing) logs in nobody.
TEST_F(FacebookManagerTest, WithoutAnInitialisedServiceNoLoginIsAskedFor) {
  // Start-up has already initialised the old client. The fresh services bring one with no
  // activations that can be told to fail before Init, and client() finds it because it asks for
  // the current services at each call.
  SdkServices::Install(std::make_unique<SdkServices>(SdkSettings{}, ""));
  client().SetInitFails(true);
  facebook().Init();
  game_.Frames(1);
  EXPECT_TRUE(Logged(FacebookManager::kInitFailedLog));
  EXPECT_EQ(client().activationCount(), 0);
  LogIn();
  // The manager stops the login itself; the client is not even asked.
  EXPECT_EQ(client().loginCount(), 0);
  EXPECT_EQ(successes_, 0);
}

}  // namespace
