#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

// A sound read from a WAV or Ogg Vorbis file. Its length is known without an audio device; the
// samples are decoded for the mixer only once the mixer is open (at load, or at first use when
// the clip was loaded before).
class AudioClip {
 public:
  // nullptr (after a logged warning) when the file is missing or not a readable WAV or Ogg Vorbis.
  static std::shared_ptr<AudioClip> Load(const std::filesystem::path& file);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // The file name without its extension.
  const std::string& name() const { return name_; }
  // Seconds.
  float length() const { return length_; }
  // The mixer's decoded samples; nullptr while the mixer is closed or when decoding failed.
  Mix_Chunk* chunk() const;

 private:
  AudioClip(std::filesystem::path file, float length);
  bool Decode() const;

  std::filesystem::path file_;
  std::string name_;
  float length_;
  mutable Mix_Chunk* chunk_ = nullptr;
  mutable bool decode_failed_ = false;
};

}  // namespace engine
