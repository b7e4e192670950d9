#pragma once

#include "AudioBuffer.h"
#include "Recipe.h"

namespace sound_synth {

// Sets a sound's loudness and keeps its peaks under a ceiling. Loudness is the RMS of the
// loudest 400 ms window (about the span over which the ear sums loudness), or of the whole sound
// when it is shorter, so a long quiet tail does not make a sound's body louder.
class Leveler {
 public:
  // Returns by how many dB the loudest peak was softened to stay under the ceiling (0 when no
  // sample came near it).
  static double Apply(AudioBuffer& buffer, const LevelSpec& level);
  // Linear RMS of the loudest window on any channel.
  static double LoudestWindowRms(const AudioBuffer& buffer);
  static double Peak(const AudioBuffer& buffer);
};

}  // namespace sound_synth
