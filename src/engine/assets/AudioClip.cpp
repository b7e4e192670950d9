#include "engine/assets/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "engine/base/Log.h"

namespace engine {

namespace {

using Bytes = std::vector<uint8_t>;

std::optional<Bytes> ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool StartsWith(const Bytes& bytes, size_t offset, const char* text) {
  size_t n = std::strlen(text);
  return bytes.size() >= offset + n && std::memcmp(bytes.data() + offset, text, n) == 0;
}

uint64_t ReadLittleEndian(const Bytes& bytes, size_t offset, int count) {
  uint64_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | bytes[offset + i];
  return value;
}

std::optional<float> WavLength(const Bytes& bytes) {
  SDL_AudioSpec wav;
  Uint8* samples = nullptr;
  Uint32 size = 0;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!SDL_LoadWAV_RW(rw, 1, &wav, &samples, &size)) return std::nullopt;
  SDL_FreeWAV(samples);
  int frame_bytes = SDL_AUDIO_BITSIZE(wav.format) / 8 * wav.channels;
  if (frame_bytes <= 0 || wav.freq <= 0) return std::nullopt;
  return static_cast<float>(static_cast<double>(size / frame_bytes) / wav.freq);
}

// An Ogg Vorbis stream lasts as many samples as the granule position of its last page; the
// sample rate is in the identification header that opens the first page.
std::optional<float> OggVorbisLength(const Bytes& bytes) {
  constexpr size_t kPageHeader = 27;
  std::optional<uint32_t> serial;
  uint32_t sample_rate = 0;
  int64_t last_granule = -1;
  size_t offset = 0;
  while (offset + kPageHeader <= bytes.size() && StartsWith(bytes, offset, "OggS")) {
    size_t segments = bytes[offset + 26];
    size_t body = offset + kPageHeader + segments;
    if (body > bytes.size()) return std::nullopt;
    size_t body_size = 0;
    for (size_t i = 0; i < segments; ++i) body_size += bytes[offset + kPageHeader + i];
    if (body + body_size > bytes.size()) return std::nullopt;
    auto page_serial = static_cast<uint32_t>(ReadLittleEndian(bytes, offset + 14, 4));
    if (!serial) {
      if (body_size < 16 || bytes[body] != 1 || !StartsWith(bytes, body + 1, "vorbis"))
        return std::nullopt;
      serial = page_serial;
      sample_rate = static_cast<uint32_t>(ReadLittleEndian(bytes, body + 12, 4));
    } else if (page_serial == *serial) {
      auto granule = static_cast<int64_t>(ReadLittleEndian(bytes, offset + 6, 8));
      if (granule >= 0) last_granule = granule;
    }
    offset = body + body_size;
  }
  if (!serial || sample_rate == 0 || last_granule < 0) return std::nullopt;
  return static_cast<float>(static_cast<double>(last_granule) / sample_rate);
}

std::optional<float> ClipLength(const Bytes& bytes) {
  if (StartsWith(bytes, 0, "RIFF")) return WavLength(bytes);
  if (StartsWith(bytes, 0, "OggS")) return OggVorbisLength(bytes);
  return std::nullopt;
}

bool MixerIsOpen() {
  return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file) {
  std::optional<Bytes> bytes = ReadFile(file);
  if (!bytes) {
    Log::Warning("audio clip: cannot read {}", file.string());
    return nullptr;
  }
  std::optional<float> length = ClipLength(*bytes);
  if (!length) {
    Log::Warning("audio clip: {} is not a readable WAV or Ogg Vorbis file", file.string());
    return nullptr;
  }
  std::shared_ptr<AudioClip> clip(new AudioClip(file, *length));
  if (MixerIsOpen() && !clip->Decode()) return nullptr;
  return clip;
}

AudioClip::AudioClip(std::filesystem::path file, float length)
    : file_(std::move(file)), name_(file_.stem().string()), length_(length) {}

AudioClip::~AudioClip() {
  if (chunk_) Mix_FreeChunk(chunk_);
}

Mix_Chunk* AudioClip::chunk() const {
  if (!chunk_ && !decode_failed_ && MixerIsOpen()) Decode();
  return chunk_;
}

bool AudioClip::Decode() const {
  chunk_ = Mix_LoadWAV_RW(SDL_RWFromFile(file_.string().c_str(), "rb"), 1);
  if (!chunk_) {
    decode_failed_ = true;
    Log::Warning("audio clip: cannot decode {}: {}", file_.string(), Mix_GetError());
  }
  return chunk_ != nullptr;
}

}  // namespace engine
