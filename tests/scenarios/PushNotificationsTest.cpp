// Push notifications: the service starts for pack-B runs only, once per run, with the configured
// app id and its settings; the permission is asked; a notification delivered through the driver
// shows as a notice banner and opening it, by the driver or a tap, is recorded.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/Driver.h"
#include "core/windows/UIManager.h"
#include "engine/base/Log.h"
#include "monetisation/PackBManager.h"
#include "monetisation/PushManager.h"
#include "monetisation/SdkConfig.h"
#include "sdk/AttributionClient.h"
#include "sdk/PushBanner.h"
#include "sdk/PushClient.h"
#include "sdk/SdkServices.h"
#include "support/GameHarness.h"
#include "support/ShotsFolder.h"

namespace {

using nlohmann::json;

// Logged when the service is set up; counting this line is how the tests tell one start from two.
constexpr const char* kSetUpBegun = "push: set-up begun";
// The notification's text follows this prefix, so the prefix alone counts all recorded openings
// and the prefix plus a text counts those of one notification.
constexpr const char* kOpenedRecord = "PushManager: notification opened: ";
constexpr const char* kBannerPath = "PushCanvas/PushBanner";

// A game whose attribution answers `status` half a second in (nothing: never).
GameOptions PushOptions(std::optional<std::string> status, bool permission = true) {
  GameOptions options = GameHarness::Defaults();
  options.sdk.attribution.status = std::move(status);
  // Half a second falls well inside the loading screen, early enough for a "Non-organic" answer to
  // make the current run pack B.
  options.sdk.attribution.delaySeconds = 0.5;
  // Stands for the player's reply when the game asks for permission to notify.
  options.sdk.push.permission = permission;
  return options;
}

// Looks the client up on each call, so no reference is held across a game restart.
PushClient& Push() {
  return SdkServices::Current().push();
}

// One past the newest kept line, or 0 for an empty log: with a last index of 41 it gives 42.
// Passed to CountLogged as `since`, it leaves out what was logged before, which matters because
// this file does not clear the log between tests.
int64_t NextLogIndex() {
  auto lines = engine::Log::LinesSince(0);
  return lines.empty() ? 0 : lines.back().index + 1;
}

// Counts matching lines, so a line holding the text twice still counts once.
int CountLogged(int64_t since, const std::string& text) {
  int count = 0;
  for (const auto& line : engine::Log::LinesSince(since))
    if (line.text.find(text) != std::string::npos) ++count;
  return count;
}

// Stops when the loading screen closes or after 60 * 20 = 1200 frames, so a stuck screen cannot
// hang the test. It reports no failure itself; callers check the state they need afterwards. The
// extra frame lets the game act on the finished loading.
void PlayPastLoading(GameHarness& game) {
  for (int i = 0; i < 60 * 20 && UIManager::Instance().IsLoaded("UI_Loading"); ++i) game.Frames(1);
  game.Frames(1);
}

// HandleLine also reports whether the line asks to quit; no command sent here does, so that result
// is dropped.
json Send(Driver& driver, const std::string& line) {
  bool quit = false;
  return driver.HandleLine(line, quit);
}

TEST(PushNotificationsTest, APackBRunStartsTheServiceOnceWithTheConfiguredAppIdAndSettings) {
  // Taken before the game exists, because the service is set up during loading and its line would
  // otherwise be missed.
  int64_t since = NextLogIndex();
  GameHarness game(PushOptions("Non-organic"));
  PlayPastLoading(game);
  ASSERT_TRUE(PackBManager::Instance().IsPackB());
  const std::string& appId = SdkConfig::Instance().basic.oneSignalAppID;
  // An empty id would let the comparison below pass without showing that the configured id was
  // used.
  ASSERT_FALSE(appId.empty());
  EXPECT_TRUE(PushManager::Instance().HasInit());
  EXPECT_TRUE(Push().started());
  EXPECT_EQ(Push().appId(), appId);
  EXPECT_FALSE(Push().setting(PushClient::kAutoPrompt, true));
  EXPECT_FALSE(Push().setting(PushClient::kInAppLaunchUrl, true));
  EXPECT_TRUE(Push().showInForeground());
  EXPECT_TRUE(Push().permissionAsked());

  // A second Init in the same run must do nothing: the set-up line is still counted once and the
  // first id stays in place.
  PushManager::Instance().Init("another-app");
  EXPECT_EQ(CountLogged(since, kSetUpBegun), 1) << "once per run";
  EXPECT_EQ(Push().appId(), appId);

  // Moved past the first run's lines, so the count of 1 below belongs to the restarted run alone.
  since = NextLogIndex();
  game.Restart();
  game.Frames(1);
  EXPECT_TRUE(Push().started()) << "a stored pack B starts it at the next start";
  EXPECT_EQ(CountLogged(since, kSetUpBegun), 1);
}

TEST(PushNotificationsTest, ARunFrozenAsPackAStaysWithoutPushAfterALateAnswerUntilTheNextStart) {
  GameHarness game(PushOptions(std::nullopt));
  PlayPastLoading(game);
  // The pack is now fixed for this run, which is what makes the answer delivered next a late one.
  ASSERT_TRUE(PackBManager::Instance().IsSetOver());
  ASSERT_FALSE(PackBManager::Instance().IsPackB());
  EXPECT_FALSE(Push().started());

  SdkServices::Current().attribution().DeliverAnswer("Non-organic");
  game.Frames(1);
  EXPECT_FALSE(PushManager::Instance().HasInit());
  EXPECT_FALSE(Push().started());
  EXPECT_FALSE(Push().permissionAsked());
  Driver driver(game.session());
  // The late answer has been stored, but delivery depends on the service having started in this
  // run, so the driver refuses with a reason.
  json refused = Send(driver, R"({"cmd":"push","action":"notify","text":"hello"})");
  EXPECT_FALSE(refused["ok"]);
  EXPECT_EQ(refused["error"], "the push service has not been started");

  game.Restart();
  // One frame is enough, because the stored pack B starts the service without waiting for loading
  // to end.
  game.Frames(1);
  EXPECT_TRUE(PushManager::Instance().HasInit());
  EXPECT_TRUE(Push().started());
}

// The parameter is the player's reply to the permission question.
class PushPermissionTest : public ::testing::TestWithParam<bool> {};

TEST_P(PushPermissionTest, ThePermissionIsAskedAndItsAnswerDecidesWhetherNotificationsArrive) {
  bool permission = GetParam();
  GameHarness game(PushOptions("Non-organic", permission));
  PlayPastLoading(game);
  ASSERT_TRUE(Push().started());
  EXPECT_TRUE(Push().permissionAsked());
  // Asking and granting are checked apart: the question is put in both cases, and only the reply
  // differs.
  EXPECT_EQ(Push().permissionGranted(), permission);
  Driver driver(game.session());
  json reply =
      Send(driver, R"({"cmd":"push","action":"notify","text":"Your daily spin is ready"})");
  // One expectation covers both cases: with permission the command succeeds and a banner shows,
  // without it the command fails and nothing appears.
  EXPECT_EQ(reply["ok"], permission) << reply.dump();
  EXPECT_EQ(Push().bannerShown(), permission);
}

// Bool() yields false and true, so the test runs once for each reply.
INSTANTIATE_TEST_SUITE_P(GrantedAndRefused, PushPermissionTest, ::testing::Bool());

class PushDeliveryTest : public ::testing::Test {
 protected:
  PushDeliveryTest() : game_(PushOptions("Non-organic")) {
    PlayPastLoading(game_);
    // Set after loading, so that the counts cover only what the test itself does.
    log_start_ = NextLogIndex();
  }
  json Notify(const std::string& text) {
    // Built as JSON rather than pasted together, so quotes or backslashes in `text` arrive
    // escaped.
    return Send(driver_, json{{"cmd", "push"}, {"action", "notify"}, {"text", text}}.dump());
  }
  json OpenLast() { return Send(driver_, R"({"cmd":"push","action":"open"})"); }
  int OpenedRecords() const { return CountLogged(log_start_, kOpenedRecord); }

  GameHarness game_;
  // Must stay declared after game_: members are initialised in order of declaration, and this one
  // needs the game's session.
  Driver driver_{game_.session()};
  int64_t log_start_ = 0;
};

TEST_F(PushDeliveryTest, ADeliveredNotificationShowsAsABannerAndOpeningItIsRecordedOnce) {
  ASSERT_TRUE(Notify("Your daily spin is ready")["ok"]);
  EXPECT_TRUE(game_.IsActive(kBannerPath));
  EXPECT_EQ(game_.Text(std::string(kBannerPath) + "/Text"), "Your daily spin is ready");

  // The picture is taken only when ShotsFolder returns a folder; the other checks do not depend on
  // it.
  if (auto dir = ShotsFolder("push-shots")) {
    EXPECT_TRUE(game_.session().Screenshot((*dir / "push_banner.png").string()));
  }

  EXPECT_TRUE(OpenLast()["ok"]);
  EXPECT_FALSE(Push().bannerShown());
  EXPECT_EQ(CountLogged(log_start_, std::string(kOpenedRecord) + "Your daily spin is ready"), 1);
  // Opening uses the notification up, so a second open is refused and adds no record.
  json again = OpenLast();
  EXPECT_FALSE(again["ok"]);
  EXPECT_EQ(again["error"], "no notification to open");
  EXPECT_EQ(OpenedRecords(), 1);
}

TEST_F(PushDeliveryTest, TappingTheBannerOpensTheNotification) {
  ASSERT_TRUE(Notify("Come back for your gift")["ok"]);
  game_.Tap(kBannerPath);
  game_.Frames(1);
  EXPECT_FALSE(Push().bannerShown());
  EXPECT_EQ(CountLogged(log_start_, std::string(kOpenedRecord) + "Come back for your gift"), 1);
}

TEST_F(PushDeliveryTest, TheBannerHidesByItselfAndTheNotificationCanStillBeOpened) {
  ASSERT_TRUE(Notify("Come back for your gift")["ok"]);
  // Half a second beyond the banner's display time, so the check does not sit on the exact moment
  // it hides.
  game_.Advance(PushBanner::kShownSeconds + 0.5);
  EXPECT_FALSE(Push().bannerShown());
  EXPECT_FALSE(game_.IsActive(kBannerPath));
  // Hiding the banner does not discard the notification; it remains the one that "open" acts on.
  EXPECT_TRUE(OpenLast()["ok"]);
  EXPECT_EQ(OpenedRecords(), 1);
}

TEST_F(PushDeliveryTest, CommandsTheDriverCannotHonourAreRefusedAndDeliverNothing) {
  // An unknown action, a notify without text, a text that is a number, and an open with nothing
  // delivered. Each must come back with an error instead of being partly carried out.
  for (const char* line :
       {R"({"cmd":"push","action":"wave","text":"hi"})", R"({"cmd":"push","action":"notify"})",
        R"({"cmd":"push","action":"notify","text":7})", R"({"cmd":"push","action":"open"})"}) {
    json reply = Send(driver_, line);
    EXPECT_FALSE(reply["ok"]) << line;
    EXPECT_TRUE(reply.contains("error")) << line;
  }
  EXPECT_FALSE(Push().lastNotification().has_value());
  EXPECT_FALSE(Push().bannerShown());
  EXPECT_EQ(OpenedRecords(), 0);
}

TEST_F(PushDeliveryTest, OnlyAPlainOpenIsRecorded) {
  ASSERT_TRUE(Notify("Pick a prize")["ok"]);
  // The call succeeds, so the notification really was opened, yet the record stays at 0 because it
  // was opened through an action rather than plainly.
  EXPECT_TRUE(Push().Open(PushClient::OpenedNotification::Action::kActionTaken));
  EXPECT_EQ(OpenedRecords(), 0);
}

}  // namespace
