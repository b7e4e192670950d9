/*
 * Renders each note of a recipe separately, mixes them into one buffer and shapes that into the
 * finished sound. The buffer is sized before mixing: to the loop length, to the recipe's own
 * length, or to the end of the last note plus the effects' tail. Loops wrap overhanging notes back
 * to the start and skip trimming and fades, which would break the join between end and start.
 * Levelling comes last, so it measures the sound as the effects and fades left it.
 */
#include "SoundRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "EffectChain.h"
#include "Leveler.h"
#include "Voice.h"

namespace sound_synth {

namespace {

constexpr double kDcCutoff = 20.0;
// The tail ends where it stays this far below the sound's peak.
constexpr double kTrimDb = -75.0;

struct PlacedVoice {
  size_t start = 0;
  std::vector<double> samples;
  double left = 1.0;
  double right = 1.0;
};

size_t ToFrames(double seconds) {
  return static_cast<size_t>(std::llround(seconds * kSampleRate));
}

// Equal power, with the centre at unit gain on both sides.
void SetPan(const NoteEvent& event, int channels, PlacedVoice& voice) {
  if (channels == 1) {
    voice.left = voice.right = event.gain;
    return;
  }
  // Pan -1 gives angle 0, so left is 1.414 times the gain and right is 0. Pan 0 gives 45 degrees,
  // where sqrt2 brings both sides back to the plain gain.
  double angle = (event.pan + 1.0) * std::numbers::pi / 4.0;
  voice.left = event.gain * std::cos(angle) * std::numbers::sqrt2;
  voice.right = event.gain * std::sin(angle) * std::numbers::sqrt2;
}

std::vector<PlacedVoice> RenderVoices(const Recipe& recipe) {
  std::vector<PlacedVoice> voices;
  voices.reserve(recipe.events.size());
  for (const NoteEvent& event : recipe.events) {
    PlacedVoice voice;
    voice.start = ToFrames(event.start);
    voice.samples = Voice::Render(*event.instrument, event.frequency, event.gate, event.seed);
    SetPan(event, recipe.channels, voice);
    voices.push_back(std::move(voice));
  }
  return voices;
}

void Mix(const std::vector<PlacedVoice>& voices, bool circular, AudioBuffer& buffer) {
  size_t frames = buffer.frames();
  // Needed before the modulo below, which would divide by zero.
  if (frames == 0) return;
  for (const PlacedVoice& voice : voices) {
    for (size_t i = 0; i < voice.samples.size(); ++i) {
      size_t frame = voice.start + i;
      if (circular) {
        // A note may wrap more than once: in a 1000-frame loop, frame 2300 lands on frame 300.
        frame %= frames;
      } else if (frame >= frames) {
        break;
      }
      buffer.at(frame, 0) += voice.samples[i] * voice.left;
      if (buffer.channels == 2) buffer.at(frame, 1) += voice.samples[i] * voice.right;
    }
  }
}

size_t DryFrames(const std::vector<PlacedVoice>& voices) {
  size_t end = 0;
  for (const PlacedVoice& voice : voices) end = std::max(end, voice.start + voice.samples.size());
  return end;
}

void Resize(AudioBuffer& buffer, size_t frames) {
  buffer.samples.resize(frames * buffer.channels, 0.0);
}

void TrimSilentTail(AudioBuffer& buffer) {
  double threshold = Leveler::Peak(buffer) * std::pow(10.0, kTrimDb / 20.0);
  size_t frames = buffer.frames();
  // An all-zero buffer has threshold 0, so the <= test shortens it to the single frame kept here.
  while (frames > 1) {
    bool silent = true;
    for (int channel = 0; channel < buffer.channels; ++channel) {
      silent = silent && std::abs(buffer.at(frames - 1, channel)) <= threshold;
    }
    if (!silent) break;
    --frames;
  }
  Resize(buffer, frames);
}

// Raised-cosine ramps over the first and last frames.
void Fade(AudioBuffer& buffer, double fade_in, double fade_out) {
  size_t frames = buffer.frames();
  // The factor starts at exactly 0 and stays below 1: a count of 4 gives 0, 0.15, 0.5 and 0.85.
  // With a count of 0 the loops below never call it.
  auto ramp = [](size_t i, size_t count) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / count);
  };
  size_t in = std::min(frames, ToFrames(fade_in));
  size_t out = std::min(frames, ToFrames(fade_out));
  for (int channel = 0; channel < buffer.channels; ++channel) {
    for (size_t i = 0; i < in; ++i) buffer.at(i, channel) *= ramp(i, in);
    for (size_t i = 0; i < out; ++i) buffer.at(frames - 1 - i, channel) *= ramp(i, out);
  }
}

}  // namespace

RenderedSound SoundRenderer::Render(const Recipe& recipe) {
  bool loop = recipe.loop_length > 0.0;
  std::vector<PlacedVoice> voices = RenderVoices(recipe);
  RenderedSound sound;
  AudioBuffer& buffer = sound.audio;
  buffer.channels = recipe.channels;
  if (loop) {
    Resize(buffer, ToFrames(recipe.loop_length));
  } else {
    size_t tail = ToFrames(EffectChain::TailSeconds(recipe.effects));
    Resize(buffer, recipe.length ? ToFrames(*recipe.length) : DryFrames(voices) + tail);
  }
  Mix(voices, loop, buffer);

  std::vector<EffectSpec> effects = recipe.effects;
  FilterSpec dc_blocker;
  dc_blocker.type = FilterType::kHighpass;
  dc_blocker.cutoff = dc_blocker.cutoff_end = kDcCutoff;
  effects.push_back(dc_blocker);
  EffectChain::Apply(buffer, effects, loop);

  if (!loop) {
    // A length set by the recipe is kept exactly. Trimming goes before the fade, so that the
    // fade-out falls on audible sound and not on silence about to be removed.
    if (!recipe.length) TrimSilentTail(buffer);
    Fade(buffer, recipe.fade_in, recipe.fade_out);
  }
  sound.peak_reduction_db = Leveler::Apply(buffer, recipe.level);
  return sound;
}

}  // namespace sound_synth
