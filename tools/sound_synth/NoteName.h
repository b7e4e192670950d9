#pragma once

#include <optional>
#include <string_view>

namespace sound_synth {

// The MIDI number of a note name such as "C5", "F#4" or "Bb3" (A4 = 69); nullopt when the name
// is not a letter A-G, an optional '#' or 'b', and an octave 0-9.
std::optional<int> MidiNoteFromName(std::string_view name);

// Equal temperament, A4 = 440 Hz.
double MidiNoteFrequency(double midi_note);

}  // namespace sound_synth
