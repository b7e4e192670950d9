#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/platform/HeadlessPlatform.h"
#include "sdk/LoginClient.h"

namespace {

using ClientResult = SdkSettings::LoginResult;

class LoginClientTest : public ::testing::Test {
 protected:
  void Start(SdkSettings::Login settings = {}) {
    client_ = std::make_unique<LoginClient>(settings);
    client_->Init([this] { ++initAnswers_; });
    Frames(1);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine_.Tick();
  }
  void RunSeconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
  void LogIn() {
    client_->LogInWithReadPermissions(
        {"public_profile", "email"},
        [this](const LoginClient::LoginResult& r) { answers_.push_back(r); });
  }

  engine::Engine engine_{std::make_unique<engine::HeadlessPlatform>()};
  std::unique_ptr<LoginClient> client_;
  int initAnswers_ = 0;
  std::vector<LoginClient::LoginResult> answers_;
};

TEST_F(LoginClientTest, InitialisationAnswersOnALaterFrame) {
  client_ = std::make_unique<LoginClient>(SdkSettings::Login{});
  client_->Init([this] { ++initAnswers_; });
  EXPECT_FALSE(client_->isInitialized());
  EXPECT_EQ(initAnswers_, 0);
  Frames(1);
  EXPECT_TRUE(client_->isInitialized());
  EXPECT_EQ(initAnswers_, 1);
}

TEST_F(LoginClientTest, AFailingInitialisationStillAnswersButLeavesTheServiceDown) {
  client_ = std::make_unique<LoginClient>(SdkSettings::Login{});
  client_->SetInitFails(true);
  client_->Init([this] { ++initAnswers_; });
  Frames(1);
  EXPECT_EQ(initAnswers_, 1);
  EXPECT_FALSE(client_->isInitialized());
}

// Each configured result, answered once the delay has passed and not before.
TEST_F(LoginClientTest, ALoginAnswersWithTheConfiguredResultAfterTheDelay) {
  struct Case {
    ClientResult result;
    bool loggedIn;
    bool cancelled;
    bool failed;
  };
  for (const Case& c : {Case{ClientResult::kSuccess, true, false, false},
                        Case{ClientResult::kCancel, false, true, false},
                        Case{ClientResult::kFail, false, false, true}}) {
    SCOPED_TRACE(static_cast<int>(c.result));
    answers_.clear();
    Start({c.result, 1.0});
    LogIn();
    RunSeconds(0.8);
    EXPECT_TRUE(answers_.empty());
    RunSeconds(0.4);
    ASSERT_EQ(answers_.size(), 1u);
    const LoginClient::LoginResult& answer = answers_[0];
    EXPECT_EQ(answer.loggedIn, c.loggedIn);
    EXPECT_EQ(answer.cancelled, c.cancelled);
    EXPECT_EQ(!answer.error.empty(), c.failed);
    EXPECT_EQ(client_->isLoggedIn(), c.loggedIn);
    const std::vector<std::string> granted =
        c.loggedIn ? std::vector<std::string>{"public_profile", "email"}
                   : std::vector<std::string>{};
    EXPECT_EQ(answer.grantedPermissions, granted);
    EXPECT_EQ(client_->lastPermissions(), (std::vector<std::string>{"public_profile", "email"}));
  }
}

TEST_F(LoginClientTest, ALoginBeforeInitialisationIsRefused) {
  client_ = std::make_unique<LoginClient>(SdkSettings::Login{});
  LogIn();
  Frames(1);
  ASSERT_EQ(answers_.size(), 1u);
  EXPECT_FALSE(answers_[0].loggedIn);
  EXPECT_EQ(answers_[0].error, LoginClient::kNotInitialized);
  EXPECT_FALSE(client_->isLoggedIn());
}

// A change of result applies to the logins asked for after it; one under way keeps its own, and a
// second login while one is under way is refused.
TEST_F(LoginClientTest, TheResultCanBeChangedWhileTheGameRuns) {
  Start({ClientResult::kSuccess, 0.5});
  LogIn();
  client_->SetResult(ClientResult::kCancel);
  EXPECT_EQ(client_->result(), ClientResult::kCancel);
  LogIn();
  Frames(1);
  ASSERT_EQ(answers_.size(), 1u);
  EXPECT_EQ(answers_[0].error, LoginClient::kLoginUnderWay);
  RunSeconds(0.6);
  ASSERT_EQ(answers_.size(), 2u);
  EXPECT_TRUE(answers_[1].loggedIn) << "asked for before the change";
  LogIn();
  RunSeconds(0.6);
  ASSERT_EQ(answers_.size(), 3u);
  EXPECT_TRUE(answers_[2].cancelled);
  EXPECT_EQ(client_->loginCount(), 3);
}

TEST_F(LoginClientTest, NoAnswerComesAfterTheClientHasGone) {
  Start({ClientResult::kSuccess, 0.5});
  LogIn();
  client_.reset();
  RunSeconds(1);
  EXPECT_TRUE(answers_.empty());
}

}  // namespace
