#pragma once

#include <array>
#include <memory>

#include "engine/platform/AudioDevice.h"

namespace engine {

// Sound through SDL_mixer: 44.1 kHz stereo, one mixer channel per voice. A voice id names a
// channel and how many times that channel has been started, so an id kept after its sound ended
// never touches the next sound on the same channel. Paused voices still count as playing.
class SdlAudioDevice final : public AudioDevice {
 public:
  static constexpr int kChannels = 32;

  // nullptr (after a logged warning) when no audio device can be opened.
  static std::unique_ptr<SdlAudioDevice> Open();
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  int Play(const AudioClip& clip, bool loop, float volume) override;
  void Stop(int voice) override;
  void StopAll() override;
  bool IsPlaying(int voice) const override;
  void SetVolume(int voice, float volume) override;
  void Pause(int voice) override;
  void Resume(int voice) override;
  void Update(float /*dt*/) override {}

 private:
  SdlAudioDevice() = default;
  // The channel still playing `voice`, or -1.
  int ChannelOf(int voice) const;
  int FreeChannel() const;

  std::array<int, kChannels> generations_{};
};

}  // namespace engine
