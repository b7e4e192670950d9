#pragma once

#include <cstdint>
#include <vector>

#include "AudioBuffer.h"

namespace sound_synth {

// A RIFF WAVE file with 16-bit PCM samples at kSampleRate.
class WavEncoder {
 public:
  static std::vector<uint8_t> Encode(const AudioBuffer& buffer);
};

}  // namespace sound_synth
