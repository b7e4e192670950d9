#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class AudioClip;
class AudioDevice;

// Plays a clip through the platform's audio device, plus any number of one-shot sounds on top.
// Volume and mute apply at once to everything the source plays; loop applies from the next Play.
// Playing needs the source to be active and enabled; disabling or destroying it stops its sounds.
class AudioSource : public Component {
 public:
  struct Settings {
    std::shared_ptr<AudioClip> clip;
    float volume = 1.f;
    bool loop = false;
    bool mute = false;
    // Plays the clip each time the source becomes enabled.
    bool play_on_awake = true;
  };

  AudioSource();
  explicit AudioSource(Settings settings);

  const std::shared_ptr<AudioClip>& clip() const { return settings_.clip; }
  void SetClip(std::shared_ptr<AudioClip> clip) { settings_.clip = std::move(clip); }
  float volume() const { return settings_.volume; }
  void SetVolume(float volume);
  bool loop() const { return settings_.loop; }
  void SetLoop(bool loop) { settings_.loop = loop; }
  bool mute() const { return settings_.mute; }
  void SetMute(bool mute);
  bool playOnAwake() const { return settings_.play_on_awake; }
  void SetPlayOnAwake(bool play) { settings_.play_on_awake = play; }

  // Starts the clip from its beginning (stopping the clip if it was playing).
  void Play();
  // Stops the clip and the one-shots.
  void Stop();
  void Pause();
  void UnPause();
  // Plays `clip` once at `volume_scale` times the source's volume, without touching the clip
  // (even while the source is paused).
  void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume_scale = 1.f);
  // Whether the clip is playing (not paused, not ended). One-shots do not count.
  bool isPlaying() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Voice {
    int id = -1;
    float volume_scale = 1.f;
  };

  static AudioDevice* Device();
  // The device, or nullptr (with a warning) while the source is inactive.
  AudioDevice* PlaybackDevice() const;
  float EffectiveVolume(float volume_scale) const;
  void ApplyVolume();

  Settings settings_;
  int clip_voice_ = -1;
  std::vector<Voice> one_shots_;
  bool paused_ = false;
};

}  // namespace engine
