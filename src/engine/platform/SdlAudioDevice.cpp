/*
 * Plays clips on a fixed set of mixer channels and hands out voice ids that go stale by
 * themselves. Open starts SDL audio and then the mixer; the destructor takes them down in reverse.
 * Play packs a channel and its start count into an id, and the calls that take a voice unpack it
 * through ChannelOf, so a stale id or -1 has no effect.
 */
#include "engine/platform/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>
#include <cmath>

#include "engine/assets/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"

namespace engine {

namespace {

constexpr int kFrequency = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
// The highest start count whose id fits an int on every channel: 67108863 * 32 + 31 is exactly
// INT_MAX.
constexpr int kMaxGeneration = INT_MAX / SdlAudioDevice::kChannels;

int MixerVolume(float volume) {
  return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning("audio: cannot start SDL audio: {}", SDL_GetError());
    return nullptr;
  }
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) != 0) {
    Log::Warning("audio: cannot open the mixer: {}", Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  Mix_AllocateChannels(kChannels);
  return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice());
}

SdlAudioDevice::~SdlAudioDevice() {
  Mix_HaltChannel(-1);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int SdlAudioDevice::Play(const AudioClip& clip, bool loop, float volume) {
  Mix_Chunk* chunk = clip.chunk();
  if (!chunk) return -1;
  int channel = FreeChannel();
  if (channel < 0) {
    Log::Debug("audio: every channel is busy; {} not played", clip.name());
    return -1;
  }
  // Set before the start, or the sound would begin at the volume the channel's previous one left.
  Mix_Volume(channel, MixerVolume(volume));
  // The mixer counts repeats after the first pass: 0 plays once, -1 repeats without end.
  if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
    Log::Warning("audio: cannot play {}: {}", clip.name(), Mix_GetError());
    return -1;
  }
  int& generation = generations_[channel];
  // Runs from 1 to kMaxGeneration and then back to 1, never 0, so the lowest id is 32. The second
  // start on channel 5 gives 2 * 32 + 5 = 69.
  generation = generation % kMaxGeneration + 1;
  return generation * kChannels + channel;
}

void SdlAudioDevice::Stop(int voice) {
  if (int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

void SdlAudioDevice::StopAll() {
  Mix_HaltChannel(-1);
}

bool SdlAudioDevice::IsPlaying(int voice) const {
  return ChannelOf(voice) >= 0;
}

void SdlAudioDevice::SetVolume(int voice, float volume) {
  if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void SdlAudioDevice::Pause(int voice) {
  if (int channel = ChannelOf(voice); channel >= 0) Mix_Pause(channel);
}

void SdlAudioDevice::Resume(int voice) {
  if (int channel = ChannelOf(voice); channel >= 0) Mix_Resume(channel);
}

int SdlAudioDevice::ChannelOf(int voice) const {
  if (voice < kChannels) return -1;
  int channel = voice % kChannels;
  // Id 69 splits into count 2 and channel 5. Once channel 5 has been started a third time its
  // count is 3, and 69 is refused.
  if (generations_[channel] != voice / kChannels || !Mix_Playing(channel)) return -1;
  return channel;
}

int SdlAudioDevice::FreeChannel() const {
  for (int channel = 0; channel < kChannels; ++channel)
    if (!Mix_Playing(channel)) return channel;
  return -1;
}

}  // namespace engine
