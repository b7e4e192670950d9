/*
 * Turns pattern text into timed notes in one walk over its tokens, keeping a running beat total
 * that gives each note its start and lets bar lines be checked. A token is split at ':' into name,
 * beats and velocity, and the name at '+' into the notes of a chord. The caller's pattern is
 * written only after the last token has passed, so a failed parse leaves it unchanged.
 */
#include "Pattern.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "NoteName.h"

namespace sound_synth {

namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t begin = 0;
  while (true) {
    size_t end = text.find(separator, begin);
    // Without a further separator `end` is npos, and substr clips the count to the rest of the
    // text. Empty parts are kept, so "C4++E4" yields an empty name, which is rejected later.
    parts.push_back(text.substr(begin, end - begin));
    if (end == std::string_view::npos) return parts;
    begin = end + 1;
  }
}

std::vector<std::string_view> Tokens(std::string_view text) {
  std::vector<std::string_view> tokens;
  size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    size_t begin = at;
    while (at < text.size() && !std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    if (at > begin) tokens.push_back(text.substr(begin, at - begin));
  }
  return tokens;
}

std::optional<double> PositiveNumber(std::string_view text) {
  double value = 0.0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so comparing `end` rejects "1.5x".
  // Writing !(value > 0.0) also rejects NaN.
  if (error != std::errc() || end != text.data() + text.size() || !(value > 0.0)) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

bool Pattern::Parse(std::string_view text, int beats_per_bar, Pattern* out, std::string* error) {
  Pattern pattern;
  int bar = 1;
  std::vector<std::string_view> tokens = Tokens(text);
  for (size_t index = 0; index < tokens.size(); ++index) {
    std::string_view token = tokens[index];
    auto fail = [&](std::string_view problem) {
      *error = fmt::format("token {} \"{}\": {}", index + 1, token, problem);
      return false;
    };
    if (token == "|") {
      // With 4 beats per bar, the second bar line expects a total of 8; a total of 7 is reported
      // as 7 - 8 + 4 = 3 beats.
      double expected = static_cast<double>(bar) * beats_per_bar;
      if (std::abs(pattern.total_beats_ - expected) > kBeatTolerance) {
        return fail(fmt::format("bar {} ends after {} beats, expected {}", bar,
                                pattern.total_beats_ - expected + beats_per_bar, beats_per_bar));
      }
      ++bar;
      continue;
    }
    std::vector<std::string_view> parts = Split(token, ':');
    if (parts.size() < 2 || parts.size() > 3) return fail("expected NOTE:BEATS[:VELOCITY]");
    PatternNote note;
    note.beat = pattern.total_beats_;
    std::optional<double> beats = PositiveNumber(parts[1]);
    if (!beats) return fail("beats must be a positive number");
    note.beats = *beats;
    if (parts.size() == 3) {
      std::optional<double> velocity = PositiveNumber(parts[2]);
      if (!velocity || *velocity > 4.0) return fail("velocity must be a number in (0, 4]");
      note.velocity = *velocity;
    }
    pattern.total_beats_ += note.beats;
    // The rest has already advanced the total, so it leaves a gap without storing a note.
    if (parts[0] == "r") continue;
    for (std::string_view name : Split(parts[0], '+')) {
      std::optional<int> midi = MidiNoteFromName(name);
      if (!midi) return fail(fmt::format("unknown note name \"{}\"", name));
      note.midi_notes.push_back(*midi);
    }
    pattern.notes_.push_back(std::move(note));
  }
  *out = std::move(pattern);
  return true;
}

}  // namespace sound_synth
