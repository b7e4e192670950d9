/*
 * Runs the audio device on a real SDL_mixer with the dummy driver and checks both its answers and
 * the mixer's own state. Play hands out a voice id whose remainder by kChannels is the mixer
 * channel, while the id itself changes with each use of that channel. That lets the tests look at
 * a channel directly through Mix_ calls and show that an old id no longer reaches it.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <vector>

#include "TestAudioFiles.h"
#include "engine/assets/AudioClip.h"
#include "engine/platform/SdlAudioDevice.h"

namespace engine {
namespace {

// The dummy driver mixes in real time without a sound card. Every clip here loops, so no sound
// ends while a test looks at it.
class SdlAudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL reads this hint when audio starts, so it has to be set before Open.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    device_ = SdlAudioDevice::Open();
    ASSERT_NE(device_, nullptr);
    clip_ = AudioClip::Load(test::WriteSilentWav("loop", 0.25));
    ASSERT_NE(clip_, nullptr);
    // SDL_mixer marks a paused channel with the tick count, so a pause in SDL's first
    // millisecond would read as no pause at all.
    while (SDL_GetTicks64() == 0) SDL_Delay(1);
  }

  std::unique_ptr<SdlAudioDevice> device_;
  std::shared_ptr<AudioClip> clip_;
};

TEST_F(SdlAudioDeviceTest, ClipsDecodeForTheOpenMixer) {
  EXPECT_NE(clip_->chunk(), nullptr);
  auto ogg = AudioClip::Load(TEST_DATA_DIR "/platform/tone_250ms.ogg");
  ASSERT_NE(ogg, nullptr);
  EXPECT_NE(ogg->chunk(), nullptr);
}

TEST_F(SdlAudioDeviceTest, ClipLoadedBeforeTheMixerOpenedDecodesWhenPlayed) {
  // With the mixer closed the clip loads but has no decoded chunk; Play has to decode it once a
  // mixer is open again.
  device_.reset();
  auto early = AudioClip::Load(test::WriteSilentWav("early", 0.25));
  ASSERT_NE(early, nullptr);
  EXPECT_EQ(early->chunk(), nullptr);
  device_ = SdlAudioDevice::Open();
  ASSERT_NE(device_, nullptr);
  int voice = device_->Play(*early, true, 1.f);
  EXPECT_TRUE(device_->IsPlaying(voice));
}

TEST_F(SdlAudioDeviceTest, StaleVoiceIdsDoNotTouchTheNextSoundOnTheirChannel) {
  int old_voice = device_->Play(*clip_, true, 1.f);
  ASSERT_TRUE(device_->IsPlaying(old_voice));
  device_->Stop(old_voice);
  EXPECT_FALSE(device_->IsPlaying(old_voice));

  int voice = device_->Play(*clip_, true, 1.f);
  // The channel is the same but the id must be new, or the calls with the old id below would act
  // on this sound.
  ASSERT_NE(voice, old_voice);
  ASSERT_EQ(voice % SdlAudioDevice::kChannels, old_voice % SdlAudioDevice::kChannels)
      << "the freed channel is reused";
  EXPECT_FALSE(device_->IsPlaying(old_voice));
  device_->Pause(old_voice);
  // Channel -1 asks for the number of paused channels overall, so 0 proves that the stale Pause
  // did nothing.
  EXPECT_EQ(Mix_Paused(-1), 0);
  device_->Stop(old_voice);
  EXPECT_TRUE(device_->IsPlaying(voice));
}

TEST_F(SdlAudioDeviceTest, PausedVoicesStillPlayAndResume) {
  int voice = device_->Play(*clip_, true, 0.5f);
  device_->Pause(voice);
  EXPECT_EQ(Mix_Paused(-1), 1);
  EXPECT_TRUE(device_->IsPlaying(voice));
  device_->Resume(voice);
  EXPECT_EQ(Mix_Paused(-1), 0);
}

TEST_F(SdlAudioDeviceTest, VolumeGoesToTheVoiceChannel) {
  int voice = device_->Play(*clip_, true, 0.5f);
  int channel = voice % SdlAudioDevice::kChannels;
  // A volume of -1 reads the channel without changing it. Half volume is 64 of SDL_mixer's 128.
  EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME / 2);
  device_->SetVolume(voice, 2.f);
  EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME);
}

TEST_F(SdlAudioDeviceTest, RunsOutOfChannelsThenFreesThem) {
  std::vector<int> voices;
  for (int i = 0; i < SdlAudioDevice::kChannels; ++i) {
    voices.push_back(device_->Play(*clip_, true, 1.f));
    ASSERT_GE(voices.back(), 0) << i;
  }
  // Looping clips keep each channel busy, so one more Play finds none free and returns -1.
  EXPECT_EQ(device_->Play(*clip_, true, 1.f), -1);
  device_->Stop(voices[7]);
  int voice = device_->Play(*clip_, true, 1.f);
  EXPECT_TRUE(device_->IsPlaying(voice));
  device_->StopAll();
  for (int v : voices) EXPECT_FALSE(device_->IsPlaying(v));
  EXPECT_FALSE(device_->IsPlaying(voice));
}

TEST_F(SdlAudioDeviceTest, ClosingTheDeviceClosesTheMixer) {
  device_.reset();
  // Mix_QuerySpec returns how many times the mixer is open, so 0 means that nothing still holds
  // it.
  EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
}

}  // namespace
}  // namespace engine
