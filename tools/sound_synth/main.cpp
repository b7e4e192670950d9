// sound_synth: renders the sound recipes (JSON) of a folder into 16-bit PCM WAV files, one per
// recipe, rewriting only the files whose bytes changed. Exits non-zero, naming the file and
// field, when any recipe or instrument is malformed.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "Leveler.h"
#include "RecipeReader.h"
#include "SoundRenderer.h"
#include "WavEncoder.h"
#include "engine/base/Log.h"

namespace {

using engine::Log;
namespace fs = std::filesystem;
using sound_synth::RecipeReader;

constexpr double kLimitingWarningDb = 3.0;

// Subfolders are not entered, so files in Instruments/ are not taken for recipes. Directory order
// is unspecified, hence the sort, which keeps processing and log order the same between runs.
std::vector<fs::path> RecipeFiles(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json") {
      files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

bool SameContent(const fs::path& file, const std::vector<uint8_t>& bytes) {
  std::ifstream stream(file, std::ios::binary);
  // A missing or unreadable file counts as different, which makes the caller write it.
  if (!stream) return false;
  // The extra parentheses keep this from being parsed as a function declaration.
  std::vector<uint8_t> existing((std::istreambuf_iterator<char>(stream)),
                                std::istreambuf_iterator<char>());
  return existing == bytes;
}

// Writes beside the target and then renames over it, so the target is not left half written if
// writing stops midway. The temporary file shares the target's folder, which keeps the rename
// within one file system.
bool WriteFile(const fs::path& file, const std::vector<uint8_t>& bytes) {
  fs::path temporary = file;
  temporary += ".tmp";
  {
    // The inner scope closes the stream before the rename; some platforms refuse to rename an open
    // file.
    std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char*>(bytes.data()),
                 static_cast<std::streamsize>(bytes.size()));
    if (!stream) return false;
  }
  std::error_code error;
  fs::rename(temporary, file, error);
  return !error;
}

double ToDb(double linear) {
  // The floor turns silence into -240 dB instead of minus infinity. A value of 0.5 gives about -6
  // dB.
  return 20.0 * std::log10(std::max(linear, 1e-12));
}

// Renders one checked recipe into `output`; false when the file cannot be written.
bool Bake(const sound_synth::Recipe& recipe, const fs::path& output) {
  sound_synth::RenderedSound sound = sound_synth::SoundRenderer::Render(recipe);
  // Heavy limiting only warns; the sound is still written and the run can succeed.
  if (sound.peak_reduction_db > kLimitingWarningDb) {
    Log::Warning("{}: peaks softened by {:.1f} dB to stay under the ceiling; lower its loudness",
                 recipe.name, sound.peak_reduction_db);
  }
  std::vector<uint8_t> bytes = sound_synth::WavEncoder::Encode(sound.audio);
  fs::path file = output / (recipe.name + ".wav");
  double seconds = static_cast<double>(sound.audio.frames()) / sound_synth::kSampleRate;
  std::string figures = fmt::format("{:.3f} s, peak {:.1f} dBFS, loudness {:.1f} dBFS", seconds,
                                    ToDb(sound_synth::Leveler::Peak(sound.audio)),
                                    ToDb(sound_synth::Leveler::LoudestWindowRms(sound.audio)));
  // The comparison uses the encoded bytes, so changes too small to alter a 16-bit sample leave the
  // file and its modification time alone.
  if (SameContent(file, bytes)) {
    Log::Info("{}: unchanged ({})", file.string(), figures);
    return true;
  }
  if (!WriteFile(file, bytes)) {
    Log::Error("{}: cannot be written", file.string());
    return false;
  }
  Log::Info("{}: written ({})", file.string(), figures);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Renders sound recipes (JSON) into 16-bit 44.1 kHz WAV files."};
  std::string recipes_dir;
  std::string output_dir;
  app.add_option("--recipes", recipes_dir,
                 "Folder of <name>.json recipes; shared instruments in its Instruments/ folder")
      ->required()
      ->check(CLI::ExistingDirectory);
  app.add_option("--output", output_dir, "Folder for <name>.wav (created when missing)")
      ->required();
  CLI11_PARSE(app, argc, argv);

  RecipeReader reader;
  fs::path instruments = fs::path(recipes_dir) / "Instruments";
  // The folder is optional. The result can be ignored here because the reader keeps the problems
  // it finds, and they are checked together with those of the recipes below.
  if (fs::is_directory(instruments)) reader.LoadSharedInstruments(instruments);

  std::vector<sound_synth::Recipe> recipes;
  std::vector<fs::path> files = RecipeFiles(recipes_dir);
  if (files.empty()) Log::Error("{}: no recipes (*.json) found", recipes_dir);
  // All recipes are read before any is rendered, so one run reports the problems of every file,
  // and a single bad recipe stops the whole batch before any output changes.
  for (const fs::path& file : files) {
    if (std::optional<sound_synth::Recipe> recipe = reader.Read(file)) {
      recipes.push_back(std::move(*recipe));
    }
  }
  for (const std::string& error : reader.errors()) Log::Error("{}", error);
  if (files.empty() || !reader.errors().empty()) {
    Log::Error("sound_synth: {} problem(s) found; no sound written", reader.errors().size());
    return 1;
  }

  std::error_code error;
  // An existing folder is not an error here, and missing parent folders are created too.
  fs::create_directories(output_dir, error);
  if (error) {
    Log::Error("{}: cannot be created: {}", output_dir, error.message());
    return 1;
  }
  bool ok = true;
  // Bake stands to the left of && so that it runs for every recipe; the other way round, the first
  // failure would skip the rest.
  for (const sound_synth::Recipe& recipe : recipes) ok = Bake(recipe, output_dir) && ok;
  return ok ? 0 : 1;
}
