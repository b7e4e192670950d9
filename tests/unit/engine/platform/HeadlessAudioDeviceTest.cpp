/*
 * Checks an audio device that plays no sound but keeps track of voices as time is passed to it.
 * Play returns an id for a voice, Update moves all voices on, and the other calls use the id to
 * pause, stop or inspect one. The clips are silent files of known length, so the tests can count
 * the steps to the end.
 */
#include <gtest/gtest.h>

#include "TestAudioFiles.h"
#include "engine/assets/AudioClip.h"
#include "engine/platform/HeadlessAudioDevice.h"

namespace engine {
namespace {

class HeadlessAudioDeviceTest : public ::testing::Test {
 protected:
  // Advances the device by `steps` updates of `dt` seconds.
  void Advance(int steps, float dt = 0.125f) {
    for (int i = 0; i < steps; ++i) device_.Update(dt);
  }

  // Half a second is four steps of 0.125 s, values a float holds exactly, so the end falls on a
  // step without rounding.
  std::shared_ptr<AudioClip> half_second_ =
      AudioClip::Load(test::WriteSilentWav("half_second", 0.5));
  std::shared_ptr<AudioClip> tick_ = AudioClip::Load(test::WriteSilentWav("tick", 0.125));
  HeadlessAudioDevice device_;
};

TEST_F(HeadlessAudioDeviceTest, VoicePlaysForTheClipLengthThenEnds) {
  int voice = device_.Play(*half_second_, false, 1.f);
  ASSERT_GE(voice, 0);
  EXPECT_TRUE(device_.IsPlaying(voice));
  // 0.375 s of 0.5 s have passed; the fourth step reaches the length and ends the voice.
  Advance(3);
  EXPECT_TRUE(device_.IsPlaying(voice));
  Advance(1);
  EXPECT_FALSE(device_.IsPlaying(voice));
  EXPECT_TRUE(device_.playingVoices().empty());
}

TEST_F(HeadlessAudioDeviceTest, LoopingVoicePlaysUntilStopped) {
  int voice = device_.Play(*tick_, true, 1.f);
  Advance(100);
  EXPECT_TRUE(device_.IsPlaying(voice));
  device_.Stop(voice);
  EXPECT_FALSE(device_.IsPlaying(voice));
}

TEST_F(HeadlessAudioDeviceTest, PausedVoiceKeepsItsPlace) {
  int voice = device_.Play(*half_second_, false, 1.f);
  Advance(2);
  device_.Pause(voice);
  // These 2.5 s must not count. Two steps ran before the pause, so two remain after Resume. A
  // paused voice still reports that it is playing.
  Advance(20);
  EXPECT_TRUE(device_.IsPlaying(voice));
  EXPECT_TRUE(device_.IsPaused(voice));
  device_.Resume(voice);
  EXPECT_FALSE(device_.IsPaused(voice));
  Advance(1);
  EXPECT_TRUE(device_.IsPlaying(voice));
  Advance(1);
  EXPECT_FALSE(device_.IsPlaying(voice));
}

TEST_F(HeadlessAudioDeviceTest, VoicesAreIndependentAndIdsAreNotReused) {
  int a = device_.Play(*tick_, false, 1.f);
  int b = device_.Play(*half_second_, true, 1.f);
  Advance(1);
  EXPECT_FALSE(device_.IsPlaying(a));
  int c = device_.Play(*tick_, false, 1.f);
  EXPECT_NE(c, a);
  // Stopping the finished voice must not touch the newer one, as it would if ids were reused.
  device_.Stop(a);
  EXPECT_TRUE(device_.IsPlaying(c));
  EXPECT_EQ(device_.playingVoices(), (std::vector<int>{b, c}));
  device_.StopAll();
  EXPECT_TRUE(device_.playingVoices().empty());
}

TEST_F(HeadlessAudioDeviceTest, RecordsStartedClipsAndVolumes) {
  int a = device_.Play(*tick_, false, 1.5f);
  int b = device_.Play(*half_second_, false, 0.25f);
  device_.Play(*tick_, true, 1.f);
  EXPECT_EQ(device_.startedClips(), (std::vector<std::string>{"tick", "half_second", "tick"}));
  // A volume of 1.5 is held to 1.
  EXPECT_EQ(device_.VolumeOf(a), 1.f);
  EXPECT_EQ(device_.VolumeOf(b), 0.25f);
  device_.SetVolume(b, 0.75f);
  EXPECT_EQ(device_.VolumeOf(b), 0.75f);
  device_.Stop(b);
  // A stopped voice has no volume at all, which differs from a volume of 0.
  EXPECT_EQ(device_.VolumeOf(b), std::nullopt);
}

TEST_F(HeadlessAudioDeviceTest, UnknownVoicesAreIgnored) {
  int voice = device_.Play(*half_second_, false, 0.5f);
  // The id after the latest one has not been given out yet, and 0 is not a voice either.
  for (int unknown : {-1, 0, voice + 1}) {
    device_.Stop(unknown);
    device_.Pause(unknown);
    device_.SetVolume(unknown, 1.f);
    EXPECT_FALSE(device_.IsPlaying(unknown));
  }
  EXPECT_TRUE(device_.IsPlaying(voice));
  EXPECT_FALSE(device_.IsPaused(voice));
  EXPECT_EQ(device_.VolumeOf(voice), 0.5f);
}

}  // namespace
}  // namespace engine
