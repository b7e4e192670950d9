/*
 * Scales a buffer so that its loudest window reaches the target level, then bends the peaks under
 * the ceiling. One gain serves all channels, which keeps their balance, and limiting comes after
 * it, so the final loudness can end slightly below the target.
 */
#include "Leveler.h"

#include <algorithm>
#include <cmath>

namespace sound_synth {

namespace {

constexpr double kWindowSeconds = 0.4;
// Samples below ceiling - 3 dB pass unchanged; above it they bend smoothly towards the ceiling.
constexpr double kKneeFraction = 0.7079457843841379;

double FromDb(double db) {
  return std::pow(10.0, db / 20.0);
}
double ToDb(double linear) {
  return 20.0 * std::log10(std::max(linear, 1e-12));
}

// tanh has slope 1 at the knee, so the curve joins the straight part without a corner, and it does
// not exceed 1, so the result does not pass the ceiling.
double SoftLimit(double sample, double knee, double ceiling) {
  double magnitude = std::abs(sample);
  if (magnitude <= knee) return sample;
  double room = ceiling - knee;
  double limited = knee + room * std::tanh((magnitude - knee) / room);
  return std::copysign(limited, sample);
}

}  // namespace

double Leveler::Apply(AudioBuffer& buffer, const LevelSpec& level) {
  double rms = LoudestWindowRms(buffer);
  // No gain can bring silence to the target, so the buffer stays as it is.
  if (rms <= 0.0) return 0.0;
  double gain = FromDb(level.loudness_db) / rms;
  double ceiling = FromDb(level.peak_db);
  double knee = ceiling * kKneeFraction;
  // Measured before the loop overwrites the samples.
  double loudest = Peak(buffer) * gain;
  for (double& sample : buffer.samples) sample = SoftLimit(sample * gain, knee, ceiling);
  if (loudest <= knee) return 0.0;
  return ToDb(loudest) - ToDb(SoftLimit(loudest, knee, ceiling));
}

double Leveler::LoudestWindowRms(const AudioBuffer& buffer) {
  size_t frames = buffer.frames();
  size_t window = std::min(frames, static_cast<size_t>(kWindowSeconds * kSampleRate));
  if (window == 0) return 0.0;
  double loudest = 0.0;
  for (int channel = 0; channel < buffer.channels; ++channel) {
    double sum = 0.0;
    for (size_t i = 0; i < frames; ++i) {
      double sample = buffer.at(i, channel);
      sum += sample * sample;
      // Dropping the sample that left the window avoids summing the whole window again for each
      // frame.
      if (i >= window) {
        double leaving = buffer.at(i - window, channel);
        sum -= leaving * leaving;
      }
      loudest = std::max(loudest, sum);
    }
  }
  return std::sqrt(std::max(loudest, 0.0) / static_cast<double>(window));
}

double Leveler::Peak(const AudioBuffer& buffer) {
  double peak = 0.0;
  for (double sample : buffer.samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

}  // namespace sound_synth
