/*
 * Drives the audio manager and the haptic switch on a real engine with a headless platform, and
 * reads the results back from the platform's voices and vibration count, the captured error lines
 * and the preference store. Each test starts with an engine and an empty store in a temporary
 * folder. Tests reach the manager through Audio() and Play(), run frames until the effects have
 * ended, and then see which source is handed out next. Restart() imitates a new launch by saving,
 * dropping the shared instances and reopening the same store file. Shared instances have to go
 * before the engine does.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/audio/AudioManager.h"
#include "core/audio/SoundConst.h"
#include "core/controller/MainController.h"
#include "core/controller/SharedInstances.h"
#include "core/save/PrefsUtil.h"
#include "engine/Engine.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/AudioSource.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/storage/KeyValueStore.h"
#include "support/TempDir.h"

namespace {

// The audio manager on a headless engine with the game's sounds and a store of its own.
class AudioManagerTest : public ::testing::Test {
 protected:
  // The log sink goes in before the engine is built, so errors logged during start-up are
  // collected too.
  void SetUp() override {
    engine::Log::SetConsoleEnabled(false);
    // The sink holds a pointer to the fixture, so TearDown has to remove it before the fixture is
    // gone.
    sink_ = engine::Log::AddSink([this](const engine::LogLine& line) {
      if (line.level == engine::LogLevel::kError) errors_.push_back(line.text);
    });
    auto platform = std::make_unique<engine::HeadlessPlatform>();
    // The raw pointer is taken before ownership moves into the engine, and it stays valid only
    // until engine_ is reset.
    platform_ = platform.get();
    engine::EngineOptions options;
    options.asset_roots = engine::Resources::DefaultRoots();
    engine_ = std::make_unique<engine::Engine>(std::move(platform), options);
    OpenStore();
  }
  // Shared instances are dropped while the engine still exists, and the sink goes after the engine
  // so that errors from shutdown are still collected.
  void TearDown() override {
    SharedInstances::ResetAll();
    engine_.reset();
    engine::Log::RemoveSink(sink_);
    engine::Log::SetConsoleEnabled(true);
  }

  // The path is the same on every call, so a second call in one test reads back what an earlier
  // store has saved there.
  void OpenStore() {
    PrefsUtil::AttachStore(engine::KeyValueStore::Open(dir_.path() / "prefs.db"));
    ASSERT_NE(PrefsUtil::Store(), nullptr);
  }
  // A new run of the game: a fresh audio manager on the same (saved) store.
  void Restart() {
    // The next store is read from the file, so values still in memory have to be written out
    // first. The reopened store then starts with no unsaved changes, which the switch test relies
    // on.
    PrefsUtil::Save();
    SharedInstances::ResetAll();
    OpenStore();
  }

  // InitAudio runs on every access, and the tests count on repeated calls not starting the music
  // twice: they still find exactly one music voice.
  AudioManager& Audio() {
    AudioManager& audio = AudioManager::Instance();
    audio.InitAudio();
    return audio;
  }
  // Plays once at full volume and returns the source in use, or nullptr when the sound is not
  // found.
  engine::AudioSource* Play(const std::string& name) {
    return Audio().PlayEffect(name, false, 1.f);
  }
  // Runs frames until every effect started so far has ended (the music loops on).
  void RunUntilEffectsEnd() {
    // The single voice left over is the music. The limit of 60 frames keeps an effect that never
    // ends from hanging the test; the assertion below then reports it.
    for (int frame = 0; frame < 60 && platform_->headlessAudio().playingVoices().size() > 1;
         ++frame)
      engine_->Tick();
    ASSERT_EQ(platform_->headlessAudio().playingVoices().size(), 1u);
  }
  // Volumes of the voices playing now, the music's first.
  std::vector<float> PlayingVolumes() const {
    std::vector<float> volumes;
    for (int voice : platform_->headlessAudio().playingVoices())
      volumes.push_back(*platform_->headlessAudio().VolumeOf(voice));
    return volumes;
  }

  TempDir dir_;
  engine::HeadlessPlatform* platform_ = nullptr;
  std::unique_ptr<engine::Engine> engine_;
  std::vector<std::string> errors_;
  int sink_ = 0;
};

// No frame runs between the first two plays, so the first source is still busy and a second one is
// needed. Once both are idle, the earlier one is picked and the count stays at 2.
TEST_F(AudioManagerTest, OverlappingPlaysTakeTwoSourcesAndALaterPlayReusesTheFirst) {
  engine::AudioSource* first = Play(SoundConst::Button);
  engine::AudioSource* second = Play(SoundConst::Button);
  ASSERT_TRUE(first && second);
  EXPECT_NE(first, second);
  EXPECT_EQ(Audio().EffectSourceCount(), 2u);
  RunUntilEffectsEnd();
  EXPECT_EQ(Play(SoundConst::Button), first);
  EXPECT_EQ(Audio().EffectSourceCount(), 2u);
}

// With button and combo both idle, GameCombo1 goes to combo by its name. Fail has no source of its
// own and takes button, the only idle one left. Bomb then finds both busy and makes the third
// source.
TEST_F(AudioManagerTest, AnIdleSourceOfTheSameSoundComesFirstThenAnyIdleOneThenANewOne) {
  engine::AudioSource* button = Play(SoundConst::Button);
  engine::AudioSource* combo = Play(SoundConst::GameCombo1);
  RunUntilEffectsEnd();
  EXPECT_EQ(Play(SoundConst::GameCombo1), combo);  // not the first idle source
  EXPECT_EQ(Play(SoundConst::Fail), button);       // re-labelled: no idle source of its own
  engine::AudioSource* fresh = Play(SoundConst::Bomb);
  EXPECT_NE(fresh, button);
  EXPECT_NE(fresh, combo);
  EXPECT_EQ(Audio().EffectSourceCount(), 3u);
  RunUntilEffectsEnd();
  EXPECT_EQ(Play(SoundConst::Fail), button);  // the re-labelled source now answers to its sound
}

// A muted effect runs at volume 0 rather than being skipped, so the second play cannot take its
// source. The expected volumes are the music at 1 and the two effects at 0.
TEST_F(AudioManagerTest, MutedEffectsAreSilentButHoldTheirSourceUntilTheyEnd) {
  Audio().SetSound(false);
  engine::AudioSource* first = Play(SoundConst::Button);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->mute());
  EXPECT_TRUE(first->isPlaying());
  engine::AudioSource* second = Play(SoundConst::Button);
  EXPECT_NE(second, first);
  EXPECT_EQ(PlayingVolumes(), (std::vector<float>{1.f, 0.f, 0.f}));
  RunUntilEffectsEnd();
  EXPECT_EQ(Play(SoundConst::Button), first);
  EXPECT_EQ(Audio().EffectSourceCount(), 2u);
}

// No frame runs in between, so the effect started while muted is still playing when its volume
// goes back to 1.
TEST_F(AudioManagerTest, TurningEffectsBackOnUnmutesTheSourcesThatExist) {
  Audio().SetSound(false);
  engine::AudioSource* playing = Play("game_settlement");
  ASSERT_NE(playing, nullptr);
  Audio().SetSound(true);
  EXPECT_FALSE(playing->mute());
  EXPECT_EQ(PlayingVolumes(), (std::vector<float>{1.f, 1.f}));
}

TEST_F(AudioManagerTest, SettingASwitchToItsValueWritesNothing) {
  struct Case {
    const char* what;
    const char* key;
    bool use_music;
    std::optional<bool> stored;  // nothing: never set, on by default
  };
  const Case cases[] = {
      {"effects, default", SoundConst::SoundOnKey, false, std::nullopt},
      {"effects, stored off", SoundConst::SoundOnKey, false, false},
      {"effects, stored on", SoundConst::SoundOnKey, false, true},
      {"music, default", SoundConst::MusicOnKey, true, std::nullopt},
      {"music, stored off", SoundConst::MusicOnKey, true, false},
      {"music, stored on", SoundConst::MusicOnKey, true, true},
  };
  for (const Case& c : cases) {
    // The key is removed first so that a value left by the previous case cannot pass for the
    // default.
    PrefsUtil::DeleteKey(c.key);
    if (c.stored) PrefsUtil::SetBool(c.key, *c.stored);
    Restart();
    AudioManager& audio = Audio();
    // A key that was never stored counts as on.
    bool current = c.stored.value_or(true);
    auto set = [&](bool on) { c.use_music ? audio.SetMusic(on) : audio.SetSound(on); };
    set(current);
    EXPECT_FALSE(PrefsUtil::Store()->HasUnsavedChanges()) << c.what;
    // For the default cases this means that setting the switch to on must not create the key.
    EXPECT_EQ(PrefsUtil::HasKey(c.key), c.stored.has_value()) << c.what;
    set(!current);
    EXPECT_TRUE(PrefsUtil::Store()->HasUnsavedChanges()) << c.what;
    // The fallback passed in is the old value, so a key that was not written would fail the check
    // instead of passing by default.
    EXPECT_EQ(PrefsUtil::GetBool(c.key, current), !current) << c.what;
  }
}

// Exactly one error is expected from the whole run, start-up included, and no source may be made
// for the failed play.
TEST_F(AudioManagerTest, AMissingSoundPlaysNothingAndIsLogged) {
  EXPECT_EQ(Play("no_such_sound"), nullptr);
  EXPECT_EQ(Audio().EffectSourceCount(), 0u);
  ASSERT_EQ(errors_.size(), 1u);
  EXPECT_NE(errors_[0].find("配置的音频文件路径错误:no_such_sound"), std::string::npos)
      << errors_[0];
}

TEST_F(AudioManagerTest, TheWheelSoundIsAWholeSpin) {
  engine::AudioSource* wheel = Play("wheel");
  ASSERT_TRUE(wheel && wheel->clip());
  EXPECT_GE(wheel->clip()->length(), 1.5f);
  EXPECT_LE(wheel->clip()->length(), 2.5f);
}

// Counting from the value before each tick keeps the passes independent; the last pass shows that
// the switch can be turned on again after being off.
TEST_F(AudioManagerTest, TheHapticTickFollowsItsSwitch) {
  for (bool on : {true, false, true}) {
    MainController::SetOpenHaptic(on);
    int before = platform_->vibrationCount();
    MainController::PlayHapticTick();
    EXPECT_EQ(platform_->vibrationCount() - before, on ? 1 : 0) << on;
  }
}

TEST_F(AudioManagerTest, TheHapticSwitchIsOnByDefaultAndRemembered) {
  EXPECT_TRUE(MainController::OpenHaptic());
  MainController::SetOpenHaptic(false);
  PrefsUtil::Save();
  // A second store reads the file itself. The fallback is 1, so a 0 can only come from the saved
  // value.
  auto reopened = engine::KeyValueStore::Open(dir_.path() / "prefs.db");
  ASSERT_NE(reopened, nullptr);
  EXPECT_EQ(reopened->GetInt(MainController::kHapticKey, 1), 0);
}

}  // namespace
