/*
 * Turns an atlas index into named sprites and attaches their textures on demand. Load creates the
 * object and has ReadIndex parse the JSON; ReadEntries fills the pages and entries, and throws on
 * bad data, which ReadIndex turns into a logged failure. Find later calls LoadPage for a sprite
 * without a texture, and that one call serves the other sprites on the page too.
 */
#include "engine/assets/SpriteAtlas.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "engine/assets/ReadFile.h"
#include "engine/base/JsonReader.h"
#include "engine/base/Log.h"

namespace engine {

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(std::string name,
                                               const std::filesystem::path& directory) {
  std::optional<std::string> text = ReadFile(directory / "atlas.json");
  if (!text) {
    Log::Error("atlas {}: cannot read {}", name, (directory / "atlas.json").string());
    return nullptr;
  }
  // The constructor is private, which rules out make_shared. If the index fails, the half-filled
  // atlas is dropped here and never reaches the caller.
  std::shared_ptr<SpriteAtlas> atlas(new SpriteAtlas(std::move(name), directory));
  if (!atlas->ReadIndex(*text)) return nullptr;
  return atlas;
}

// The index is written by AtlasBaker; a malformed one is reported, not trusted.
bool SpriteAtlas::ReadIndex(const std::string& text) {
  std::string error;
  auto index = JsonReader::Parse<nlohmann::json>(text, error);
  if (!index) {
    Log::Error("atlas {}: {}: {}", name_, (directory_ / "atlas.json").string(), error);
    return false;
  }
  try {
    ReadEntries(*index);
  } catch (const std::exception& e) {
    Log::Error("atlas {}: malformed atlas.json in {}: {}", name_, directory_.string(), e.what());
    return false;
  }
  return true;
}

namespace {

// A number of the index as a float; throws (reported by ReadIndex) for anything else.
float IndexNumber(const nlohmann::json& value) {
  if (!JsonReader::IsFloatNumber(value)) throw std::out_of_range("a sprite number out of range");
  return value.get<float>();
}

}  // namespace

void SpriteAtlas::ReadEntries(const nlohmann::json& index) {
  // Pages come first because the sprite check below compares against pages_.size().
  for (const auto& page : index.at("pages"))
    pages_.push_back({directory_ / page.at("file").get<std::string>()});
  for (const auto& item : index.at("sprites")) {
    Entry entry;
    const auto& page = item.at("page");
    // With two pages, 0 and 1 pass and 2 throws. The type test stops a value such as 1.5 from
    // being cut to 1.
    if (!page.is_number_unsigned() || page.get<uint64_t>() >= pages_.size())
      throw std::out_of_range("sprite on a missing page");
    entry.page = page.get<size_t>();
    Sprite& sprite = entry.sprite;
    sprite.atlas = name_;
    sprite.name = item.at("name").get<std::string>();
    sprite.pixel_rect = {IndexNumber(item.at("x")), IndexNumber(item.at("y")),
                         IndexNumber(item.at("w")), IndexNumber(item.at("h"))};
    const auto& border = item.at("border");
    sprite.border = {IndexNumber(border.at(0)), IndexNumber(border.at(1)),
                     IndexNumber(border.at(2)), IndexNumber(border.at(3))};
    sprite.pivot = {IndexNumber(item.at("pivot").at(0)), IndexNumber(item.at("pivot").at(1))};
    // emplace keeps the first of two sprites with the same name. Map nodes do not move, so
    // pointers returned by Find stay valid.
    entries_.emplace(sprite.name, std::move(entry));
  }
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
    // Set before loading, so a page that fails is logged once and not tried again; later lookups
    // on it return nullptr.
    p.tried = true;
    p.texture = Texture::Load(p.file);
    if (!p.texture) Log::Error("atlas {}: cannot load page {}", name_, p.file.string());
    // The texture goes to every sprite of the page, which lets Find skip this function for them
    // from now on.
    for (auto& [name, entry] : entries_)
      if (entry.page == page) entry.sprite.texture = p.texture;
  }
  return p.texture != nullptr;
}

}  // namespace engine
