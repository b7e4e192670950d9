#include "engine/assets/SpriteAtlas.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "engine/assets/ReadFile.h"
#include "engine/base/Log.h"

namespace engine {

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(std::string name,
                                               const std::filesystem::path& directory) {
  std::optional<std::string> text = ReadFile(directory / "atlas.json");
  if (!text) {
    Log::Error("atlas {}: cannot read {}", name, (directory / "atlas.json").string());
    return nullptr;
  }
  std::shared_ptr<SpriteAtlas> atlas(new SpriteAtlas(std::move(name), directory));
  if (!atlas->ReadIndex(*text)) return nullptr;
  return atlas;
}

// The index is written by AtlasBaker; a malformed one is reported, not trusted.
bool SpriteAtlas::ReadIndex(const std::string& text) {
  try {
    nlohmann::json index = nlohmann::json::parse(text);
    for (const auto& page : index.at("pages"))
      pages_.push_back({directory_ / page.at("file").get<std::string>()});
    for (const auto& item : index.at("sprites")) {
      Entry entry;
      entry.page = item.at("page").get<size_t>();
      if (entry.page >= pages_.size()) throw std::out_of_range("sprite on a missing page");
      Sprite& sprite = entry.sprite;
      sprite.atlas = name_;
      sprite.name = item.at("name").get<std::string>();
      sprite.pixel_rect = {item.at("x").get<float>(), item.at("y").get<float>(),
                           item.at("w").get<float>(), item.at("h").get<float>()};
      const auto& border = item.at("border");
      sprite.border = {border.at(0).get<float>(), border.at(1).get<float>(),
                       border.at(2).get<float>(), border.at(3).get<float>()};
      sprite.pivot = {item.at("pivot").at(0).get<float>(), item.at("pivot").at(1).get<float>()};
      entries_.emplace(sprite.name, std::move(entry));
    }
  } catch (const std::exception& error) {
    Log::Error("atlas {}: malformed atlas.json in {}: {}", name_, directory_.string(),
               error.what());
    return false;
  }
  return true;
}

const Sprite* SpriteAtlas::Find(std::string_view sprite) {
  auto it = entries_.find(sprite);
  if (it == entries_.end()) return nullptr;
  Entry& entry = it->second;
  if (!entry.sprite.texture && !LoadPage(entry.page)) return nullptr;
  return &entry.sprite;
}

bool SpriteAtlas::LoadPage(size_t page) {
  Page& p = pages_[page];
  if (!p.tried) {
    p.tried = true;
    p.texture = Texture::Load(p.file);
    if (!p.texture) Log::Error("atlas {}: cannot load page {}", name_, p.file.string());
    for (auto& [name, entry] : entries_)
      if (entry.page == page) entry.sprite.texture = p.texture;
  }
  return p.texture != nullptr;
}

}  // namespace engine
