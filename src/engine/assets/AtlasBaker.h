#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

// Bakes sprite atlases from SVG sources, as the build's atlas_baker tool does.
//
// Sources: <source>/<Atlas>/<sprite>.svg, one sprite per file at the SVG's own pixel size, and an
// optional <source>/<Atlas>/sprites.json with nine-slice borders (pixels) and pivots:
//   {"panel": {"border": 24}, "arrow": {"border": [left, bottom, right, top], "pivot": [0.5, 0]}}
// Output: <output>/<Atlas>/page0.qoi, page1.qoi, ... (QOI images, which decode several times
// faster than PNG: pages are read at start-up) and <output>/<Atlas>/atlas.json:
//   {"source_hash": "...", "pages": [{"file": "page0.qoi", "width": w, "height": h}],
//    "sprites": [{"name": "panel", "page": 0, "x": 2, "y": 2, "w": 96, "h": 96,
//                 "border": [left, bottom, right, top], "pivot": [x, y]}]}
// with x, y the sprite's top-left corner on its page. An atlas whose sources are unchanged since
// the last bake is not touched, and files are only rewritten when their bytes change.
class AtlasBaker {
 public:
  struct Result {
    int baked = 0;
    int unchanged = 0;
    // "<file>: <message>" lines; any error leaves that atlas's outputs as they were.
    std::vector<std::string> errors;
    bool ok() const { return errors.empty(); }
  };

  explicit AtlasBaker(int max_page_size = 2048, int padding = 2)
      : max_page_size_(max_page_size), padding_(padding) {}

  Result Bake(const std::filesystem::path& source, const std::filesystem::path& output) const;

 private:
  enum class Outcome { kBaked, kUnchanged, kFailed };
  Outcome BakeAtlas(const std::filesystem::path& source, const std::filesystem::path& output,
                    std::vector<std::string>& errors) const;
  std::string Fingerprint(const std::filesystem::path& source,
                          const std::vector<std::filesystem::path>& files) const;

  int max_page_size_;
  int padding_;
};

}  // namespace engine
