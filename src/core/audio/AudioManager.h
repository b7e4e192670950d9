#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/controller/LazySingleton.h"
#include "engine/scene/Weak.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

// One looping background track and any number of short effects played by name. Idle effect
// sources are reused; the music and effect switches are remembered.
class AudioManager : public LazySingleton<AudioManager> {
 public:
  void InitAudio();
  // Plays an effect; the source used, or nullptr when the clip is missing.
  engine::AudioSource* PlayEffect(const std::string& name, bool loop, float volume);
  void SetMusic(bool on);
  void SetSound(bool on);

  bool MusicOn() const { return mMusicOn; }
  bool SoundOn() const { return mSoundOn; }
  engine::AudioSource* BackgroundMusic() const { return mBgmAs.Get(); }
  size_t EffectSourceCount() const { return allPlayer.size(); }

 private:
  void WriteMusicOn(bool on);
  void WriteSoundOn(bool on);
  engine::AudioSource* ChooseSource(const std::string& name);

  engine::Weak<engine::GameObject> Root;
  engine::Weak<engine::AudioSource> mBgmAs;
  bool mMusicOn = true;
  bool mSoundOn = true;
  std::map<std::string, std::shared_ptr<engine::AudioClip>> loadedAudioclipDic;
  std::vector<engine::Weak<engine::AudioSource>> allPlayer;
  std::vector<std::string> allPlayerType;
};
