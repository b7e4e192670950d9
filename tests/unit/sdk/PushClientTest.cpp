#include <gtest/gtest.h>

#include <optional>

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

}  // namespace
