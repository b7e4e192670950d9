/*
 * Maps a source's settings and calls onto voices of the audio device, which it refers to by
 * integer ids. One id belongs to the clip and a list holds the one-shots, each with its own volume
 * scale. Starting a sound goes through PlaybackDevice, which refuses while the source is inactive;
 * the other operations use Device and do nothing when no engine is current.
 */
#include "engine/assets/AudioSource.h"

#include "engine/Engine.h"
#include "engine/assets/AudioClip.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/platform/AudioDevice.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"

namespace engine {

AudioSource::AudioSource() : AudioSource(Settings{}) {}

AudioSource::AudioSource(Settings settings) : settings_(std::move(settings)) {
  settings_.volume = Clamp01(settings_.volume);
}

void AudioSource::SetVolume(float volume) {
  settings_.volume = Clamp01(volume);
  ApplyVolume();
}

void AudioSource::SetMute(bool mute) {
  settings_.mute = mute;
  ApplyVolume();
}

// UnPause comes first because a paused_ left set would make isPlaying false for the new voice; it
// also resumes paused one-shots. The old voice is stopped before its id is overwritten.
void AudioSource::Play() {
  if (!settings_.clip) return;
  AudioDevice* device = PlaybackDevice();
  if (!device) return;
  UnPause();
  device->Stop(clip_voice_);
  clip_voice_ = device->Play(*settings_.clip, settings_.loop, EffectiveVolume(1.f));
}

// Uses Device, not PlaybackDevice, so that OnDisable can stop sounds whatever the active state.
void AudioSource::Stop() {
  AudioDevice* device = Device();
  if (!device) return;
  device->Stop(clip_voice_);
  for (const Voice& v : one_shots_) device->Stop(v.id);
  clip_voice_ = -1;
  one_shots_.clear();
  paused_ = false;
}

void AudioSource::Pause() {
  AudioDevice* device = Device();
  if (!device || paused_) return;
  paused_ = true;
  device->Pause(clip_voice_);
  for (const Voice& v : one_shots_) device->Pause(v.id);
}

void AudioSource::UnPause() {
  AudioDevice* device = Device();
  if (!device || !paused_) return;
  paused_ = false;
  device->Resume(clip_voice_);
  for (const Voice& v : one_shots_) device->Resume(v.id);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volume_scale) {
  if (!clip) return;
  AudioDevice* device = PlaybackDevice();
  if (!device) return;
  // Dropping ended voices here keeps the list from growing with each one-shot.
  std::erase_if(one_shots_, [&](const Voice& v) { return !device->IsPlaying(v.id); });
  volume_scale = Clamp01(volume_scale);
  int id = device->Play(*clip, false, EffectiveVolume(volume_scale));
  // A negative id means that no voice was started, so there is nothing to track.
  if (id >= 0) one_shots_.push_back({id, volume_scale});
}

bool AudioSource::isPlaying() const {
  AudioDevice* device = Device();
  return device && !paused_ && device->IsPlaying(clip_voice_);
}

void AudioSource::OnEnable() {
  if (settings_.play_on_awake) Play();
}

void AudioSource::OnDisable() {
  Stop();
}

AudioDevice* AudioSource::Device() {
  return Engine::HasCurrent() ? &Engine::Current().platform().audio() : nullptr;
}

AudioDevice* AudioSource::PlaybackDevice() const {
  if (isActiveAndEnabled()) return Device();
  Log::Warning("audio source on {}: cannot play while inactive", gameObject().Path());
  return nullptr;
}

float AudioSource::EffectiveVolume(float volume_scale) const {
  return settings_.mute ? 0.f : settings_.volume * volume_scale;
}

void AudioSource::ApplyVolume() {
  AudioDevice* device = Device();
  if (!device) return;
  device->SetVolume(clip_voice_, EffectiveVolume(1.f));
  for (const Voice& v : one_shots_) device->SetVolume(v.id, EffectiveVolume(v.volume_scale));
}

}  // namespace engine
