#include "Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "AudioBuffer.h"

namespace sound_synth {

namespace {

// The correction that turns a hard step at phase 0 into a smooth one spread over one sample on
// each side.
double PolyBlep(double phase, double increment) {
  if (phase < increment) {
    double t = phase / increment;
    return t + t - t * t - 1.0;
  }
  if (phase > 1.0 - increment) {
    double t = (phase - 1.0) / increment;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double Wrap(double phase) {
  return phase - std::floor(phase);
}

// Tones this high would fold back as audible aliases, so they are left out.
constexpr double kHighestTone = 0.45 * kSampleRate;

}  // namespace

Oscillator::Oscillator(Waveform wave, uint64_t seed) : wave_(wave), random_(seed) {}

double Oscillator::Next(double frequency, double phase_offset) {
  double increment = std::min(frequency / kSampleRate, 0.5);
  bool audible = wave_ == Waveform::kNoise || frequency < kHighestTone;
  double value = audible ? Shape(Wrap(phase_ + phase_offset), increment) : 0.0;
  phase_ = Wrap(phase_ + increment);
  return value;
}

double Oscillator::Shape(double phase, double increment) {
  switch (wave_) {
    case Waveform::kSine:
      return std::sin(2.0 * std::numbers::pi * phase);
    case Waveform::kTriangle:
      return 1.0 - 4.0 * std::abs(phase - 0.5);
    case Waveform::kSquare: {
      double value = phase < 0.5 ? 1.0 : -1.0;
      return value + PolyBlep(phase, increment) - PolyBlep(Wrap(phase + 0.5), increment);
    }
    case Waveform::kSaw:
      return 2.0 * phase - 1.0 - PolyBlep(phase, increment);
    case Waveform::kNoise:
      return random_.Range(-1.0f, 1.0f);
  }
  return 0.0;
}

}  // namespace sound_synth
