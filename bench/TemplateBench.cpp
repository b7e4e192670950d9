// Template instantiation speed: a 300-node template, parsed once, instantiated many times.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/TemplateContext.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Holds one field of each kind that ReadTint parses (colour, float, string, vector), so creating a
// node pays for all four conversions.
class Tint : public Component {
 public:
  Color color;
  float alpha = 1.f;
  std::string label;
  Vec2 offset;
};

// Adds the component first and fills it in place. The && chain stops at the first read that
// answers false, and the fields after it keep their initial values.
bool ReadTint(GameObject& object, const nlohmann::json& fields, TemplateContext& ctx) {
  auto* tint = object.AddComponent<Tint>();
  return ctx.ReadColor(fields, "color", tint->color) &&
         ctx.ReadFloat(fields, "alpha", tint->alpha) &&
         ctx.ReadString(fields, "label", tint->label) &&
         ctx.ReadVec2(fields, "offset", tint->offset);
}

// In nlohmann::json a braced list of pairs that each start with a string becomes an object and
// other lists become arrays, so the extra braces around the component make a one-element array.
nlohmann::json BenchNode(const std::string& name) {
  return {{"name", name},
          {"rect",
           {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"pos", {4, -8}}, {"size", {-10, -10}}}},
          {"components",
           {{{"type", "Tint"},
             {"color", "#336699"},
             {"alpha", 0.5},
             {"label", name},
             {"offset", {1, 2}}}}}};
}

// 1 root + 13 rows of 1 + 22 cells = 300 nodes.
std::filesystem::path WriteBenchTemplate() {
  nlohmann::json root = BenchNode("Root");
  for (int row = 0; row < 13; ++row) {
    nlohmann::json r = BenchNode("Row" + std::to_string(row));
    // The first push_back finds no "children" key: operator[] adds it as null, and push_back turns
    // the null into an array.
    for (int cell = 0; cell < 22; ++cell)
      r["children"].push_back(BenchNode("Cell" + std::to_string(cell)));
    // This copies the row, so its cells must be in it by now.
    root["children"].push_back(r);
  }
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "engine-template-bench";
  std::filesystem::create_directories(dir / "Prefabs");
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // its folder is returned.
  std::ofstream(dir / "Prefabs/Bench300.json") << root.dump(1);
  return dir;
}

Resources MakeResources() {
  ComponentRegistry registry;
  registry.Register("Tint", ReadTint);
  return Resources({WriteBenchTemplate()}, std::move(registry));
}

void BM_InstantiateTemplate300(benchmark::State& state) {
  Resources resources = MakeResources();
  Scene scene;
  GameObject* parent = scene.CreateObject("Parent");
  for (auto _ : state) {
    GameObject* root = resources.Instantiate("Prefabs/Bench300", parent);
    benchmark::DoNotOptimize(root);
    // Each copy is removed outside the timing; left in place, the parent would gain 300 nodes per
    // iteration.
    state.PauseTiming();
    GameObject::Destroy(root);
    scene.FlushDestroyed();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InstantiateTemplate300)->Unit(benchmark::kMicrosecond);

void BM_ParseAndInstantiateTemplate300(benchmark::State& state) {
  Resources resources = MakeResources();
  Scene scene;
  GameObject* parent = scene.CreateObject("Parent");
  for (auto _ : state) {
    // Clearing the caches is inside the timed part, so its cost counts too.
    resources.ClearCaches();
    GameObject* root = resources.Instantiate("Prefabs/Bench300", parent);
    benchmark::DoNotOptimize(root);
    state.PauseTiming();
    GameObject::Destroy(root);
    scene.FlushDestroyed();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ParseAndInstantiateTemplate300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
