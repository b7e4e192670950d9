/*
 * Writes a 44-byte header followed by the samples in their stored order, all through a small
 * writer that appends to one byte vector. Values are split into bytes by shifting, so the output
 * is little-endian on any host.
 */
#include "WavEncoder.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace sound_synth {

namespace {

constexpr int kBytesPerSample = 2;

class LittleEndianWriter {
 public:
  explicit LittleEndianWriter(std::vector<uint8_t>& bytes) : bytes_(bytes) {}

  void Tag(std::string_view tag) { bytes_.insert(bytes_.end(), tag.begin(), tag.end()); }
  void U16(uint16_t value) {
    bytes_.push_back(static_cast<uint8_t>(value & 0xff));
    bytes_.push_back(static_cast<uint8_t>(value >> 8));
  }
  void U32(uint32_t value) {
    U16(static_cast<uint16_t>(value & 0xffff));
    U16(static_cast<uint16_t>(value >> 16));
  }

 private:
  std::vector<uint8_t>& bytes_;
};

int16_t Quantise(double sample) {
  // Clamping keeps the cast within 16 bits. The scale is symmetric: 1.0 becomes 32767 and -1.0
  // becomes -32767, so -32768 is never produced.
  double scaled = std::round(std::clamp(sample, -1.0, 1.0) * 32767.0);
  return static_cast<int16_t>(scaled);
}

}  // namespace

std::vector<uint8_t> WavEncoder::Encode(const AudioBuffer& buffer) {
  uint32_t data_size = static_cast<uint32_t>(buffer.samples.size() * kBytesPerSample);
  uint16_t block_align = static_cast<uint16_t>(buffer.channels * kBytesPerSample);
  std::vector<uint8_t> bytes;
  bytes.reserve(44 + data_size);
  LittleEndianWriter out(bytes);
  out.Tag("RIFF");
  // The RIFF size leaves out its own tag and size field: 44 header bytes minus 8 is 36.
  out.U32(36 + data_size);
  out.Tag("WAVE");
  out.Tag("fmt ");
  out.U32(16);
  out.U16(1);  // PCM
  out.U16(static_cast<uint16_t>(buffer.channels));
  out.U32(kSampleRate);
  out.U32(kSampleRate * block_align);
  out.U16(block_align);
  out.U16(8 * kBytesPerSample);
  out.Tag("data");
  out.U32(data_size);
  for (double sample : buffer.samples) out.U16(static_cast<uint16_t>(Quantise(sample)));
  return bytes;
}

}  // namespace sound_synth
