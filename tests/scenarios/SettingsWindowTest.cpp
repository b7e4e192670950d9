// The settings popup: switches show their state at once and are remembered across a restart.
#include <gtest/gtest.h>

#include "core/audio/AudioManager.h"
#include "core/controller/MainController.h"
#include "core/runtime/EventCenter.h"
#include "core/runtime/Messages.h"
#include "core/text/LanguageEnum.h"
#include "core/windows/UIManager.h"
#include "core/windows/UI_Setting.h"
#include "engine/Engine.h"
#include "engine/assets/AudioSource.h"
#include "engine/platform/GraphicsDevice.h"
#include "engine/platform/HeadlessAudioDevice.h"
#include "engine/platform/HeadlessPlatform.h"
#include "support/GameHarness.h"

namespace {

// The tests open the settings popup over the loading screen, tap its buttons by path and compare
// the icon, the state behind it and the sound or message that follows. `SettingsWindowTest` opens
// the popup before each test, and `OpenSettings` is also called again after a restart, which
// starts without the window. Changes inside the popup are checked right after the tap, while
// closing the popup itself needs half a second first. `LocalisedSettingsTest` builds its own game
// for each language, since the language is a start option.
class SettingsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override { OpenSettings(); }
  void OpenSettings() {
    game.Frames(1);
    // A fatal assertion leaves only this helper. In `SetUp` that also skips the test body, but a
    // test that calls the helper itself would carry on.
    ASSERT_NE(MainController::OpenWindow<UI_Setting>(std::any{}, nullptr, true), nullptr);
    game.Advance(0.5);
  }
  std::string Sprite(const std::string& path) {
    // A node without a sprite gives an empty string, so a wrong path element shows up as a failed
    // comparison and not as a JSON exception.
    return game.session().NodeInfo(path).value("sprite", std::string());
  }

  GameHarness game;
};

TEST_F(SettingsWindowTest, SoundSwitchChangesItsIconAtOnceAndIsRemembered) {
  EXPECT_EQ(Sprite("UI_Setting/Panel/SoundBtn/Icon"), "Setting/sound_on");
  game.Tap("UI_Setting/Panel/SoundBtn");
  EXPECT_EQ(Sprite("UI_Setting/Panel/SoundBtn/Icon"), "Setting/sound_off");
  EXPECT_FALSE(AudioManager::Instance().SoundOn());
  game.Restart();
  OpenSettings();
  // Both the manager's state and the icon are checked: either could be restored without the other.
  EXPECT_FALSE(AudioManager::Instance().SoundOn());
  EXPECT_EQ(Sprite("UI_Setting/Panel/SoundBtn/Icon"), "Setting/sound_off");
}

TEST_F(SettingsWindowTest, MusicSwitchMutesWithoutStoppingTheTrack) {
  engine::AudioSource* music = AudioManager::Instance().BackgroundMusic();
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->isPlaying());
  game.Tap("UI_Setting/Panel/MusicBtn");
  EXPECT_TRUE(music->mute());
  // Muting and playing are separate states of the source. Checking the mute flag alone would also
  // accept a switch that stops the track.
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(Sprite("UI_Setting/Panel/MusicBtn/Icon"), "Setting/music_off");
  game.Tap("UI_Setting/Panel/MusicBtn");
  EXPECT_FALSE(music->mute());
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(SettingsWindowTest, HapticSwitchAndRestartButton) {
  game.Tap("UI_Setting/Panel/HapticBtn");
  EXPECT_FALSE(MainController::OpenHaptic());
  EXPECT_EQ(Sprite("UI_Setting/Panel/HapticBtn/Icon"), "Setting/haptic_off");
  // The expected message carries 0, so the start value has to differ; -1 left in place means that
  // no message came.
  int restarts = -1;
  // Only the address matters: it identifies the subscriber.
  int owner = 0;
  EventCenter::Subscribe<RestartGameMsg>(&owner,
                                         [&](const RestartGameMsg& m) { restarts = m.param; });
  game.Tap("UI_Setting/Panel/RestartBtn");
  EXPECT_EQ(restarts, 0);
  // The message is sent within the tap, but the window closes over time.
  game.Advance(0.5);
  EXPECT_FALSE(game.IsActive("UI_Setting")) << "restart closes the settings";
}

TEST_F(SettingsWindowTest, TeamPanelOpensAndCloses) {
  EXPECT_FALSE(game.IsActive("UI_Setting/TeamOfUs"));
  game.Tap("UI_Setting/Panel/TeamOfUsBtn");
  EXPECT_TRUE(game.IsActive("UI_Setting/TeamOfUs"));
  game.Frames(2);
  game.Tap("UI_Setting/TeamOfUs/MaskBG/CloseButton");
  // No time is advanced here, unlike for the popup: the panel has to be hidden by the tap itself.
  EXPECT_FALSE(game.IsActive("UI_Setting/TeamOfUs"));
}

TEST_F(SettingsWindowTest, EveryButtonClicksAudibly) {
  // The cast is unchecked and holds only because the harness runs the game on the headless
  // platform.
  auto& device =
      static_cast<engine::HeadlessPlatform&>(engine::Engine::Current().platform()).headlessAudio();
  // Counts from the start of the game, so the expected numbers add up: 1 after the first tap, 2
  // after the second. Other clips, such as music, are left out by name.
  auto clicks = [&] {
    const auto& started = device.startedClips();
    return std::count(started.begin(), started.end(), "button");
  };
  game.Tap("UI_Setting/Panel/HapticBtn");
  EXPECT_EQ(clicks(), 1);
  game.Tap("UI_Setting/Panel/CloseBtn");
  EXPECT_EQ(clicks(), 2);
  game.Advance(0.5);
  EXPECT_FALSE(game.IsActive("UI_Setting"));
}

TEST_F(SettingsWindowTest, ScreenshotShowsThePopupOverTheLoadingScreen) {
  std::filesystem::create_directories(TEST_OUTPUT_DIR);
  std::string file = std::string(TEST_OUTPUT_DIR) + "/settings.png";
  ASSERT_TRUE(game.session().Screenshot(file));
  // A nearly blank picture compresses to very little, so the size shows that something was drawn.
  EXPECT_GT(std::filesystem::file_size(file), 10000u);
  auto& graphics = engine::Engine::Current().platform().graphics();
  // The dimmed background darkens the loading screen's light sky at the top corner.
  engine::Color corner = graphics.ReadPixel(5, 5);
  // The limit is on the sum of three channels: 1.2 means an average of 0.4 each, darker than a
  // light sky would be.
  EXPECT_LT(corner.r + corner.g + corner.b, 1.2f);
}

}  // namespace

namespace {

// The settings popup in a few languages with their own scripts: the texts come from the language
// the device reports, and a screenshot of each is kept to look at.
class LocalisedSettingsTest : public ::testing::TestWithParam<std::pair<const char*, const char*>> {
};

TEST_P(LocalisedSettingsTest, ShowsTheDeviceLanguage) {
  auto [language, country] = GetParam();
  GameOptions options = GameHarness::Defaults();
  // Set before the game is built, so the texts are in this language from the start.
  options.language = language;
  options.country = country;
  GameHarness game(options);
  game.Frames(1);
  ASSERT_NE(MainController::OpenWindow<UI_Setting>(std::any{}, nullptr, true), nullptr);
  game.Advance(0.5);
  std::filesystem::create_directories(TEST_OUTPUT_DIR);
  std::string prefix = std::string(TEST_OUTPUT_DIR) + "/";
  EXPECT_TRUE(game.session().Screenshot(prefix + "settings-" + language + ".png"));
  game.Tap("UI_Setting/Panel/TeamOfUsBtn");
  game.Frames(2);
  EXPECT_EQ(game.Text("UI_Setting/Panel/Title"),
            MainController::GetText(LanguageEnum::Setting_Title));
  EXPECT_EQ(game.Text("UI_Setting/TeamOfUs/MaskBG/View/Mask/Content/Text1"),
            MainController::GetText(LanguageEnum::team_of_us_des1));
  // The comparisons above would also pass if both sides had fallen back to English; this one would
  // not.
  EXPECT_NE(game.Text("UI_Setting/Panel/Title"), "Settings");
  EXPECT_TRUE(game.session().Screenshot(prefix + "about-" + language + ".png"));
}

// The language code becomes the test's name, so each may appear once, and a code with a hyphen
// would not be a valid name.
INSTANTIATE_TEST_SUITE_P(Languages, LocalisedSettingsTest,
                         ::testing::Values(std::pair{"ja", "JP"}, std::pair{"hi", "IN"},
                                           std::pair{"th", "TH"}, std::pair{"ru", "RU"}),
                         [](const auto& info) { return std::string(info.param.first); });

}  // namespace
