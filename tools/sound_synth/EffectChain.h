#pragma once

#include <vector>

#include "AudioBuffer.h"
#include "Recipe.h"

namespace sound_synth {

// Filters and echoes applied to a whole sound, channel by channel, in order. For a loop the
// buffer is treated as circular: each effect runs over it twice and keeps the second pass, so
// what rings past the end continues at the start.
class EffectChain {
 public:
  static void Apply(AudioBuffer& buffer, const std::vector<EffectSpec>& effects, bool circular);
  // Seconds the effects ring on after the input ends.
  static double TailSeconds(const std::vector<EffectSpec>& effects);
};

}  // namespace sound_synth
