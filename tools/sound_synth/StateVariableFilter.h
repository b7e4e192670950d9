#pragma once

#include "Recipe.h"

namespace sound_synth {

// A two-pole state-variable filter (trapezoidal integration) whose cutoff may change every
// sample without clicks.
class StateVariableFilter {
 public:
  StateVariableFilter(FilterType type, double q);

  double Process(double input, double cutoff_hz);

 private:
  void SetCutoff(double cutoff_hz);

  FilterType type_;
  double damping_;
  double cutoff_hz_ = -1.0;
  double g_ = 0.0;
  double a1_ = 0.0;
  double a2_ = 0.0;
  double a3_ = 0.0;
  double state1_ = 0.0;
  double state2_ = 0.0;
};

}  // namespace sound_synth
