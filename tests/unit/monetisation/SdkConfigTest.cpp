/*
 * Follows the SDK configuration from encrypted text to its fields: first the AES and Base64 step
 * alone, then the mapping of JSON members. One table pairs each JSON pointer with the field that
 * has to receive it, and serves both to build a test configuration and to check the result. The
 * mapping tests encrypt their own JSON, write it as an asset and let a fresh engine load it. The
 * configuration is a shared instance read at first use, so each of them resets it afterwards.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/controller/GameSettings.h"
#include "core/controller/SharedInstances.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/HeadlessPlatform.h"
#include "monetisation/SdkConfig.h"
#include "support/TempDir.h"

namespace {

// Sixteen characters, the key length of AES-128. The loader decrypts with the default from
// GameSettings, so the two must stay equal; the last test checks that.
const std::string kPassword = "kdorupsn48157396";

TEST(SdkConfigCrypto, DecryptsWhatAnIndependentAesToolEncrypted) {
  // Made with: printf '{"version":"1.0"}' | openssl enc -aes-128-ecb -K <hex of the password>
  // -base64
  std::string plain, error;
  // The text is 17 bytes long, so it is padded to two 16-byte blocks; this covers the padding and
  // more than one block.
  ASSERT_TRUE(
      SdkConfig::Decrypt("azjHUq8gdU5N5ccEmZKhkYPGP4IBP4hDVnr1gEJcm0F=", kPassword, plain, error))
      << error;
  EXPECT_EQ(plain, "{\"version\":\"1.0\"}");
  std::string again;
  // ECB mode uses no salt or start value, so the same text and password give the same output and
  // it can be compared exactly.
  ASSERT_TRUE(SdkConfig::Encrypt(plain, kPassword, again, error));
  EXPECT_EQ(again, "azjHUq8gdU5N5ccEmZKhkYPGP4IBP4hDVnr1gEJcm0F=");
}

TEST(SdkConfigCrypto, RefusesBadInputWithAClearReason) {
  struct Case {
    const char* text;
    std::string password;
    const char* reason;
  };
  // Each case fails at a different point. The second is valid Base64 but holds 6 bytes, less than
  // one block. The third has a password of the right length that is simply the wrong one, while
  // the last is refused for its length of 5.
  for (const Case& c :
       {Case{"not base64!", kPassword, "not valid Base64"},
        Case{"azqDPm3f", kPassword, "does not decrypt"},
        Case{"azjHUq8gdU5N5ccEmZKhkYPGP4IBP4hDVnr1gEJcm0F=", "wrongpassword123",
             "does not decrypt"},
        Case{"azjHUq8gdU5N5ccEmZKhkYPGP4IBP4hDVnr1gEJcm0F=", "short", "16 bytes"}}) {
    std::string plain, error;
    EXPECT_FALSE(SdkConfig::Decrypt(c.text, c.password, plain, error)) << c.text;
    EXPECT_NE(error.find(c.reason), std::string::npos) << c.text << ": " << error;
  }
}

// One field of the configuration and where the decrypted JSON text holds it.
struct MemberCase {
  const char* pointer;  // JSON pointer into the decrypted text
  std::function<std::string(const SdkConfig&)> field;
};

const std::vector<MemberCase>& EveryMember() {
  // Built once, at the first call, and then shared. A new text field of the configuration needs a
  // row here, or neither its reading nor a mix-up with another field is checked.
  static const std::vector<MemberCase> cases = {
      {"/version", [](const SdkConfig& c) { return c.basic.version; }},
      {"/bi_name", [](const SdkConfig& c) { return c.basic.bIName; }},
      {"/platform", [](const SdkConfig& c) { return c.basic.platform; }},
      {"/Language_game_name/Us", [](const SdkConfig& c) { return c.basic.gameName; }},
      {"/package_name", [](const SdkConfig& c) { return c.basic.packageName; }},
      {"/email", [](const SdkConfig& c) { return c.basic.email; }},
      {"/oneSignal_AppID", [](const SdkConfig& c) { return c.basic.oneSignalAppID; }},
      {"/abTestServer", [](const SdkConfig& c) { return c.basic.abTestServer; }},
      {"/libs/data_eye/app_id", [](const SdkConfig& c) { return c.dataEye.AppID; }},
      {"/libs/data_eye/server_url", [](const SdkConfig& c) { return c.dataEye.ServerUrl; }},
      {"/libs/adjust/app_id", [](const SdkConfig& c) { return c.adjust.AppID; }},
      {"/libs/facebook/app_id", [](const SdkConfig& c) { return c.facebook.AppID; }},
      {"/libs/appsflyer/dev_key", [](const SdkConfig& c) { return c.appsflyer.DevKey; }},
      {"/libs/max/sdk_key", [](const SdkConfig& c) { return c.max.SdkKey; }},
      {"/libs/max/interstitial_ad_unit_id",
       [](const SdkConfig& c) { return c.max.InterstitialAdUnitId; }},
      {"/libs/max/rewarded_ad_unit_id", [](const SdkConfig& c) { return c.max.RewardedAdUnitId; }},
      {"/libs/max/max_banner_ad_unit_id", [](const SdkConfig& c) { return c.max.BannerAdUnitId; }},
      {"/libs/max/admob", [](const SdkConfig& c) { return c.max.AdMobId; }},
      {"/libs/max/MREC_ad_unit_id", [](const SdkConfig& c) { return c.max.MRecAdUnitId; }},
      {"/libs/max/open_ad_unit_id", [](const SdkConfig& c) { return c.max.OpenAdUnitId; }},
      {"/libs/max/bigo_app_id", [](const SdkConfig& c) { return c.max.BigoAppId; }},
      {"/libs/tradplus/app_id", [](const SdkConfig& c) { return c.tradPlus.AppId; }},
      {"/libs/tradplus/applovin", [](const SdkConfig& c) { return c.tradPlus.AppLovinKey; }},
      {"/libs/tradplus/interstitial_ad_unit_id",
       [](const SdkConfig& c) { return c.tradPlus.InterstitialAdUnitId; }},
      {"/libs/tradplus/rewarded_ad_unit_id",
       [](const SdkConfig& c) { return c.tradPlus.RewardedAdUnitId; }},
      {"/libs/tradplus/banner_ad_unit_id",
       [](const SdkConfig& c) { return c.tradPlus.BannerAdUnitId; }},
      {"/libs/tradplus/admob", [](const SdkConfig& c) { return c.tradPlus.AdMobId; }},
      {"/libs/tradplus/MREC_ad_unit_id",
       [](const SdkConfig& c) { return c.tradPlus.MRecAdUnitId; }},
      {"/libs/tradplus/open_ad_unit_id",
       [](const SdkConfig& c) { return c.tradPlus.OpenAdUnitId; }},
  };
  return cases;
}

// A configuration whose every member holds a value of its own: its JSON pointer.
nlohmann::json ConfigWithDistinctValues() {
  nlohmann::json config = nlohmann::json::object();
  // Assigning through a JSON pointer creates the parent objects that are missing, so the rows can
  // stand in any order. As each value is the member's own path, two swapped fields show up, and
  // the failure message names the member that was read instead.
  for (const MemberCase& c : EveryMember())
    config[nlohmann::json::json_pointer(c.pointer)] = c.pointer;
  // The events are a map and not a text, so they have no row in the table and are added by hand.
  config["libs"]["adjust"]["events"] = {{"purchase", "tok-purchase"}, {"level", "tok-level"}};
  return config;
}

// The configuration loaded at first use from an engine whose only asset is the given plain text,
// encrypted as the build ships it.
class SdkConfigMappingTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // The shared configuration is dropped before its engine, and so that the next test loads its
    // own text instead of finding this one.
    SharedInstances::ResetAll();
    engine_.reset();
    engine::Log::SetConsoleEnabled(true);
  }

  // Call it once per test: Instance() reads the asset only at first use, so a second call would
  // return the configuration already loaded.
  const SdkConfig& LoadFrom(const std::string& plain) {
    std::string encrypted, error;
    EXPECT_TRUE(SdkConfig::Encrypt(plain, kPassword, encrypted, error)) << error;
    dir_.Write("assets/Config/config_a.txt", encrypted);
    // Keeps the console quiet while the engine starts and loads; TearDown turns it on again for
    // the tests that follow.
    engine::Log::SetConsoleEnabled(false);
    engine::EngineOptions options;
    options.asset_roots = {dir_.path() / "assets"};
    // The engine must be there before Instance() is called, since the configuration is read
    // through its asset roots, here just the temporary directory.
    engine_ =
        std::make_unique<engine::Engine>(std::make_unique<engine::HeadlessPlatform>(), options);
    return SdkConfig::Instance();
  }

  TempDir dir_;
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(SdkConfigMappingTest, EveryMemberReachesItsOwnField) {
  const SdkConfig& config = LoadFrom(ConfigWithDistinctValues().dump());
  ASSERT_TRUE(config.IsLoad());
  for (const MemberCase& c : EveryMember()) EXPECT_EQ(c.field(config), c.pointer);
  // The flag of a section tells that it is present. The table puts at least one member into each
  // of these six, so all must be set.
  for (bool valid : {config.dataEye.Vaild, config.adjust.Vaild, config.max.Vaild,
                     config.tradPlus.Vaild, config.facebook.Vaild, config.appsflyer.Vaild})
    EXPECT_TRUE(valid);
  EXPECT_EQ(config.adjust.events, (std::map<std::string, std::string>{
                                      {"level", "tok-level"}, {"purchase", "tok-purchase"}}));
  EXPECT_TRUE(config.dataEye.events.empty()) << "the data-eye events are not read";
}

TEST_F(SdkConfigMappingTest, AbsentSectionsAreNotValidAndMembersReadAsText) {
  // Members of an unexpected type do not make the load fail; each is turned into text. Of the
  // sections only "max" is there, and being empty it still counts as present, while the other five
  // do not.
  const SdkConfig& config = LoadFrom(
      R"({"version": 3, "bi_name": null, "platform": {"os": "android"}, "libs": {"max": {}}})");
  ASSERT_TRUE(config.IsLoad());
  EXPECT_EQ(config.basic.version, "3") << "a number reads as its JSON text";
  EXPECT_EQ(config.basic.bIName, "") << "null reads as empty text";
  EXPECT_EQ(config.basic.platform, R"({"os":"android"})");
  EXPECT_EQ(config.basic.gameName, "") << "absent";
  EXPECT_TRUE(config.max.Vaild) << "present, if empty";
  EXPECT_EQ(config.max.SdkKey, "");
  for (bool valid : {config.dataEye.Vaild, config.adjust.Vaild, config.tradPlus.Vaild,
                     config.facebook.Vaild, config.appsflyer.Vaild})
    EXPECT_FALSE(valid);
}

TEST(GameSettingsTest, DefaultsAreOverridable) {
  GameSettings settings;
  // The mapping tests encrypt with kPassword but never set it, so they depend on this default.
  EXPECT_EQ(settings.Get(GameSettings::kSdkConfigPassword), kPassword);
  settings.Override(GameSettings::kSdkConfigPassword, "0123456789abcdef");
  EXPECT_EQ(settings.Get(GameSettings::kSdkConfigPassword), "0123456789abcdef");
}

}  // namespace
