// The store review prompt: the rate window opens until it has been closed once, "Rate Now" runs
// the review flow (which the local review service grants or refuses as set up), "Not Now" only
// declines, and the window's texts are the language's own.
#include <gtest/gtest.h>

#include <string>

#include "core/controller/GameConst.h"
#include "core/controller/MainController.h"
#include "core/save/PrefsUtil.h"
#include "core/windows/UIManager.h"
#include "engine/base/Log.h"
#include "monetisation/ReviewManager.h"
#include "sdk/ReviewClient.h"
#include "sdk/SdkServices.h"
#include "support/GameHarness.h"
#include "support/ShotsFolder.h"

namespace {

// These tests drive the rate window through a game built for each test and compare what the player
// sees with what the local review service counted and what was logged. `RatePromptTest` starts the
// game with a chosen review result and language, asks for the prompt and taps its buttons; the
// derived fixtures change only those two start options. After a tap, time has to be advanced
// before the outcome is checked, because the service answers on a later frame and the window takes
// time to close. The stored request is what joins one prompt to the next, even across a restart.
constexpr const char* kRateShots = "rate-shots";
constexpr const char* kReviewShown = "open review over !";
// `Logged` compares whole lines, so this has to equal the logged text exactly: the prefix followed
// by the service's error, with nothing between them.
const std::string kFailedRequest =
    std::string("requestFlowOperation:") + ReviewClient::kServiceUnavailable;

GameOptions RateOptions(SdkSettings::ReviewResult result, const std::string& language = "en") {
  GameOptions options = GameHarness::Defaults();
  options.sdk.review.result = result;
  options.language = language;
  return options;
}

class RatePromptTest : public ::testing::Test {
 protected:
  // The result and language go in through the constructor because the game is built in the
  // initialiser list; setting them later, in `SetUp` say, would come after the options were used.
  explicit RatePromptTest(SdkSettings::ReviewResult result = SdkSettings::ReviewResult::kShown,
                          const std::string& language = "en")
      : log_start_(NextLogIndex()), game_(RateOptions(result, language)) {
    game_.Frames(1);
  }

  // Asks for the prompt and lets its pop-in animation finish.
  void AskForRate() {
    MainController::TryShowRate();
    game_.Advance(0.5);
  }
  // Whether this test's game logged the line.
  bool Logged(const std::string& text) const {
    // The log outlives a single game, so the search begins at this test's first line; otherwise a
    // review shown in an earlier test could satisfy the check.
    for (const auto& line : engine::Log::LinesSince(log_start_))
      if (line.text == text) return true;
    return false;
  }
  static ReviewClient& Review() { return SdkServices::Current().review(); }
  // One past the newest line's index, or 0 for an empty log. If the last line has index 41, this
  // game's lines start at 42.
  static int64_t NextLogIndex() {
    auto lines = engine::Log::LinesSince(0);
    return lines.empty() ? 0 : lines.back().index + 1;
  }

  // Must stay declared before `game_`: members are initialised in declaration order, and the index
  // has to be taken before the game's start-up logs anything.
  int64_t log_start_;
  GameHarness game_;
};

TEST_F(RatePromptTest, RateNowRunsTheReviewFlowAndTheWindowOpensNoMore) {
  EXPECT_FALSE(ReviewManager::Instance().HasReview());
  AskForRate();
  ASSERT_TRUE(game_.IsActive("UI_Rate/Panel/btnRate"));
  game_.Tap("UI_Rate/Panel/btnRate");
  game_.Advance(0.5);
  EXPECT_FALSE(game_.IsActive("UI_Rate"));
  EXPECT_EQ(Review().requestCount(), 1);
  EXPECT_EQ(Review().shownCount(), 1);
  EXPECT_TRUE(Logged(kReviewShown));
  EXPECT_TRUE(ReviewManager::Instance().HasReview());

  AskForRate();
  EXPECT_FALSE(game_.IsActive("UI_Rate"));
  game_.Restart();
  game_.Frames(1);
  AskForRate();
  EXPECT_FALSE(game_.IsActive("UI_Rate")) << "the request is remembered across a restart";
}

TEST_F(RatePromptTest, NotNowDeclinesWithoutAReviewAndTheWindowOpensNoMore) {
  AskForRate();
  game_.Tap("UI_Rate/Panel/btnCancel");
  game_.Advance(0.5);
  EXPECT_FALSE(game_.IsActive("UI_Rate"));
  EXPECT_EQ(Review().requestCount(), 0);
  EXPECT_TRUE(ReviewManager::Instance().HasReview());
  AskForRate();
  EXPECT_FALSE(game_.IsActive("UI_Rate"));
}

TEST_F(RatePromptTest, AnEarlierRequestOfAnyStoredValueKeepsTheWindowShut) {
  // The stored value is 0, so a test of the value would still open the window; the key's presence
  // alone has to keep it shut.
  PrefsUtil::SetInt(GameConst::HasReviewKey, 0);
  AskForRate();
  EXPECT_FALSE(UIManager::Instance().IsLoaded("UI_Rate"));
}

TEST_F(RatePromptTest, TheReviewServiceAnswersOnALaterFrame) {
  AskForRate();
  game_.Tap("UI_Rate/Panel/btnRate");
  EXPECT_EQ(Review().requestCount(), 1);
  EXPECT_EQ(Review().shownCount(), 0) << "nothing is shown within the tap's frame";
  game_.Frames(3);
  EXPECT_EQ(Review().shownCount(), 1);
}

TEST(ReviewClientTest, ReviewInformationThatWasNotIssuedShowsNothing) {
  GameHarness game;
  game.Frames(1);
  std::string error;
  // No review was requested in this game, so 42 cannot be an issued handle. The error arrives
  // through the callback, hence the frames run before it is read.
  SdkServices::Current().review().LaunchReviewFlow(ReviewClient::ReviewInfo{42},
                                                   [&](const std::string& e) { error = e; });
  game.Frames(2);
  EXPECT_EQ(error, ReviewClient::kUnknownReviewInfo);
  EXPECT_EQ(SdkServices::Current().review().shownCount(), 0);
}

class RatePromptFailTest : public RatePromptTest {
 protected:
  RatePromptFailTest() : RatePromptTest(SdkSettings::ReviewResult::kFail) {}
};

TEST_F(RatePromptFailTest, AFailedRequestIsLoggedShowsNothingAndStillEndsThePrompt) {
  AskForRate();
  game_.Tap("UI_Rate/Panel/btnRate");
  game_.Advance(0.5);
  EXPECT_FALSE(game_.IsActive("UI_Rate"));
  EXPECT_EQ(Review().requestCount(), 1);
  EXPECT_EQ(Review().shownCount(), 0);
  EXPECT_TRUE(Logged(kFailedRequest));
  EXPECT_FALSE(Logged(kReviewShown));
  EXPECT_TRUE(ReviewManager::Instance().HasReview());
}

class RatePromptShotsTest : public RatePromptTest,
                            public ::testing::WithParamInterface<const char*> {
 protected:
  // `GetParam` is static and its value is set before the fixture is constructed, so it can be
  // passed on to the base constructor here.
  RatePromptShotsTest() : RatePromptTest(SdkSettings::ReviewResult::kShown, GetParam()) {}

  void ExpectLocalised(const std::string& path, const char* key) {
    const std::string shown = game_.Text(path);
    // Checked apart from the comparison below, since an empty label would equal an empty
    // translation and pass.
    EXPECT_FALSE(shown.empty()) << path;
    EXPECT_EQ(shown, MainController::GetTextByName(key)) << path;
  }
};

TEST_P(RatePromptShotsTest, TheWindowShowsTheLanguagesTexts) {
  AskForRate();
  ExpectLocalised("UI_Rate/Panel/Title", "good_reputation_title");
  ExpectLocalised("UI_Rate/Panel/textTips", "good_reputation_tips");
  ExpectLocalised("UI_Rate/Panel/btnRate/Text", "good_reputation_btn2");
  ExpectLocalised("UI_Rate/Panel/btnCancel/Text", "good_reputation_btn1");
  // Screenshots are optional: without a folder from `ShotsFolder` the test ends after the text
  // checks.
  if (auto dir = ShotsFolder(kRateShots)) {
    EXPECT_TRUE(
        game_.session().Screenshot((*dir / ("rate_" + std::string(GetParam()) + ".png")).string()));
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, RatePromptShotsTest, ::testing::Values("en", "th"));

}  // namespace
