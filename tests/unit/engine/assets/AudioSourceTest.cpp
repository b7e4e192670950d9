/*
 * Runs AudioSource inside a real Engine on the headless platform and reads the effects from its
 * audio device: which clips were started, which voices still play and how loud they are. Each Tick
 * moves time by a fixed eighth of a second, so the end of a sound can be counted in frames: four
 * for the half-second song, two for the quarter-second blip. The reader tests share this setup but
 * create the source from JSON fields through a component registry.
 */
#include <gtest/gtest.h>

#include "../LogCapture.h"
#include "../platform/TestAudioFiles.h"
#include "engine/Engine.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/AudioSource.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TemplateContext.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

using nlohmann::json;

// Frames last 1/8 s, so a half-second clip ends on the fourth frame after the first (which lasts
// nothing).
class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() {
    std::filesystem::path root = test::OutputDir() / "assets";
    std::filesystem::create_directories(root / "AudioClips");
    // The file has to be in place under the asset root so that the reader tests can load it as
    // AudioClips/song.
    std::filesystem::copy_file(test::WriteSilentWav("song", 0.5), root / "AudioClips" / "song.wav",
                               std::filesystem::copy_options::overwrite_existing);
    HeadlessPlatformOptions platform_options;
    platform_options.step = 0.125f;
    auto owned = std::make_unique<HeadlessPlatform>(platform_options);
    // The pointer is taken before ownership moves into the engine, and is valid for as long as
    // engine_ lives.
    platform_ = owned.get();
    EngineOptions options;
    options.asset_roots = Resources::DefaultRoots();
    options.asset_roots.insert(options.asset_roots.begin(), root);
    engine_ = std::make_unique<Engine>(std::move(owned), options);
    // Uses up the first frame, which lasts nothing, so that each later Tick counts a full eighth.
    engine_->Tick();
    object_ = engine_->scene().CreateObject("speaker");
  }

  HeadlessAudioDevice& audio() { return platform_->headlessAudio(); }
  void Tick(int frames) {
    for (int i = 0; i < frames; ++i) engine_->Tick();
  }
  // The component wakes while it is being added to the active object. With play_on_awake its sound
  // has therefore started when this returns, without a Tick.
  AudioSource* AddSource(bool loop = false, bool play_on_awake = true) {
    return object_->AddComponent<AudioSource>(
        AudioSource::Settings{song_, 1.f, loop, false, play_on_awake});
  }

  // Declared ahead of engine_, so the fixture's hold on the clips ends only after the engine is
  // gone.
  std::shared_ptr<AudioClip> song_ = AudioClip::Load(test::WriteSilentWav("song", 0.5));
  std::shared_ptr<AudioClip> blip_ = AudioClip::Load(test::WriteSilentWav("blip", 0.25));
  HeadlessPlatform* platform_;
  std::unique_ptr<Engine> engine_;
  GameObject* object_;
};

TEST_F(AudioSourceTest, PlaysOnAwakeForTheClipLength) {
  AudioSource* source = AddSource();
  EXPECT_EQ(audio().startedClips(), std::vector<std::string>{"song"});
  EXPECT_TRUE(source->isPlaying());
  // Three frames are 0.375 s of the 0.5 s clip; the fourth reaches its end.
  Tick(3);
  EXPECT_TRUE(source->isPlaying());
  Tick(1);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, WaitsForPlayWithoutPlayOnAwake) {
  AudioSource* source = AddSource(false, false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(audio().startedClips().empty());
  source->Play();
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopKeepsPlaying) {
  AudioSource* source = AddSource(true);
  // 50 frames are 6.25 s, more than twelve times the clip's length.
  Tick(50);
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(audio().playingVoices().empty());
}

TEST_F(AudioSourceTest, PlayRestartsTheClipOnOneVoice) {
  AudioSource* source = AddSource();
  Tick(3);
  source->Play();
  EXPECT_EQ(audio().playingVoices().size(), 1u);
  // Without a restart six frames would be 0.75 s, past the end. Counted from the second Play only
  // 0.375 s have gone by.
  Tick(3);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, StopsItsSoundsWhenItsObjectIsDestroyed) {
  AddSource(true)->PlayOneShot(blip_);
  // The looping clip and the one-shot each have a voice. Neither would end within the single frame
  // below, so only the destruction can silence them.
  ASSERT_EQ(audio().playingVoices().size(), 2u);
  GameObject::Destroy(object_);
  // The object is gone only once a frame has run, so the check has to wait for it.
  Tick(1);
  EXPECT_TRUE(audio().playingVoices().empty());
}

TEST_F(AudioSourceTest, StopsItsSoundsWhenDisabledOrDeactivated) {
  AudioSource* source = AddSource(true);
  source->SetEnabled(false);
  EXPECT_TRUE(audio().playingVoices().empty());
  source->SetEnabled(true);
  EXPECT_TRUE(source->isPlaying()) << "play on awake plays on each enable";
  object_->SetActive(false);
  EXPECT_TRUE(audio().playingVoices().empty());
}

TEST_F(AudioSourceTest, CannotPlayWhileInactive) {
  // Play on awake is off because startedClips keeps each start, and one made here would spoil the
  // check for an empty list.
  AudioSource* source = AddSource(true, false);
  object_->SetActive(false);
  test::LogCapture log;
  source->Play();
  source->PlayOneShot(blip_);
  EXPECT_TRUE(audio().startedClips().empty());
  EXPECT_TRUE(log.Contains("speaker"));
}

TEST_F(AudioSourceTest, VolumeAndMuteApplyToEverythingPlaying) {
  AudioSource* source = AddSource(true);
  source->SetVolume(0.5f);
  source->PlayOneShot(blip_, 0.5f);
  std::vector<int> voices = audio().playingVoices();
  ASSERT_EQ(voices.size(), 2u);
  // Voices come in starting order, the clip first. A one-shot plays at its own scale times the
  // source's volume: 0.5 * 0.5 = 0.25. These values are exact in binary, so comparing for equality
  // works.
  EXPECT_EQ(audio().VolumeOf(voices[0]), 0.5f);
  EXPECT_EQ(audio().VolumeOf(voices[1]), 0.25f);
  source->SetMute(true);
  EXPECT_EQ(audio().VolumeOf(voices[0]), 0.f);
  EXPECT_EQ(audio().VolumeOf(voices[1]), 0.f);
  source->SetMute(false);
  // Volume is limited to 1, so the one-shot returns to 1 * 0.5. Its scale has survived both the
  // mute and the volume change.
  source->SetVolume(2.f);
  EXPECT_EQ(source->volume(), 1.f);
  EXPECT_EQ(audio().VolumeOf(voices[0]), 1.f);
  EXPECT_EQ(audio().VolumeOf(voices[1]), 0.5f);
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAndEndOnTheirOwn) {
  AudioSource* source = AddSource();
  source->PlayOneShot(blip_);
  source->PlayOneShot(blip_);
  EXPECT_EQ(audio().startedClips(), (std::vector<std::string>{"song", "blip", "blip"}));
  // Two frames are the whole 0.25 s of both blips, while the song has as much again left.
  Tick(2);
  EXPECT_EQ(audio().playingVoices().size(), 1u);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsEverySoundInPlace) {
  AudioSource* source = AddSource();
  source->PlayOneShot(blip_);
  // After this frame the blip has 0.125 s left and the song 0.375 s. The 20 paused frames must use
  // up neither, so one frame later the blip ends and two more end the song.
  Tick(1);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  Tick(20);
  // Paused voices still count as playing on the device, although the source itself reports that it
  // is not.
  EXPECT_EQ(audio().playingVoices().size(), 2u);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  Tick(1);
  EXPECT_EQ(audio().playingVoices().size(), 1u) << "the one-shot had an eighth left";
  Tick(2);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayAfterPauseRestartsAndResumesOneShots) {
  AudioSource* source = AddSource();
  source->PlayOneShot(blip_);
  source->Pause();
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  // Pause had held the one-shot as well, and Play has to release it along with the restarted clip.
  for (int voice : audio().playingVoices()) EXPECT_FALSE(audio().IsPaused(voice));
}

// Calls the registered reader directly on the test's object, so a case is just the JSON fields of
// one component and needs no template file.
class AudioSourceReaderTest : public AudioSourceTest {
 protected:
  AudioSourceReaderTest() { RegisterAudioComponents(registry_); }

  bool Read(const json& fields, TemplateContext& ctx) {
    const ComponentReader* reader = registry_.Find("AudioSource");
    // A reader that was never registered gives false as well, instead of a call through null.
    return reader && (*reader)(*object_, fields, ctx);
  }

  ComponentRegistry registry_;
};

TEST_F(AudioSourceReaderTest, ReadsEveryField) {
  TemplateContext ctx(engine_->resources(), "speaker.json");
  ASSERT_TRUE(Read({{"clip", "AudioClips/song"},
                    {"volume", 0.25},
                    {"loop", true},
                    {"mute", true},
                    {"playOnAwake", false}},
                   ctx));
  auto* source = object_->GetComponent<AudioSource>();
  ASSERT_NE(source, nullptr);
  ASSERT_NE(source->clip(), nullptr);
  EXPECT_EQ(source->clip()->name(), "song");
  EXPECT_EQ(source->volume(), 0.25f);
  EXPECT_TRUE(source->loop());
  EXPECT_TRUE(source->mute());
  EXPECT_FALSE(source->playOnAwake());
  // The clip is loaded but not started, as playOnAwake is false.
  EXPECT_TRUE(audio().startedClips().empty());
}

TEST_F(AudioSourceReaderTest, DefaultsPlayOnAwake) {
  TemplateContext ctx(engine_->resources(), "speaker.json");
  ASSERT_TRUE(Read({{"clip", "AudioClips/song"}}, ctx));
  auto* source = object_->GetComponent<AudioSource>();
  EXPECT_TRUE(source->playOnAwake());
  EXPECT_FALSE(source->loop());
  EXPECT_EQ(source->volume(), 1.f);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceReaderTest, ReportsBadFields) {
  test::LogCapture log;
  const json cases[] = {
      {{"clip", "AudioClips/missing"}},
      {{"clip", 3}},
      {{"volume", "loud"}},
      {{"loop", "yes"}},
  };
  for (const json& fields : cases) {
    // A failed context stays with its own case, so each one has to set the flag itself.
    TemplateContext ctx(engine_->resources(), "speaker.json");
    EXPECT_FALSE(Read(fields, ctx)) << fields.dump();
    EXPECT_TRUE(ctx.failed()) << fields.dump();
  }
  // A refused read must not leave a component with part of its fields on the object.
  EXPECT_EQ(object_->GetComponent<AudioSource>(), nullptr);
}

}  // namespace
}  // namespace engine
