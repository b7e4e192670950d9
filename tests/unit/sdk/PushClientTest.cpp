#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "sdk/PushClient.h"

namespace {

TEST(PushClientTest, StartsWhenTheSetUpIsFinishedWithItsSettings) {
  PushClient push({});
  push.Setup("push-app", {});
  push.Setting(PushClient::kAutoPrompt, false);
  push.Setting(PushClient::kInAppLaunchUrl, false);
  EXPECT_FALSE(push.started());
  push.Finish();
  EXPECT_TRUE(push.started());
  EXPECT_FALSE(push.setting(PushClient::kAutoPrompt, true));
  EXPECT_FALSE(push.setting(PushClient::kInAppLaunchUrl, true));
}

TEST(PushClientTest, StepsOutOfOrderAndUnknownSettingsChangeNothing) {
  engine::Log::SetConsoleEnabled(false);
  PushClient push({});
  push.Finish();
  push.Setting(PushClient::kAutoPrompt, false);
  EXPECT_FALSE(push.started());
  push.Setup("push-app", {});
  push.Setting("kOSSettingsNoSuchThing", true);
  push.Finish();
  push.Setup("another-app", {});
  push.Setting(PushClient::kAutoPrompt, false);
  engine::Log::SetConsoleEnabled(true);
  EXPECT_TRUE(push.started());
  EXPECT_TRUE(push.setting("kOSSettingsNoSuchThing", true));
  EXPECT_TRUE(push.setting(PushClient::kAutoPrompt, true));
}

TEST(PushClientTest, ThePermissionPromptAnswersAsConfigured) {
  for (bool permission : {true, false}) {
    PushClient push({permission});
    std::optional<bool> answer;
    push.RequestPermission([&](bool granted) { answer = granted; });
    EXPECT_EQ(answer, permission);
    EXPECT_EQ(push.permissionGranted(), permission);
  }
}

// A started client with the permission as given; the notifications it opens are kept.
struct StartedPush {
  explicit StartedPush(bool permission = true) : push({permission}) {
    push.Setup("push-app", [this](const PushClient::OpenedNotification& notification) {
      opened.push_back(notification);
    });
    push.Finish();
    push.RequestPermission();
  }
  PushClient push;
  std::vector<PushClient::OpenedNotification> opened;
};

TEST(PushClientTest, NotificationsAreRefusedBeforeTheStartAndWithoutThePermission) {
  engine::Log::SetConsoleEnabled(false);
  PushClient notStarted({});
  EXPECT_FALSE(notStarted.Deliver("before the start"));
  EXPECT_FALSE(notStarted.lastNotification().has_value());
  StartedPush refused(false);
  EXPECT_FALSE(refused.push.Deliver("not permitted"));
  EXPECT_FALSE(refused.push.Open());
  engine::Log::SetConsoleEnabled(true);
  EXPECT_FALSE(refused.push.lastNotification().has_value());
  EXPECT_TRUE(refused.opened.empty());
}

TEST(PushClientTest, TheLastNotificationOpensOnceWithTheActionTaken) {
  using Action = PushClient::OpenedNotification::Action;
  for (Action action : {Action::kOpened, Action::kActionTaken}) {
    StartedPush started;
    ASSERT_TRUE(started.push.Deliver("first"));
    ASSERT_TRUE(started.push.Deliver("second"));
    EXPECT_EQ(started.push.lastNotification(), "second");
    EXPECT_TRUE(started.push.Open(action));
    engine::Log::SetConsoleEnabled(false);
    EXPECT_FALSE(started.push.Open()) << "opened already";
    engine::Log::SetConsoleEnabled(true);
    ASSERT_EQ(started.opened.size(), 1u);
    EXPECT_EQ(started.opened[0].text, "second");
    EXPECT_EQ(started.opened[0].action, action);
  }
}

}  // namespace
