#pragma once

#include "Recipe.h"

namespace sound_synth {

// ln(1000): an exponential with this rate per unit time falls by 60 dB in that time.
inline constexpr double kSixtyDb = 6.907755278982137;

// Attack-decay-sustain-release levels of one note held for `gate` seconds. Attack rises
// linearly; decay and release fall exponentially, reaching -60 dB after their times.
class Envelope {
 public:
  Envelope(const EnvelopeSpec& settings, double gate);

  double Level(double time) const;
  // Seconds after which the level stays below -60 dB.
  double Length() const;

 private:
  double HeldLevel(double time) const;

  EnvelopeSpec spec_;
  double gate_;
};

}  // namespace sound_synth
