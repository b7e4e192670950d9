#pragma once

#include <cstddef>
#include <vector>

namespace sound_synth {

inline constexpr int kSampleRate = 44100;

// Interleaved samples, nominally within [-1, 1] once levelled.
struct AudioBuffer {
  int channels = 1;
  std::vector<double> samples;

  size_t frames() const { return samples.size() / static_cast<size_t>(channels); }
  double& at(size_t frame, int channel) { return samples[frame * channels + channel]; }
  double at(size_t frame, int channel) const { return samples[frame * channels + channel]; }
};

}  // namespace sound_synth
