#include "EffectChain.h"

#include <algorithm>
#include <cmath>

#include "StateVariableFilter.h"

namespace sound_synth {

namespace {

constexpr double kSilent = 0.001;
constexpr double kFilterTail = 0.05;

// An echo: repeats of the input every `delay`, each `feedback` times the one before, mixed in
// at `mix`.
class EchoLine {
 public:
  explicit EchoLine(const EchoSpec& settings)
      : spec_(settings),
        line_(std::max<size_t>(1, static_cast<size_t>(std::lround(settings.delay * kSampleRate))),
              0.0) {}

  double Process(double input) {
    double echo = line_[at_];
    line_[at_] = input + spec_.feedback * echo;
    at_ = (at_ + 1) % line_.size();
    return input + spec_.mix * echo;
  }

 private:
  EchoSpec spec_;
  std::vector<double> line_;
  size_t at_ = 0;
};

template <class Processor>
void ProcessChannel(AudioBuffer& buffer, int channel, bool circular, Processor processor) {
  size_t frames = buffer.frames();
  if (circular) {
    for (size_t i = 0; i < frames; ++i) processor(buffer.at(i, channel));
  }
  for (size_t i = 0; i < frames; ++i) buffer.at(i, channel) = processor(buffer.at(i, channel));
}

double EchoTail(const EchoSpec& echo) {
  if (echo.mix <= 0.0) return 0.0;
  if (echo.feedback <= 0.0) return echo.delay;
  double repeats = 1.0 + std::max(0.0, std::log(kSilent / echo.mix) / std::log(echo.feedback));
  return echo.delay * repeats;
}

}  // namespace

void EffectChain::Apply(AudioBuffer& buffer, const std::vector<EffectSpec>& effects,
                        bool circular) {
  for (const EffectSpec& effect : effects) {
    for (int channel = 0; channel < buffer.channels; ++channel) {
      if (const auto* filter = std::get_if<FilterSpec>(&effect)) {
        StateVariableFilter state(filter->type, filter->q);
        double cutoff = filter->cutoff;
        ProcessChannel(buffer, channel, circular,
                       [&](double input) { return state.Process(input, cutoff); });
      } else if (const auto* echo = std::get_if<EchoSpec>(&effect)) {
        EchoLine line(*echo);
        ProcessChannel(buffer, channel, circular,
                       [&](double input) { return line.Process(input); });
      }
    }
  }
}

double EffectChain::TailSeconds(const std::vector<EffectSpec>& effects) {
  double tail = 0.0;
  for (const EffectSpec& effect : effects) {
    if (const auto* echo = std::get_if<EchoSpec>(&effect)) {
      tail += EchoTail(*echo);
    } else {
      tail += kFilterTail;
    }
  }
  return tail;
}

}  // namespace sound_synth
