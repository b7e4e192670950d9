/*
 * Computes a note's level over time: an attack-decay curve while it is held, then a release that
 * falls from whatever level that curve had at the gate.
 */
#include "Envelope.h"

#include <algorithm>
#include <cmath>

namespace sound_synth {

Envelope::Envelope(const EnvelopeSpec& settings, double gate) : spec_(settings), gate_(gate) {}

double Envelope::Level(double time) const {
  if (time < 0.0) return 0.0;
  if (time < gate_) return HeldLevel(time);
  return HeldLevel(gate_) * std::exp(-kSixtyDb * (time - gate_) / spec_.release);
}

double Envelope::Length() const {
  double released = gate_ + spec_.release;
  if (spec_.sustain > 0.0) return released;
  return std::min(released, spec_.attack + spec_.decay);
}

double Envelope::HeldLevel(double time) const {
  // An attack of 0 skips this branch for times from 0 up, so nothing is divided by zero.
  if (time < spec_.attack) return time / spec_.attack;
  double falling = std::exp(-kSixtyDb * (time - spec_.attack) / spec_.decay);
  return spec_.sustain + (1.0 - spec_.sustain) * falling;
}

}  // namespace sound_synth
