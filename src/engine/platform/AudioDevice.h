#pragma once

namespace engine {

class AudioClip;

// Plays clips on voices. A voice id stays valid until the clip ends or is stopped.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // Returns a voice id, or -1 when the clip cannot play.
  virtual int Play(const AudioClip& clip, bool loop, float volume) = 0;
  virtual void Stop(int voice) = 0;
  virtual void StopAll() = 0;
  virtual bool IsPlaying(int voice) const = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  virtual void Pause(int voice) = 0;
  virtual void Resume(int voice) = 0;
  // Called once per frame with the frame's unscaled delta.
  virtual void Update(float dt) = 0;
};

}  // namespace engine
