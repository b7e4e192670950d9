#pragma once

#include "AudioBuffer.h"
#include "Recipe.h"

namespace sound_synth {

struct RenderedSound {
  AudioBuffer audio;
  // How many dB the loudest peak was softened to stay under the recipe's ceiling.
  double peak_reduction_db = 0.0;
};

// Turns a recipe into samples: every note rendered and placed (panned in stereo), the recipe's
// effects, removal of any DC offset, length, fades and level.
class SoundRenderer {
 public:
  static RenderedSound Render(const Recipe& recipe);
};

}  // namespace sound_synth
