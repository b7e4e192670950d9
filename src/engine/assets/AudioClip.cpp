/*
 * Works out a sound's length by parsing its container, then leaves decoding to SDL_mixer. Load
 * calls ReadClipLength, which picks the WAV or Ogg parser by the file's opening bytes, and builds
 * a clip only when a length came out. With the mixer open, Load decodes at once; otherwise the
 * first chunk() call after it opens does. The clip keeps the decoded chunk, or a flag after a
 * failure, so that later chunk() calls neither decode nor warn again.
 */
#include "engine/assets/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <optional>
#include <string_view>

#include "engine/assets/ReadFile.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// Goes from the highest byte down to the lowest: bytes 44 AC give 0xAC44, which is 44100. The
// uint8_t cast keeps bytes from 0x80 up from sign-extending. Callers must have checked the range.
uint64_t ReadLittleEndian(std::string_view bytes, size_t offset, int count) {
  uint64_t value = 0;
  for (int i = count - 1; i >= 0; --i)
    value = value << 8 | static_cast<uint8_t>(bytes[offset + static_cast<size_t>(i)]);
  return value;
}

// substr throws for an offset past the end; the size test turns input that is too short into a
// plain mismatch.
bool HasTagAt(std::string_view bytes, size_t offset, std::string_view tag) {
  return bytes.size() >= offset + tag.size() && bytes.substr(offset, tag.size()) == tag;
}

// Reads exactly `count` bytes, or nothing.
std::optional<std::string> ReadBytes(std::ifstream& in, size_t count) {
  std::string bytes(count, '\0');
  if (!in.read(bytes.data(), static_cast<std::streamsize>(count))) return std::nullopt;
  return bytes;
}

struct WavFormat {
  uint32_t tag = 0;
  uint32_t sample_rate = 0;
  uint32_t block_align = 0;
};

// Encodings whose every sample frame takes the format's block alignment in bytes: PCM, IEEE
// float, A-law, mu-law and the extensible form that wraps them.
bool HasFixedFrameSize(uint32_t tag) {
  return tag == 1 || tag == 3 || tag == 6 || tag == 7 || tag == 0xFFFE;
}

// Consumes 16 bytes even when the chunk is longer; WavLength seeks to the next chunk by the stated
// size, which skips the rest.
std::optional<WavFormat> ReadWavFormat(std::ifstream& in, uint64_t size) {
  if (size < 16) return std::nullopt;
  std::optional<std::string> body = ReadBytes(in, 16);
  if (!body) return std::nullopt;
  WavFormat format;
  format.tag = static_cast<uint32_t>(ReadLittleEndian(*body, 0, 2));
  format.sample_rate = static_cast<uint32_t>(ReadLittleEndian(*body, 4, 4));
  format.block_align = static_cast<uint32_t>(ReadLittleEndian(*body, 12, 2));
  return format;
}

// A WAV file lasts as many frames as its data chunk holds (what of it the file really holds,
// when it was cut short); only the chunk headers are read, never the samples.
std::optional<float> WavLength(std::ifstream& in, uint64_t file_size) {
  constexpr uint64_t kRiffHeader = 12, kChunkHeader = 8;
  std::optional<WavFormat> format;
  std::optional<uint64_t> data_size;
  uint64_t offset = kRiffHeader;
  while (offset + kChunkHeader <= file_size && !(format && data_size)) {
    in.seekg(static_cast<std::streamoff>(offset));
    std::optional<std::string> header = ReadBytes(in, kChunkHeader);
    if (!header) return std::nullopt;
    uint64_t size = ReadLittleEndian(*header, 4, 4);
    uint64_t body = offset + kChunkHeader;
    if (HasTagAt(*header, 0, "fmt ")) {
      format = ReadWavFormat(in, size);
      if (!format) return std::nullopt;
    } else if (HasTagAt(*header, 0, "data")) {
      // The loop condition keeps body within file_size, so the subtraction cannot wrap.
      data_size = std::min(size, file_size - body);
    }
    // Chunks are padded to an even length: a 5-byte chunk is followed by a pad byte that its size
    // leaves out.
    offset = body + size + (size & 1);
  }
  if (!format || !data_size || !HasFixedFrameSize(format->tag) || format->block_align == 0 ||
      format->sample_rate == 0)
    return std::nullopt;
  // 176400 data bytes at 4 bytes a frame make 44100 frames, one second at 44100 Hz. A partial last
  // frame is dropped.
  uint64_t frames = *data_size / format->block_align;
  return static_cast<float>(static_cast<double>(frames) / format->sample_rate);
}

// An Ogg Vorbis stream lasts as many samples as the granule position of its last page; the
// sample rate is in the identification header that opens the first page.
std::optional<float> OggVorbisLength(std::string_view bytes) {
  constexpr size_t kPageHeader = 27;
  std::optional<uint32_t> serial;
  uint32_t sample_rate = 0;
  int64_t last_granule = -1;
  size_t offset = 0;
  while (offset + kPageHeader <= bytes.size() && HasTagAt(bytes, offset, "OggS")) {
    // Byte 26 counts the segment table's entries, and the body size is their sum: entries 255 and
    // 45 mean 300 bytes.
    size_t segments = static_cast<uint8_t>(bytes[offset + 26]);
    size_t body = offset + kPageHeader + segments;
    if (body > bytes.size()) return std::nullopt;
    size_t body_size = 0;
    for (size_t i = 0; i < segments; ++i)
      body_size += static_cast<uint8_t>(bytes[offset + kPageHeader + i]);
    if (body + body_size > bytes.size()) return std::nullopt;
    auto page_serial = static_cast<uint32_t>(ReadLittleEndian(bytes, offset + 14, 4));
    // The first page has to carry the identification header, whose sample rate ends at byte 15,
    // hence the minimum of 16. Its serial number selects the stream; pages with another serial are
    // stepped over.
    if (!serial) {
      if (body_size < 16 || bytes[body] != 1 || !HasTagAt(bytes, body + 1, "vorbis"))
        return std::nullopt;
      serial = page_serial;
      sample_rate = static_cast<uint32_t>(ReadLittleEndian(bytes, body + 12, 4));
    } else if (page_serial == *serial) {
      auto granule = static_cast<int64_t>(ReadLittleEndian(bytes, offset + 6, 8));
      // A granule position of -1 marks a page on which no packet ends, so the last real position
      // is kept.
      if (granule >= 0) last_granule = granule;
    }
    offset = body + body_size;
  }
  if (!serial || sample_rate == 0 || last_granule < 0) return std::nullopt;
  return static_cast<float>(static_cast<double>(last_granule) / sample_rate);
}

struct ClipLength {
  bool readable = false;
  std::optional<float> seconds;
};

ClipLength ReadClipLength(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return {};
  auto file_size = static_cast<uint64_t>(in.tellg());
  in.seekg(0);
  std::optional<std::string> magic = ReadBytes(in, std::min<uint64_t>(file_size, 12));
  if (!magic) return {};
  if (HasTagAt(*magic, 0, "RIFF") && HasTagAt(*magic, 8, "WAVE"))
    return {true, WavLength(in, file_size)};
  if (HasTagAt(*magic, 0, "OggS")) {
    // Compressed and small: the whole stream in one read.
    std::optional<std::string> bytes = ReadFile(file);
    return {bytes.has_value(), bytes ? OggVorbisLength(*bytes) : std::nullopt};
  }
  return {true, std::nullopt};
}

bool MixerIsOpen() {
  return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::filesystem::path& file) {
  ClipLength length = ReadClipLength(file);
  if (!length.readable) {
    Log::Warning("audio clip: cannot read {}", file.string());
    return nullptr;
  }
  if (!length.seconds) {
    Log::Warning("audio clip: {} is not a readable WAV or Ogg Vorbis file", file.string());
    return nullptr;
  }
  std::shared_ptr<AudioClip> clip(new AudioClip(file, *length.seconds));
  if (MixerIsOpen() && !clip->Decode()) return nullptr;
  return clip;
}
// file_ is declared before name_, so it is already set when name_ takes its stem. Swapping the
// declarations would read an unconstructed path.
AudioClip::AudioClip(std::filesystem::path file, float length)
    : file_(std::move(file)), name_(file_.stem().string()), length_(length) {}

AudioClip::~AudioClip() {
  if (chunk_) Mix_FreeChunk(chunk_);
}

Mix_Chunk* AudioClip::chunk() const {
  if (!chunk_ && !decode_failed_ && MixerIsOpen()) Decode();
  return chunk_;
}

// Needs an open mixer, whose output format the samples are converted to, and a null chunk_,
// because the pointer is overwritten without being freed. The final 1 makes SDL_mixer close the
// stream, even on failure.
bool AudioClip::Decode() const {
  chunk_ = Mix_LoadWAV_RW(SDL_RWFromFile(file_.string().c_str(), "rb"), 1);
  if (!chunk_) {
    decode_failed_ = true;
    Log::Warning("audio clip: cannot decode {}: {}", file_.string(), Mix_GetError());
  }
  return chunk_ != nullptr;
}

}  // namespace engine
