#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The data a recipe describes, checked and with every default filled in.
namespace sound_synth {

enum class Waveform { kSine, kTriangle, kSquare, kSaw, kNoise };
enum class FilterType { kLowpass, kHighpass, kBandpass };

// Times in seconds. `decay` and `release` are the times to fall by 60 dB (towards `sustain`, and
// towards silence after the note ends).
struct EnvelopeSpec {
  double attack = 0.002;
  double decay = 0.5;
  double sustain = 0.0;
  double release = 0.05;
};

// A pitch offset in semitones gliding from `from` to `to` over `time` seconds, fast at first.
struct SweepSpec {
  double from = 0.0;
  double to = 0.0;
  double time = 0.0;
};

// Phase modulation by a sine at `ratio` times the layer's frequency; the index falls by 60 dB
// over `decay` seconds (0 keeps it constant).
struct FmSpec {
  double ratio = 1.0;
  double index = 0.0;
  double decay = 0.0;
};

// Cutoff in Hz (or in multiples of the note's frequency with `follow_note`), gliding from
// `cutoff` to `cutoff_end` over `time` seconds.
struct FilterSpec {
  FilterType type = FilterType::kLowpass;
  double cutoff = 1000.0;
  double cutoff_end = 1000.0;
  double time = 0.0;
  double q = 0.707;
  bool follow_note = false;
};

struct LayerSpec {
  Waveform wave = Waveform::kSine;
  double ratio = 1.0;
  std::optional<double> hz;
  double detune_cents = 0.0;
  double gain = 1.0;
  EnvelopeSpec envelope;
  SweepSpec sweep;
  std::optional<FmSpec> fm;
  std::optional<FilterSpec> filter;
};

struct InstrumentSpec {
  std::vector<LayerSpec> layers;
  double gain = 1.0;
};

struct NoteEvent {
  double start = 0.0;
  double frequency = 440.0;
  double gate = 0.2;
  std::shared_ptr<const InstrumentSpec> instrument;
  double gain = 1.0;
  double pan = 0.0;
  uint64_t seed = 0;
};

struct EchoSpec {
  double delay = 0.25;
  double feedback = 0.3;
  double mix = 0.3;
};

using EffectSpec = std::variant<FilterSpec, EchoSpec>;

struct LevelSpec {
  // The loudest 400 ms window's RMS (the whole sound's when shorter), in dBFS.
  double loudness_db = -18.0;
  // No sample goes above this, in dBFS.
  double peak_db = -1.0;
};

struct Recipe {
  std::string name;
  int channels = 1;
  std::vector<NoteEvent> events;
  std::vector<EffectSpec> effects;
  LevelSpec level;
  // Fixed length in seconds; otherwise the sound ends where its tail falls silent.
  std::optional<double> length;
  // Above zero, the sound is a seamless loop of exactly this many seconds: whatever rings past
  // the end continues at the start.
  double loop_length = 0.0;
  double fade_in = 0.002;
  double fade_out = 0.01;
};

}  // namespace sound_synth
