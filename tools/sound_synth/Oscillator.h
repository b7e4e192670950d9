#pragma once

#include <cstdint>

#include "Recipe.h"
#include "engine/base/Random.h"

namespace sound_synth {

// One waveform at a frequency that may change every sample. Square and saw edges are smoothed
// with polynomial band-limited steps so high notes do not alias into harsh tones; noise comes
// from a seeded generator so a sound renders the same every time.
class Oscillator {
 public:
  Oscillator(Waveform wave, uint64_t seed);

  // The next sample at `frequency` Hz; `phase_offset` (in cycles) shifts the read position, for
  // phase modulation.
  double Next(double frequency, double phase_offset = 0.0);

 private:
  double Shape(double phase, double increment);

  Waveform wave_;
  double phase_ = 0.0;
  engine::Random random_;
};

}  // namespace sound_synth
