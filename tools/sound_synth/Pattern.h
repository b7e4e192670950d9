#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sound_synth {

// Beat counts closer than this are equal: note lengths are fractions summed in floating point.
inline constexpr double kBeatTolerance = 1e-6;

struct PatternNote {
  double beat = 0.0;  // start, in beats from the pattern's start
  double beats = 1.0;
  std::vector<int> midi_notes;  // several for a chord
  double velocity = 1.0;
};

// One track's notes written as text: whitespace-separated tokens "NOTE:BEATS" or
// "NOTE:BEATS:VELOCITY", where NOTE is a note name ("C5"), a chord of names joined by '+'
// ("C4+E4+G4") or "r" for a rest. A "|" marks a bar line and must fall on a bar boundary.
class Pattern {
 public:
  // False with a message in `error` on the first malformed token.
  static bool Parse(std::string_view text, int beats_per_bar, Pattern* out, std::string* error);

  const std::vector<PatternNote>& notes() const { return notes_; }
  double total_beats() const { return total_beats_; }

 private:
  std::vector<PatternNote> notes_;
  double total_beats_ = 0.0;
};

}  // namespace sound_synth
