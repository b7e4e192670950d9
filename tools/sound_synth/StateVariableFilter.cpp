/*
 * Filters one sample per call, carrying two state values from call to call, so each signal needs
 * its own instance and its samples in order.
 */
#include "StateVariableFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "AudioBuffer.h"

namespace sound_synth {

StateVariableFilter::StateVariableFilter(FilterType type, double q)
    : type_(type), damping_(1.0 / q) {}

double StateVariableFilter::Process(double input, double cutoff_hz) {
  // The unclamped request is remembered, so a constant cutoff costs one tan() even when out of
  // range. The initial -1 makes the first call compute the coefficients.
  if (cutoff_hz != cutoff_hz_) SetCutoff(cutoff_hz);
  double v3 = input - state2_;
  double v1 = a1_ * state1_ + a2_ * v3;
  double v2 = state2_ + a2_ * state1_ + a3_ * v3;
  state1_ = 2.0 * v1 - state1_;
  state2_ = 2.0 * v2 - state2_;
  switch (type_) {
    case FilterType::kLowpass:
      return v2;
    case FilterType::kBandpass:
      return v1;
    case FilterType::kHighpass:
      return input - damping_ * v1 - v2;
  }
  return v2;
}

void StateVariableFilter::SetCutoff(double cutoff_hz) {
  cutoff_hz_ = cutoff_hz;
  // tan() grows without bound towards half the sample rate, so the cutoff stops short of it.
  double limited = std::clamp(cutoff_hz, 10.0, 0.45 * kSampleRate);
  g_ = std::tan(std::numbers::pi * limited / kSampleRate);
  a1_ = 1.0 / (1.0 + g_ * (g_ + damping_));
  a2_ = g_ * a1_;
  a3_ = g_ * a2_;
}

}  // namespace sound_synth
