/*
 * Simulates playback by bookkeeping alone. Play adds a voice to a map, Update moves its position
 * on and erases it at the end, and a voice counts as playing for as long as its entry exists.
 * Calls with an id that has ended or was never given out do nothing.
 */
#include "engine/platform/HeadlessAudioDevice.h"

#include <iterator>

#include "engine/assets/AudioClip.h"
#include "engine/base/Math.h"

namespace engine {

int HeadlessAudioDevice::Play(const AudioClip& clip, bool loop, float volume) {
  // Ids count up from 1 and are not reused, so an old id cannot reach a newer voice, and the map's
  // key order is the order of starting.
  int id = next_voice_++;
  voices_[id] = Voice{clip.length(), 0.f, Clamp01(volume), loop, false};
  started_clips_.push_back(clip.name());
  return id;
}

void HeadlessAudioDevice::Stop(int voice) {
  voices_.erase(voice);
}

void HeadlessAudioDevice::StopAll() {
  voices_.clear();
}

bool HeadlessAudioDevice::IsPlaying(int voice) const {
  return Find(voice) != nullptr;
}

void HeadlessAudioDevice::SetVolume(int voice, float volume) {
  if (Voice* v = Find(voice)) v->volume = Clamp01(volume);
}

void HeadlessAudioDevice::Pause(int voice) {
  if (Voice* v = Find(voice)) v->paused = true;
}

void HeadlessAudioDevice::Resume(int voice) {
  if (Voice* v = Find(voice)) v->paused = false;
}

void HeadlessAudioDevice::Update(float dt) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    if (!v.paused) v.position += dt;
    // A looping voice is never ended here; its position just keeps growing. A one-second clip at
    // 0.25 per update ends on the fourth.
    bool ended = !v.loop && v.position >= v.length;
    // erase returns the next entry, which keeps the loop valid while voices are removed.
    it = ended ? voices_.erase(it) : std::next(it);
  }
}

std::vector<int> HeadlessAudioDevice::playingVoices() const {
  std::vector<int> ids;
  for (const auto& [id, voice] : voices_) ids.push_back(id);
  return ids;
}

std::optional<float> HeadlessAudioDevice::VolumeOf(int voice) const {
  const Voice* v = Find(voice);
  return v ? std::optional<float>(v->volume) : std::nullopt;
}

bool HeadlessAudioDevice::IsPaused(int voice) const {
  const Voice* v = Find(voice);
  return v && v->paused;
}

HeadlessAudioDevice::Voice* HeadlessAudioDevice::Find(int voice) {
  auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}

const HeadlessAudioDevice::Voice* HeadlessAudioDevice::Find(int voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? nullptr : &it->second;
}

}  // namespace engine
