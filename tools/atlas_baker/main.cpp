// Bakes the SVG sprite sources of every atlas folder into QOI pages and an atlas.json index.

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/assets/AtlasBaker.h"

int main(int argc, char** argv) {
  CLI::App app{"Bakes SVG sprite atlases into QOI pages with an atlas.json index."};
  std::string source;
  std::string output;
  int max_page_size = 2048;
  int padding = 2;
  app.add_option("--source", source, "folder of atlas folders holding <sprite>.svg files")
      ->required()
      ->check(CLI::ExistingDirectory);
  app.add_option("--output", output, "folder that receives <atlas>/page*.qoi and atlas.json")
      ->required();
  app.add_option("--max-page-size", max_page_size, "largest page edge in pixels")
      ->check(CLI::Range(64, 8192));
  app.add_option("--padding", padding, "pixels between sprites, filled by edge extrusion")
      ->check(CLI::Range(0, 16));
  CLI11_PARSE(app, argc, argv);

  engine::AtlasBaker::Result result =
      engine::AtlasBaker(max_page_size, padding).Bake(source, output);
  for (const std::string& error : result.errors) fmt::print(stderr, "atlas_baker: {}\n", error);
  fmt::print("atlas_baker: {} atlas(es) baked, {} unchanged\n", result.baked, result.unchanged);
  return result.ok() ? 0 : 1;
}
