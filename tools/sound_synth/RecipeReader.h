#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "FieldReader.h"
#include "Recipe.h"

namespace sound_synth {

// Reads recipe files (JSON) into checked recipes. Instruments are shared by every recipe (one file
// per instrument in a folder) or defined inside one recipe. Every problem found is kept as
// "<file>: <field path>: <message>".
class RecipeReader {
 public:
  // Reads every "<name>.json" in `folder` as the instrument <name>; false on any problem.
  bool LoadSharedInstruments(const std::filesystem::path& folder);
  // nullopt on any problem.
  std::optional<Recipe> Read(const std::filesystem::path& file);

  const std::vector<std::string>& errors() const { return errors_; }

 private:
  using InstrumentMap = std::map<std::string, std::shared_ptr<const InstrumentSpec>>;

  std::optional<nlohmann::json> ParseFile(const std::filesystem::path& file);
  InstrumentSpec ReadInstrument(const FieldReader& field) const;
  LayerSpec ReadLayer(const FieldReader& field) const;
  EnvelopeSpec ReadEnvelope(const FieldReader& field) const;
  SweepSpec ReadSweep(const FieldReader& field) const;
  FmSpec ReadFm(const FieldReader& field) const;
  FilterSpec ReadLayerFilter(const FieldReader& field) const;
  EffectSpec ReadEffect(const FieldReader& field) const;
  LevelSpec ReadLevel(const FieldReader& field) const;
  void ReadEvents(const FieldReader& field, const InstrumentMap& local, uint64_t seed,
                  Recipe* recipe) const;
  void ReadSequence(const FieldReader& field, const InstrumentMap& local, uint64_t seed,
                    Recipe* recipe) const;
  std::shared_ptr<const InstrumentSpec> FindInstrument(const FieldReader& field,
                                                       const InstrumentMap& local) const;
  void KeepErrors(const std::filesystem::path& file, std::vector<std::string>& found);

  InstrumentMap shared_instruments_;
  std::vector<std::string> errors_;
};

}  // namespace sound_synth
