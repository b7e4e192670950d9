#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

// The sprites of one baked atlas: the index (atlas.json) is read up front, each page image on the
// first lookup of a sprite on it. Sprites stay valid as long as the atlas lives.
class SpriteAtlas {
 public:
  // Reads `<directory>/atlas.json`; nullptr (after a logged error) when it is missing or malformed.
  static std::shared_ptr<SpriteAtlas> Load(std::string name,
                                           const std::filesystem::path& directory);

  const std::string& name() const { return name_; }
  size_t spriteCount() const { return entries_.size(); }
  size_t pageCount() const { return pages_.size(); }
  // The sprite with its page loaded; nullptr when there is none or its page cannot be read.
  const Sprite* Find(std::string_view sprite);

 private:
  struct Page {
    std::filesystem::path file;
    std::shared_ptr<Texture> texture;
    bool tried = false;
  };
  struct Entry {
    Sprite sprite;
    size_t page = 0;
  };

  SpriteAtlas(std::string name, std::filesystem::path directory)
      : name_(std::move(name)), directory_(std::move(directory)) {}
  bool ReadIndex(const std::string& text);
  // Throws on a missing or malformed member.
  void ReadEntries(const nlohmann::json& index);
  bool LoadPage(size_t page);

  std::string name_;
  std::filesystem::path directory_;
  std::vector<Page> pages_;
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine
