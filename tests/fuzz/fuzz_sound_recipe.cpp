// The sound recipes of the synthesis tool: the input is read as a recipe file against the shipped
// shared instruments; a checked recipe short enough to render quickly is rendered, levelled and
// encoded as the tool does.
//
// Input: the JSON text of a recipe.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "EffectChain.h"
#include "Envelope.h"
#include "FuzzSupport.h"
#include "RecipeReader.h"
#include "SoundRenderer.h"
#include "WavEncoder.h"

#ifndef SOUND_INSTRUMENTS_DIR
#error "SOUND_INSTRUMENTS_DIR must name the shipped instruments folder"
#endif

namespace {

// Seconds of layer samples, and of the output buffer, above which a recipe is only read.
constexpr double kMaxRenderedLayerSeconds = 0.5;
constexpr double kMaxRenderedSeconds = 1.0;

using sound_synth::Recipe;

// The samples the renderer would compute: every layer of every note for its envelope's length.
double LayerSeconds(const Recipe& recipe) {
  double seconds = 0.0;
  for (const sound_synth::NoteEvent& event : recipe.events)
    for (const sound_synth::LayerSpec& layer : event.instrument->layers)
      seconds += sound_synth::Envelope(layer.envelope, event.gate).Length();
  return seconds;
}

double LongestNoteEnd(const Recipe& recipe) {
  double end = 0.0;
  for (const sound_synth::NoteEvent& event : recipe.events)
    for (const sound_synth::LayerSpec& layer : event.instrument->layers)
      end = std::max(end, event.start + sound_synth::Envelope(layer.envelope, event.gate).Length());
  return end;
}

bool QuickToRender(const Recipe& recipe) {
  double dry = LongestNoteEnd(recipe) + sound_synth::EffectChain::TailSeconds(recipe.effects);
  double output = recipe.loop_length > 0.0 ? recipe.loop_length : recipe.length.value_or(dry);
  return output <= kMaxRenderedSeconds && recipe.effects.size() <= 4 &&
         LayerSeconds(recipe) <= kMaxRenderedLayerSeconds;
}

// A reader holding the shipped shared instruments, read once; each input gets a copy.
const sound_synth::RecipeReader& InstrumentsReader() {
  static const sound_synth::RecipeReader reader = [] {
    sound_synth::RecipeReader loaded;
    if (!loaded.LoadSharedInstruments(SOUND_INSTRUMENTS_DIR)) std::abort();
    return loaded;
  }();
  return reader;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  InstrumentsReader();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::filesystem::path file = fuzz::ScratchDir() / "recipe.json";
  fuzz::WriteFile(file, fuzz::AsText(data, size));
  sound_synth::RecipeReader reader = InstrumentsReader();
  std::optional<Recipe> recipe = reader.Read(file);
  if (!recipe || !QuickToRender(*recipe)) return 0;
  sound_synth::RenderedSound sound = sound_synth::SoundRenderer::Render(*recipe);
  sound_synth::WavEncoder::Encode(sound.audio);
  return 0;
}
