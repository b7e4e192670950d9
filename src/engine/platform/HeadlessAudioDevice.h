#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/AudioDevice.h"

namespace engine {

// Plays nothing, but keeps time: a voice reports playing for its clip's length (paused voices
// included, as with the mixer), looping voices until stopped. It serves headless runs and any
// machine whose audio cannot open, and records what was started so tests can check it.
class HeadlessAudioDevice final : public AudioDevice {
 public:
  int Play(const AudioClip& clip, bool loop, float volume) override;
  void Stop(int voice) override;
  void StopAll() override;
  bool IsPlaying(int voice) const override;
  void SetVolume(int voice, float volume) override;
  void Pause(int voice) override;
  void Resume(int voice) override;
  void Update(float dt) override;

  // Names of the clips started, oldest first.
  const std::vector<std::string>& startedClips() const { return started_clips_; }
  // Voices that have not ended, oldest first.
  std::vector<int> playingVoices() const;
  // nullopt once the voice has ended.
  std::optional<float> VolumeOf(int voice) const;
  bool IsPaused(int voice) const;

 private:
  struct Voice {
    float length = 0.f;
    float position = 0.f;
    float volume = 1.f;
    bool loop = false;
    bool paused = false;
  };

  Voice* Find(int voice);
  const Voice* Find(int voice) const;

  std::map<int, Voice> voices_;
  std::vector<std::string> started_clips_;
  int next_voice_ = 1;
};

}  // namespace engine
