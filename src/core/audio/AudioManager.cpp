/*
 * Plays the looping track and the effects through audio sources that all sit on one root object,
 * made by InitAudio; until then PlayEffect returns nullptr. Switching music or sound off mutes the
 * sources instead of stopping them, so a track or looping effect is heard again once it is
 * switched back on. Effect clips are cached by name after the first successful load.
 */
#include "core/audio/AudioManager.h"

#include "core/audio/SoundConst.h"
#include "core/runtime/LogUtil.h"
#include "core/save/PrefsUtil.h"
#include "engine/Engine.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/AudioSource.h"
#include "engine/assets/Resources.h"
#include "engine/scene/Scene.h"

namespace {

std::shared_ptr<engine::AudioClip> LoadClip(const std::string& name) {
  return engine::Engine::Current().resources().LoadAudioClip(std::string(SoundConst::LoadPath) +
                                                             name);
}

engine::AudioSource::Settings SilentSource() {
  engine::AudioSource::Settings settings;
  settings.play_on_awake = false;
  return settings;
}

}  // namespace

void AudioManager::InitAudio() {
  if (Root) return;
  Root = engine::Engine::Current().scene().CreateObject("AudioRoot");
  mMusicOn = PrefsUtil::GetBool(SoundConst::MusicOnKey, true);
  mSoundOn = PrefsUtil::GetBool(SoundConst::SoundOnKey, true);
  auto clip = LoadClip(SoundConst::BGM);
  // Root is already set here, so effects still work without the track, but a second InitAudio
  // returns at once and does not try the clip again.
  if (!clip) {
    LogUtil::Error("背景音乐文件路径配置错误");
    return;
  }
  auto* source = Root->AddComponent<engine::AudioSource>(SilentSource());
  source->SetClip(clip);
  source->SetLoop(true);
  source->SetMute(!mMusicOn);
  source->Play();
  mBgmAs = source;
}

engine::AudioSource* AudioManager::PlayEffect(const std::string& name, bool loop, float volume) {
  if (!Root) return nullptr;
  auto cached = loadedAudioclipDic.find(name);
  if (cached == loadedAudioclipDic.end()) {
    auto clip = LoadClip(name);
    if (!clip) {
      LogUtil::Error("配置的音频文件路径错误:" + name);
      return nullptr;
    }
    cached = loadedAudioclipDic.emplace(name, std::move(clip)).first;
  }
  engine::AudioSource* source = ChooseSource(name);
  source->SetClip(cached->second);
  source->SetLoop(loop);
  source->SetMute(!mSoundOn);
  source->SetVolume(volume);
  source->Play();
  return source;
}

// Entry i of allPlayerType names the effect that source i last took on, so both vectors must grow
// together. Idle sources with the same name win over other idle ones: with combo1 playing and bomb
// and button idle, button reuses its own source, while fail takes over and relabels bomb's. With
// none idle, a source is added.
engine::AudioSource* AudioManager::ChooseSource(const std::string& name) {
  int first_idle = -1;
  for (size_t i = 0; i < allPlayer.size(); ++i) {
    engine::AudioSource* source = allPlayer[i].Get();
    if (!source || source->isPlaying()) continue;
    if (allPlayerType[i] == name) return source;
    if (first_idle < 0) first_idle = static_cast<int>(i);
  }
  if (first_idle >= 0) {
    allPlayerType[first_idle] = name;
    return allPlayer[first_idle].Get();
  }
  auto* source = Root->AddComponent<engine::AudioSource>(SilentSource());
  allPlayer.emplace_back(source);
  allPlayerType.push_back(name);
  return source;
}

void AudioManager::SetMusic(bool on) {
  if (auto* bgm = mBgmAs.Get()) bgm->SetMute(!on);
  WriteMusicOn(on);
}

void AudioManager::SetSound(bool on) {
  WriteSoundOn(on);
  for (auto& weak : allPlayer)
    if (auto* source = weak.Get()) source->SetMute(!on);
}

void AudioManager::WriteMusicOn(bool on) {
  // An unchanged switch is not written to storage again.
  if (mMusicOn == on) return;
  mMusicOn = on;
  PrefsUtil::SetBool(SoundConst::MusicOnKey, on);
}

void AudioManager::WriteSoundOn(bool on) {
  if (mSoundOn == on) return;
  mSoundOn = on;
  PrefsUtil::SetBool(SoundConst::SoundOnKey, on);
}
