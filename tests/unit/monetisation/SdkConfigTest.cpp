#include <gtest/gtest.h>

#include "core/controller/GameSettings.h"
#include "monetisation/SdkConfig.h"

namespace {

const std::string kPassword = "kdorupsn48157396";

TEST(SdkConfigCrypto, DecryptsWhatAnIndependentAesToolEncrypted) {
  // Made with: printf '{"version":"1.0"}' | openssl enc -aes-128-ecb -K <hex of the password>
  // -base64
  std::string plain, error;
  ASSERT_TRUE(
      SdkConfig::Decrypt("azqDPm3fuU8J9pfSzWNguBJYT1KIJ8tTQkn6kYBvy6M=", kPassword, plain, error))
      << error;
  EXPECT_EQ(plain, "{\"version\":\"1.0\"}");
  std::string again;
  ASSERT_TRUE(SdkConfig::Encrypt(plain, kPassword, again, error));
  EXPECT_EQ(again, "azqDPm3fuU8J9pfSzWNguBJYT1KIJ8tTQkn6kYBvy6M=");
}

TEST(SdkConfigCrypto, RefusesBadInputWithAClearReason) {
  struct Case {
    const char* text;
    std::string password;
    const char* reason;
  };
  for (const Case& c :
       {Case{"not base64!", kPassword, "not valid Base64"},
        Case{"azqDPm3f", kPassword, "does not decrypt"},
        Case{"azqDPm3fuU8J9pfSzWNguBJYT1KIJ8tTQkn6kYBvy6M=", "wrongpassword123",
             "does not decrypt"},
        Case{"azqDPm3fuU8J9pfSzWNguBJYT1KIJ8tTQkn6kYBvy6M=", "short", "16 bytes"}}) {
    std::string plain, error;
    EXPECT_FALSE(SdkConfig::Decrypt(c.text, c.password, plain, error)) << c.text;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << ": " << error;
  }
}

TEST(GameSettingsTest, DefaultsAreOverridable) {
  GameSettings settings;
  EXPECT_EQ(settings.Get(GameSettings::kSdkConfigPassword), kPassword);
  settings.Override(GameSettings::kSdkConfigPassword, "0123456789abcdef");
  EXPECT_EQ(settings.Get(GameSettings::kSdkConfigPassword), "0123456789abcdef");
}

}  // namespace
