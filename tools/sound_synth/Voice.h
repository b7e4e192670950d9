#pragma once

#include <cstdint>
#include <vector>

#include "Recipe.h"

namespace sound_synth {

// One note of an instrument: every layer's oscillator through its pitch sweep, phase modulation,
// filter and envelope, summed.
class Voice {
 public:
  // Mono samples from the note's start until its last layer falls silent; the last few
  // milliseconds fade to zero so the tail ends without a step.
  static std::vector<double> Render(const InstrumentSpec& instrument, double frequency, double gate,
                                    uint64_t seed);

 private:
  static void AddLayer(const LayerSpec& layer, double frequency, double gate, uint64_t seed,
                       std::vector<double>& out);
};

}  // namespace sound_synth
