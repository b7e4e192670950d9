/*
 * Builds one note by adding its layers into a shared mono buffer as long as the longest layer
 * envelope. Each layer runs from frame 0 with its own oscillators and optional filter, whose state
 * passes from sample to sample. Sweep, modulation, filter cutoff and level are worked out anew for
 * every sample from the time t. The end fade and the instrument gain apply once, to the sum.
 */
#include "Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

#include "AudioBuffer.h"
#include "Envelope.h"
#include "Oscillator.h"
#include "StateVariableFilter.h"

namespace sound_synth {

namespace {

constexpr double kTailFade = 0.004;

// 0 at the start, 1 once `time` is reached, rising fast at first.
double EaseOut(double t, double time) {
  // Also covers a time of 0, which would divide by zero below: the sweep then sits at its target
  // from the start. Halfway through, the result is already 0.75.
  if (time <= 0.0 || t >= time) return 1.0;
  double u = 1.0 - t / time;
  return 1.0 - u * u;
}

double SweepSemitones(const SweepSpec& sweep, double t) {
  return sweep.from + (sweep.to - sweep.from) * EaseOut(t, sweep.time);
}

// Glides in log-frequency so a sweep sounds even across octaves.
double FilterCutoff(const FilterSpec& filter, double note_frequency, double t) {
  double scale = filter.follow_note ? note_frequency : 1.0;
  double u = filter.time <= 0.0 ? 1.0 : std::min(t / filter.time, 1.0);
  // From 400 to 1600 Hz the midpoint is 800 Hz, not 1000. Both cutoffs must be above zero, and
  // with follow_note they are multiples of the note's frequency.
  return scale * filter.cutoff * std::pow(filter.cutoff_end / filter.cutoff, u);
}

uint64_t LayerSeed(uint64_t seed, size_t layer) {
  return seed * 0x2545f4914f6cdd1dULL + layer;
}

}  // namespace

std::vector<double> Voice::Render(const InstrumentSpec& instrument, double frequency, double gate,
                                  uint64_t seed) {
  double length = 0.0;
  for (const LayerSpec& layer : instrument.layers) {
    length = std::max(length, Envelope(layer.envelope, gate).Length());
  }
  std::vector<double> out(static_cast<size_t>(std::ceil(length * kSampleRate)) + 1, 0.0);
  for (size_t i = 0; i < instrument.layers.size(); ++i) {
    AddLayer(instrument.layers[i], frequency, gate, LayerSeed(seed, i), out);
  }
  // The last sample is multiplied by 0, the one before it by 1/fade, and so on backwards.
  size_t fade = std::min(out.size(), static_cast<size_t>(kTailFade * kSampleRate));
  for (size_t i = 0; i < fade; ++i) {
    out[out.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
  }
  for (double& sample : out) sample *= instrument.gain;
  return out;
}

void Voice::AddLayer(const LayerSpec& layer, double frequency, double gate, uint64_t seed,
                     std::vector<double>& out) {
  Envelope envelope(layer.envelope, gate);
  size_t frames = std::min(out.size(), static_cast<size_t>(envelope.Length() * kSampleRate) + 1);
  // A fixed hz replaces the note's frequency and ratio, but detuning still applies; 1200 cents
  // double the pitch.
  double base = layer.hz.value_or(frequency * layer.ratio) * std::exp2(layer.detune_cents / 1200.0);
  Oscillator oscillator(layer.wave, seed);
  Oscillator modulator(Waveform::kSine, seed);
  std::optional<StateVariableFilter> filter;
  if (layer.filter) filter.emplace(layer.filter->type, layer.filter->q);
  for (size_t i = 0; i < frames; ++i) {
    double t = static_cast<double>(i) / kSampleRate;
    double pitch = base * std::exp2(SweepSemitones(layer.sweep, t) / 12.0);
    double phase_offset = 0.0;
    if (layer.fm) {
      double index = layer.fm->index;
      if (layer.fm->decay > 0.0) index *= std::exp(-kSixtyDb * t / layer.fm->decay);
      // The index is in radians and is divided into cycles here. The modulator follows the swept
      // pitch, so its ratio to the carrier holds throughout the sweep.
      phase_offset = index * modulator.Next(pitch * layer.fm->ratio) / (2.0 * std::numbers::pi);
    }
    double sample = oscillator.Next(pitch, phase_offset);
    if (filter) sample = filter->Process(sample, FilterCutoff(*layer.filter, base, t));
    out[i] += sample * envelope.Level(t) * layer.gain;
  }
}

}  // namespace sound_synth
