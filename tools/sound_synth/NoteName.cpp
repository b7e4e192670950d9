/*
 * Turns note names into MIDI numbers by counting semitones up from C, and MIDI numbers into
 * frequencies.
 */
#include "NoteName.h"

#include <cmath>

namespace sound_synth {

namespace {

std::optional<int> PitchClass(char letter) {
  switch (letter) {
    case 'C':
      return 0;
    case 'D':
      return 2;
    case 'E':
      return 4;
    case 'F':
      return 5;
    case 'G':
      return 7;
    case 'A':
      return 9;
    case 'B':
      return 11;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::optional<int> MidiNoteFromName(std::string_view name) {
  if (name.size() < 2 || name.size() > 3) return std::nullopt;
  std::optional<int> pitch_class = PitchClass(name[0]);
  if (!pitch_class) return std::nullopt;
  int semitone = *pitch_class;
  size_t octave_at = 1;
  if (name.size() == 3) {
    if (name[1] == '#') {
      semitone += 1;
    } else if (name[1] == 'b') {
      semitone -= 1;
    } else {
      return std::nullopt;
    }
    octave_at = 2;
  }
  char octave = name[octave_at];
  if (octave < '0' || octave > '9') return std::nullopt;
  // MIDI counts octaves from -1, hence the + 1: A4 gives 12 * 5 + 9 = 69, and Cb4 gives 60 - 1 =
  // 59, the same as B3.
  return 12 * (octave - '0' + 1) + semitone;
}

double MidiNoteFrequency(double midi_note) {
  // Every 12 semitones double the frequency: note 81 gives 880 Hz.
  return 440.0 * std::exp2((midi_note - 69.0) / 12.0);
}

}  // namespace sound_synth
