/*
 * Turns recipe and instrument JSON files into checked specs with defaults filled in. Shared
 * instruments must be loaded before Read, which looks names up as it goes. Read takes the recipe's
 * own instruments first, then flattens events and sequence into one list of notes, then reads
 * effects and level. All readers of one file report into one local list; if it is not empty the
 * result is dropped, which is why the functions here may return default values after an error.
 * KeepErrors then copies the messages to errors_, which collects them over all calls.
 */
#include "RecipeReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "NoteName.h"
#include "Pattern.h"
#include "engine/base/JsonReader.h"

namespace sound_synth {

namespace {

// Limits each time by itself: an event may start at 60 s and still be held for another 60 s.
constexpr double kMaxSeconds = 60.0;

// Derives a repeatable seed for each index with the SplitMix64 steps. Each step can be undone, so
// under one seed different indexes give different results. The + 1 matters for seed 0 and index 0:
// the mixing turns 0 into 0, so without it that pair would yield 0.
uint64_t MixSeed(uint64_t seed, uint64_t index) {
  uint64_t z = seed + 0x9e3779b97f4a7c15ULL * (index + 1);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// Matching is exact, so "Sine" is rejected. The names are repeated in the error message of
// ReadLayer and must be kept in step with it.
std::optional<Waveform> WaveformFromName(const std::string& name) {
  if (name == "sine") return Waveform::kSine;
  if (name == "triangle") return Waveform::kTriangle;
  if (name == "square") return Waveform::kSquare;
  if (name == "saw") return Waveform::kSaw;
  if (name == "noise") return Waveform::kNoise;
  return std::nullopt;
}

// Used for layer filters and for effects on the whole sound, so a name added here becomes valid in
// both; each has its own error text listing the names.
std::optional<FilterType> FilterTypeFromName(const std::string& name) {
  if (name == "lowpass") return FilterType::kLowpass;
  if (name == "highpass") return FilterType::kHighpass;
  if (name == "bandpass") return FilterType::kBandpass;
  return std::nullopt;
}

// The note frequencies of an event: one "note", a list of "notes", or a fixed "hz".
std::vector<double> EventFrequencies(const FieldReader& event) {
  // Each Has adds 0 or 1, so an event with both "note" and "hz" counts 2 and is rejected instead
  // of one field silently winning.
  int given = event.Has("note") + event.Has("notes") + event.Has("hz");
  if (given != 1) {
    event.Fail("needs exactly one of \"note\", \"notes\" or \"hz\"");
    return {};
  }
  if (event.Has("hz")) return {event.RequiredNumber("hz", 10.0, 20000.0)};
  std::vector<FieldReader> names;
  if (event.Has("note")) {
    names.push_back(event.Field("note"));
  } else {
    FieldReader list = event.Field("notes");
    if (!list.ExpectArray()) return {};
    if (list.json().empty()) list.Fail("must not be empty");
    for (size_t i = 0; i < list.json().size(); ++i) names.push_back(list.Element(i));
  }
  std::vector<double> frequencies;
  for (const FieldReader& name : names) {
    std::optional<int> midi;
    // A value that is not a string leaves `midi` empty and so gets the same error as an unknown
    // name.
    if (name.json().is_string()) midi = MidiNoteFromName(name.json().get<std::string>());
    if (!midi) {
      name.Fail(fmt::format("not a note name such as \"C5\" or \"F#4\": {}", name.json().dump()));
      continue;
    }
    frequencies.push_back(MidiNoteFrequency(*midi));
  }
  return frequencies;
}

// A track's pattern: one string, or an array of strings read as if joined by spaces.
std::string PatternText(const FieldReader& track) {
  FieldReader pattern = track.Field("pattern");
  if (pattern.json().is_string()) return pattern.json().get<std::string>();
  // A missing field reads as null and ends up here too, so one message covers both cases.
  if (!pattern.json().is_array()) {
    track.FailField("pattern", "is required: a string or an array of strings");
    return "";
  }
  std::string text;
  for (size_t i = 0; i < pattern.json().size(); ++i) {
    FieldReader line = pattern.Element(i);
    if (!line.json().is_string()) {
      line.Fail("must be a string");
      continue;
    }
    text += line.json().get<std::string>();
    // Keeps the last token of one string apart from the first of the next. Token numbers in
    // pattern errors therefore count through all the strings.
    text += ' ';
  }
  return text;
}

}  // namespace

// Goes on past a bad file so that one call reports the problems of all of them. Good instruments
// are registered under their file name without extension, even when the result is false.
bool RecipeReader::LoadSharedInstruments(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // With an error_code, a folder that cannot be opened gives an empty loop and an error tested
  // below, not an exception.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  if (error) {
    errors_.push_back(
        fmt::format("{}: cannot list instruments: {}", folder.string(), error.message()));
    return false;
  }
  // Directory order is unspecified; sorting makes messages come out in the same order on every
  // run.
  std::sort(files.begin(), files.end());
  // errors_ may already hold messages from earlier calls, so success means that the list did not
  // grow, not that it is empty.
  size_t errors_before = errors_.size();
  for (const auto& file : files) {
    std::optional<nlohmann::json> json = ParseFile(file);
    if (!json) continue;
    // A fresh list per file, so that one bad file does not keep the others from being registered.
    std::vector<std::string> found;
    InstrumentSpec instrument = ReadInstrument(FieldReader(*json, "", &found));
    if (found.empty()) {
      shared_instruments_[file.stem().string()] =
          std::make_shared<const InstrumentSpec>(std::move(instrument));
    }
    KeepErrors(file, found);
  }
  return errors_.size() == errors_before;
}

// Gives a recipe only if the file had no problem at all, but reads on after most errors so that
// they are reported together.
std::optional<Recipe> RecipeReader::Read(const std::filesystem::path& file) {
  std::optional<nlohmann::json> json = ParseFile(file);
  if (!json) return std::nullopt;
  std::vector<std::string> found;
  FieldReader root(*json, "", &found);
  if (!root.ExpectObject()) {
    KeepErrors(file, found);
    return std::nullopt;
  }
  root.ExpectOnly({"channels", "seed", "length", "fade_in", "fade_out", "instruments", "events",
                   "sequence", "effects", "level"});
  Recipe recipe;
  recipe.name = file.stem().string();
  recipe.channels = root.Integer("channels", 1, 1, 2);
  // The range starts at 0 and ends within int, so the cast to unsigned keeps the value.
  uint64_t seed = static_cast<uint64_t>(root.Integer("seed", 1, 0, 1 << 30));
  // The fallbacks are the initial values in the Recipe struct, so a default is changed there and
  // not here.
  recipe.fade_in = root.Number("fade_in", recipe.fade_in, 0.0, 1.0);
  recipe.fade_out = root.Number("fade_out", recipe.fade_out, 0.0, 5.0);
  recipe.length = root.OptionalNumber("length", 0.01, kMaxSeconds);

  // Filled before the events and the sequence are read, since both resolve instrument names at
  // once. The notes share ownership of their instrument, so it outlives this map.
  InstrumentMap local;
  if (root.Has("instruments")) {
    FieldReader instruments = root.Field("instruments");
    if (instruments.ExpectObject()) {
      for (const auto& [name, unused] : instruments.json().items()) {
        local[name] =
            std::make_shared<const InstrumentSpec>(ReadInstrument(instruments.Field(name)));
      }
    }
  }
  if (!root.Has("events") && !root.Has("sequence")) {
    root.Fail("needs \"events\", a \"sequence\", or both");
  }
  if (root.Has("events")) ReadEvents(root.Field("events"), local, seed, &recipe);
  if (root.Has("sequence")) {
    // The sequence draws its note seeds from a derived base, not from the series the events use.
    // Its index still continues after the events already stored, so adding an event changes the
    // seeds of the sequence's notes.
    ReadSequence(root.Field("sequence"), local, MixSeed(seed, 1u << 20), &recipe);
    // A loop has no end to cut or fade, so giving one of these fields is reported instead of being
    // ignored.
    for (std::string_view key : {"length", "fade_in", "fade_out"}) {
      if (root.Has(key)) root.FailField(key, "does not apply to a looping sequence");
    }
  }
  if (root.Has("effects")) {
    FieldReader effects = root.Field("effects");
    if (effects.ExpectArray()) {
      for (size_t i = 0; i < effects.json().size(); ++i) {
        recipe.effects.push_back(ReadEffect(effects.Element(i)));
      }
    }
  }
  if (root.Has("level")) recipe.level = ReadLevel(root.Field("level"));

  bool ok = found.empty();
  KeepErrors(file, found);
  if (!ok) return std::nullopt;
  return recipe;
}

// Both failures go straight to errors_ with the file name, because there is no field path to
// report before the JSON is parsed.
std::optional<nlohmann::json> RecipeReader::ParseFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) {
    errors_.push_back(fmt::format("{}: cannot be read", file.string()));
    return std::nullopt;
  }
  std::stringstream text;
  text << stream.rdbuf();
  std::string error;
  auto parsed = engine::JsonReader::Parse<nlohmann::json>(text.str(), error);
  if (!parsed) errors_.push_back(fmt::format("{}: not valid JSON: {}", file.string(), error));
  return parsed;
}

InstrumentSpec RecipeReader::ReadInstrument(const FieldReader& field) const {
  InstrumentSpec instrument;
  if (!field.ExpectObject()) return instrument;
  field.ExpectOnly({"layers", "gain"});
  instrument.gain = field.Number("gain", 1.0, 0.0, 4.0);
  FieldReader layers = field.Field("layers");
  // Tested first so that a missing field is reported as required; its null value would otherwise
  // be reported as not being an array.
  if (!field.Has("layers")) {
    field.FailField("layers", "is required");
  } else if (layers.ExpectArray()) {
    if (layers.json().empty()) layers.Fail("must not be empty");
    for (size_t i = 0; i < layers.json().size(); ++i) {
      instrument.layers.push_back(ReadLayer(layers.Element(i)));
    }
  }
  return instrument;
}

LayerSpec RecipeReader::ReadLayer(const FieldReader& field) const {
  LayerSpec layer;
  if (!field.ExpectObject()) return layer;
  field.ExpectOnly({"wave", "ratio", "hz", "detune", "gain", "envelope", "sweep", "fm", "filter"});
  std::string wave = field.RequiredString("wave");
  if (std::optional<Waveform> parsed = WaveformFromName(wave)) {
    layer.wave = *parsed;
  } else if (field.Has("wave")) {
    field.FailField("wave",
                    fmt::format("unknown wave \"{}\" (sine, triangle, square, saw, noise)", wave));
  }
  layer.ratio = field.Number("ratio", 1.0, 0.01, 32.0);
  // Has no fallback: an absent "hz" stays empty and can be told apart from a given frequency.
  layer.hz = field.OptionalNumber("hz", 10.0, 20000.0);
  layer.detune_cents = field.Number("detune", 0.0, -1200.0, 1200.0);
  layer.gain = field.Number("gain", 1.0, 0.0, 4.0);
  if (field.Has("envelope")) layer.envelope = ReadEnvelope(field.Field("envelope"));
  if (field.Has("sweep")) layer.sweep = ReadSweep(field.Field("sweep"));
  if (field.Has("fm")) {
    if (layer.wave == Waveform::kNoise) field.FailField("fm", "does not apply to noise");
    // Read even after the error above, so that mistakes inside "fm" are reported in the same run.
    layer.fm = ReadFm(field.Field("fm"));
  }
  if (field.Has("filter")) layer.filter = ReadLayerFilter(field.Field("filter"));
  return layer;
}

EnvelopeSpec RecipeReader::ReadEnvelope(const FieldReader& field) const {
  EnvelopeSpec envelope;
  if (!field.ExpectObject()) return envelope;
  field.ExpectOnly({"attack", "decay", "sustain", "release"});
  envelope.attack = field.Number("attack", envelope.attack, 0.0, 10.0);
  // Envelope divides by decay and release, so their minimum is above 0. Attack may be 0 because
  // its division is then skipped.
  envelope.decay = field.Number("decay", envelope.decay, 0.001, 30.0);
  envelope.sustain = field.Number("sustain", envelope.sustain, 0.0, 1.0);
  envelope.release = field.Number("release", envelope.release, 0.001, 30.0);
  return envelope;
}

SweepSpec RecipeReader::ReadSweep(const FieldReader& field) const {
  SweepSpec sweep;
  if (!field.ExpectObject()) return sweep;
  field.ExpectOnly({"from", "to", "time"});
  sweep.from = field.Number("from", 0.0, -96.0, 96.0);
  sweep.to = field.Number("to", 0.0, -96.0, 96.0);
  sweep.time = field.RequiredNumber("time", 0.001, 30.0);
  return sweep;
}

FmSpec RecipeReader::ReadFm(const FieldReader& field) const {
  FmSpec fm;
  if (!field.ExpectObject()) return fm;
  field.ExpectOnly({"ratio", "index", "decay"});
  fm.ratio = field.Number("ratio", 1.0, 0.01, 32.0);
  fm.index = field.RequiredNumber("index", 0.0, 20.0);
  fm.decay = field.Number("decay", 0.0, 0.0, 30.0);
  return fm;
}

FilterSpec RecipeReader::ReadLayerFilter(const FieldReader& field) const {
  FilterSpec filter;
  if (!field.ExpectObject()) return filter;
  field.ExpectOnly({"type", "cutoff", "cutoff_end", "time", "q", "follow_note"});
  std::string type = field.String("type", "lowpass");
  if (std::optional<FilterType> parsed = FilterTypeFromName(type)) {
    filter.type = *parsed;
  } else {
    field.FailField("type",
                    fmt::format("unknown filter \"{}\" (lowpass, highpass, bandpass)", type));
  }
  // Must be read before the cutoffs, because it decides their unit and so their range: with it, a
  // cutoff of 4 on a 440 Hz note means 1760 Hz; without it, 4 is below the 10 Hz minimum.
  filter.follow_note = field.Bool("follow_note", false);
  double min = filter.follow_note ? 0.05 : 10.0;
  double max = filter.follow_note ? 64.0 : 20000.0;
  filter.cutoff = field.RequiredNumber("cutoff", min, max);
  // Falls back to the cutoff just read, so leaving it out gives a filter that does not glide.
  filter.cutoff_end = field.Number("cutoff_end", filter.cutoff, min, max);
  filter.time = field.Number("time", 0.0, 0.0, 30.0);
  filter.q = field.Number("q", filter.q, 0.3, 20.0);
  return filter;
}

EffectSpec RecipeReader::ReadEffect(const FieldReader& field) const {
  if (!field.ExpectObject()) return EchoSpec{};
  std::string type = field.RequiredString("type");
  if (type == "echo") {
    field.ExpectOnly({"type", "delay", "feedback", "mix"});
    EchoSpec echo;
    echo.delay = field.RequiredNumber("delay", 0.005, 2.0);
    echo.feedback = field.Number("feedback", echo.feedback, 0.0, 0.9);
    echo.mix = field.Number("mix", echo.mix, 0.0, 1.0);
    return echo;
  }
  FilterSpec filter;
  if (std::optional<FilterType> parsed = FilterTypeFromName(type)) {
    filter.type = *parsed;
  } else if (field.Has("type")) {
    field.FailField("type",
                    fmt::format("unknown effect \"{}\" (echo, lowpass, highpass, bandpass)", type));
  }
  // An unknown type is read on as a filter, so a mistyped "ecko" with a "delay" also reports that
  // field as unknown and "cutoff" as required.
  field.ExpectOnly({"type", "cutoff", "q"});
  filter.cutoff = field.RequiredNumber("cutoff", 10.0, 20000.0);
  // FilterSpec starts with an end cutoff of 1000 Hz, so without this line a cutoff of 300 would
  // come with an end of 1000.
  filter.cutoff_end = filter.cutoff;
  filter.q = field.Number("q", filter.q, 0.3, 20.0);
  return filter;
}

LevelSpec RecipeReader::ReadLevel(const FieldReader& field) const {
  LevelSpec level;
  if (!field.ExpectObject()) return level;
  field.ExpectOnly({"loudness", "peak"});
  level.loudness_db = field.Number("loudness", level.loudness_db, -60.0, -3.0);
  // The maximum is below 0 dBFS, so the ceiling Leveler derives stays under full scale: -0.1 dB is
  // about 0.989.
  level.peak_db = field.Number("peak", level.peak_db, -24.0, -0.1);
  return level;
}

void RecipeReader::ReadEvents(const FieldReader& field, const InstrumentMap& local, uint64_t seed,
                              Recipe* recipe) const {
  if (!field.ExpectArray()) return;
  for (size_t i = 0; i < field.json().size(); ++i) {
    FieldReader event = field.Element(i);
    if (!event.ExpectObject()) continue;
    event.ExpectOnly({"at", "instrument", "note", "notes", "hz", "step", "dur", "gain", "pan"});
    double at = event.Number("at", 0.0, 0.0, kMaxSeconds);
    double step = event.Number("step", 0.0, 0.0, 10.0);
    // Serves as a template for all notes of the event: the shared fields are set once, while
    // start, frequency and seed are overwritten before each copy is stored.
    NoteEvent note;
    note.instrument = FindInstrument(event, local);
    note.gate = event.Number("dur", note.gate, 0.001, kMaxSeconds);
    note.gain = event.Number("gain", 1.0, 0.0, 4.0);
    note.pan = event.Number("pan", 0.0, -1.0, 1.0);
    std::vector<double> frequencies = EventFrequencies(event);
    for (size_t n = 0; n < frequencies.size(); ++n) {
      // Three notes at 1.0 with a step of 0.1 start at 1.0, 1.1 and 1.2 s; the default step of 0
      // sounds them together as a chord.
      note.start = at + step * static_cast<double>(n);
      note.frequency = frequencies[n];
      // The list size before the push is the index of this note, so even the notes of one chord
      // get different seeds.
      note.seed = MixSeed(seed, recipe->events.size());
      recipe->events.push_back(note);
    }
  }
}

// Lays every track out from beat 0 and requires it to fill the loop exactly. A track with a bad
// pattern is skipped, so the remaining tracks are still checked.
void RecipeReader::ReadSequence(const FieldReader& field, const InstrumentMap& local, uint64_t seed,
                                Recipe* recipe) const {
  if (!field.ExpectObject()) return;
  field.ExpectOnly({"tempo", "beats_per_bar", "bars", "tracks"});
  double tempo = field.RequiredNumber("tempo", 30.0, 300.0);
  int beats_per_bar = field.Integer("beats_per_bar", 4, 1, 16);
  // The fallback of 0 lies outside the allowed range and comes only with an error: Integer reports
  // a bad value, and the next line reports a missing one.
  int bars = field.Integer("bars", 0, 1, 512);
  if (!field.Has("bars")) field.FailField("bars", "is required");
  double seconds_per_beat = 60.0 / tempo;
  double loop_beats = static_cast<double>(bars) * beats_per_bar;
  // At tempo 120, 8 bars of 4 beats are 32 beats of 0.5 s, a loop of 16 s.
  recipe->loop_length = loop_beats * seconds_per_beat;
  if (recipe->loop_length > kMaxSeconds) {
    field.Fail(fmt::format("lasts {:.1f} s, longer than {} s", recipe->loop_length, kMaxSeconds));
  }
  FieldReader tracks = field.Field("tracks");
  if (!field.Has("tracks")) {
    field.FailField("tracks", "is required");
    return;
  }
  if (!tracks.ExpectArray()) return;
  for (size_t t = 0; t < tracks.json().size(); ++t) {
    FieldReader track = tracks.Element(t);
    if (!track.ExpectObject()) continue;
    track.ExpectOnly({"instrument", "pattern", "gain", "pan", "gate", "transpose", "repeat"});
    std::shared_ptr<const InstrumentSpec> instrument = FindInstrument(track, local);
    double gain = track.Number("gain", 1.0, 0.0, 4.0);
    double pan = track.Number("pan", 0.0, -1.0, 1.0);
    double gate = track.Number("gate", 0.9, 0.05, 8.0);
    int transpose = track.Integer("transpose", 0, -48, 48);
    int repeat = track.Integer("repeat", 1, 1, 512);
    Pattern pattern;
    std::string error;
    if (!Pattern::Parse(PatternText(track), beats_per_bar, &pattern, &error)) {
      track.FailField("pattern", error);
      continue;
    }
    double track_beats = pattern.total_beats() * repeat;
    // A 4-beat pattern repeated 8 times fills 8 bars of 4. A track that is too short is rejected
    // just like one that is too long, so a shorter pattern needs a matching "repeat" or rests.
    if (std::abs(track_beats - loop_beats) > kBeatTolerance) {
      track.FailField("pattern", fmt::format("lasts {} beats (with repeats), the sequence has {}",
                                             track_beats, loop_beats));
      continue;
    }
    for (int r = 0; r < repeat; ++r) {
      for (const PatternNote& step : pattern.notes()) {
        // Multiplying by the repeat number, instead of adding up from one repeat to the next,
        // keeps rounding errors from piling up.
        double beat = r * pattern.total_beats() + step.beat;
        for (int midi : step.midi_notes) {
          NoteEvent note;
          note.start = beat * seconds_per_beat;
          note.frequency = MidiNoteFrequency(midi + transpose);
          // At 0.5 s per beat, a 2-beat note with a gate of 0.9 is held for 0.9 s. The gate does
          // not move the next note, so a value above 1 makes notes overlap.
          note.gate = step.beats * seconds_per_beat * gate;
          note.instrument = instrument;
          note.gain = gain * step.velocity;
          note.pan = pan;
          note.seed = MixSeed(seed, recipe->events.size());
          recipe->events.push_back(note);
        }
      }
    }
  }
}

// The recipe's own instruments are searched first, so one of them hides a shared instrument of the
// same name.
std::shared_ptr<const InstrumentSpec> RecipeReader::FindInstrument(
    const FieldReader& field, const InstrumentMap& local) const {
  std::string name = field.RequiredString("instrument");
  if (auto it = local.find(name); it != local.end()) return it->second;
  if (auto it = shared_instruments_.find(name); it != shared_instruments_.end()) return it->second;
  // A missing name was already reported by RequiredString, so the list of known names is built
  // only for a name that was given.
  if (field.Has("instrument")) {
    std::string known;
    for (const InstrumentMap* map : {&local, &shared_instruments_}) {
      for (const auto& [key, unused] : *map) known += (known.empty() ? "" : ", ") + key;
    }
    field.FailField("instrument", fmt::format("\"{}\" is not defined (known: {})", name, known));
  }
  // An instrument without layers instead of null lets the callers carry on; the error already
  // reported makes Read drop the recipe.
  return std::make_shared<const InstrumentSpec>();
}

// Field messages hold only a path inside the JSON, so the file is put in front: "a.json:
// level.peak: ...".
void RecipeReader::KeepErrors(const std::filesystem::path& file, std::vector<std::string>& found) {
  for (std::string& error : found) errors_.push_back(fmt::format("{}: {}", file.string(), error));
}

}  // namespace sound_synth
