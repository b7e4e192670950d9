/*
 * Turns each source folder that holds SVG files into an atlas of page images plus a JSON index.
 * Control runs from Bake to BakeAtlas, which first compares a hash of the inputs with the one
 * stored in the output's index and stops there when they agree. Otherwise sprites are rasterised
 * and given their settings, packed, drawn page by page and written, with the index following the
 * pages and stale files removed last. Sprites, sizes and placements are parallel lists, so index i
 * means the same sprite from loading to the index. Problems are collected as text in one error
 * list shared by all atlases, and a failed atlas does not stop the next.
 */
#include "engine/assets/AtlasBaker.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>
#include <system_error>

#include "engine/assets/AtlasPacker.h"
#include "engine/assets/ReadFile.h"
#include "engine/base/JsonReader.h"
#include "engine/render/QoiEncoder.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Bump when the output format, the packing or the rasterisation changes, so every atlas is baked
// again.
constexpr int kFormatVersion = 3;
constexpr const char* kIndexFile = "atlas.json";
constexpr const char* kSettingsFile = "sprites.json";

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A sprite that the settings file leaves out keeps these defaults, as does a key missing from its
// entry.
struct SpriteSettings {
  SpriteBorder border;
  Vec2 pivot{0.5f, 0.5f};
};

// Owns its surface through the unique pointer, so a sprite can be moved into a list but not
// copied.
struct SourceSprite {
  std::string name;
  SurfacePtr pixels{nullptr, &SDL_FreeSurface};
  SpriteSettings settings;
};

// Directory order is unspecified, so the sort is what makes the fingerprint and the packing
// repeatable. A directory that cannot be opened yields an empty list. The extension test is
// case-sensitive: "a.SVG" is not picked up.
std::vector<fs::path> SvgFiles(const fs::path& directory) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(directory, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".svg")
      files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// Looks one level deep only. A folder without SVG files is not an atlas, so Bake treats its
// earlier output as that of a removed atlas.
std::vector<fs::path> AtlasDirectories(const fs::path& source) {
  std::vector<fs::path> directories;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(source, ec))
    if (entry.is_directory() && !SvgFiles(entry.path()).empty())
      directories.push_back(entry.path());
  std::sort(directories.begin(), directories.end());
  return directories;
}

// Takes the running hash so that calls can be chained: hashing "a" and then "b" gives the same
// result as "ab", which is why Fingerprint adds separators. The bytes are read as unsigned so that
// values above 127 are not sign-extended into the upper bits of the hash.
uint64_t Fnv1a(uint64_t hash, std::string_view bytes) {
  for (unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3ull;
  return hash;
}

// Returns a null surface with `error` set on failure; otherwise the caller owns a surface in
// RGBA32.
SurfacePtr Rasterise(const fs::path& file, std::string& error) {
  std::optional<std::string> bytes = ReadFile(file);
  if (!bytes) {
    error = "cannot read the file";
    return {nullptr, &SDL_FreeSurface};
  }
  // SDL_image leaks the parse of a document it rejects: only hand it what looks like SVG.
  if (bytes->find("<svg") == std::string::npos) {
    error = "cannot rasterise SVG: no <svg> element";
    return {nullptr, &SDL_FreeSurface};
  }
  // The stream reads directly from `bytes` without copying, so the string has to outlive it. The
  // loader leaves the stream open, hence the close below on success and failure alike.
  SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  SDL_Surface* raster = stream ? IMG_LoadSVG_RW(stream) : nullptr;
  if (stream) SDL_RWclose(stream);
  if (!raster) {
    error = std::string("cannot rasterise SVG: ") + IMG_GetError();
    return {nullptr, &SDL_FreeSurface};
  }
  // PixelAt, SetPixel and the encoder work on four bytes per pixel in the order R, G, B, A, so the
  // raster is converted whatever format the loader chose.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raster, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raster);
  if (!rgba) error = std::string("cannot convert the raster: ") + SDL_GetError();
  return {rgba, &SDL_FreeSurface};
}

bool IsNumberArray(const json& value, size_t size) {
  return value.is_array() && value.size() == size &&
         std::all_of(value.begin(), value.end(),
                     [](const json& v) { return JsonReader::IsFloatNumber(v); });
}

// A single number applies to all four sides: 24 gives {24, 24, 24, 24}. A negative single number
// falls through to the array test and is refused there, as is a list of three.
std::optional<SpriteBorder> ReadBorder(const json& value) {
  if (JsonReader::IsFloatNumber(value) && value.get<float>() >= 0.f) {
    float all = value.get<float>();
    return SpriteBorder{all, all, all, all};
  }
  if (!IsNumberArray(value, 4)) return std::nullopt;
  SpriteBorder border{value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                      value[3].get<float>()};
  if (border.left < 0.f || border.bottom < 0.f || border.right < 0.f || border.top < 0.f)
    return std::nullopt;
  return border;
}

// sprites.json: {"<sprite>": {"border": n | [left, bottom, right, top], "pivot": [x, y]}}.
bool ReadSettings(const fs::path& file, std::map<std::string, SpriteSettings>& out,
                  std::vector<std::string>& errors) {
  std::optional<std::string> text = ReadFile(file);
  // The settings file is optional; without it the sprites keep their defaults.
  if (!text) return true;
  std::string label = file.string();
  // Returns false so that a check can report and leave in one statement; reading stops at the
  // first problem.
  auto fail = [&](const std::string& message) {
    errors.push_back(label + ": " + message);
    return false;
  };
  std::string error;
  auto parsed = JsonReader::Parse<json>(*text, error);
  if (!parsed) return fail(error);
  const json& settings = *parsed;
  if (!settings.is_object()) return fail("must be an object of sprite names");
  for (const auto& [name, entry] : settings.items()) {
    // `out` must already hold an entry for each loaded sprite, since its keys serve as the list of
    // valid names. This way a misspelt name is reported rather than silently added.
    if (!out.count(name)) return fail("\"" + name + "\": no such sprite (" + name + ".svg)");
    if (!entry.is_object()) return fail("\"" + name + "\": must be an object");
    SpriteSettings& sprite = out[name];
    for (const auto& [key, value] : entry.items()) {
      if (key == "border") {
        std::optional<SpriteBorder> border = ReadBorder(value);
        if (!border)
          return fail("\"" + name + "\": border must be n or [left, bottom, right, top] >= 0");
        sprite.border = *border;
      } else if (key == "pivot") {
        if (!IsNumberArray(value, 2)) return fail("\"" + name + "\": pivot must be [x, y]");
        sprite.pivot = {value[0].get<float>(), value[1].get<float>()};
      } else {
        return fail("\"" + name + "\": unknown key \"" + key + "\"");
      }
    }
  }
  return true;
}

// Rows are `pitch` bytes apart, which may be more than width * 4. memcpy reads the pixel without
// assuming alignment, and the value is only passed on, never split into channels.
uint32_t PixelAt(const SDL_Surface& surface, int x, int y) {
  uint32_t pixel;
  std::memcpy(&pixel, static_cast<const uint8_t*>(surface.pixels) + y * surface.pitch + x * 4, 4);
  return pixel;
}

// Does no bounds check: the caller has to keep x and y inside the page.
void SetPixel(SDL_Surface& surface, int x, int y, uint32_t pixel) {
  std::memcpy(static_cast<uint8_t*>(surface.pixels) + y * surface.pitch + x * 4, &pixel, 4);
}

// Copies the sprite to (x, y) and repeats its edge pixels `extrude` pixels outwards, so that
// filtering at the sprite's edge never samples a neighbour.
void CopyExtruded(const SDL_Surface& sprite, SDL_Surface& page, int x, int y, int extrude) {
  // Clamping maps positions outside the sprite to its nearest edge pixel. With a width of 3 and
  // `extrude` 1, col runs from -1 to 3 and reads columns 0, 0, 1, 2, 2; placed at x = 2, that
  // fills page columns 1 to 5. The page must have `extrude` free pixels around the sprite.
  for (int row = -extrude; row < sprite.h + extrude; ++row)
    for (int col = -extrude; col < sprite.w + extrude; ++col)
      SetPixel(page, x + col, y + row,
               PixelAt(sprite, std::clamp(col, 0, sprite.w - 1), std::clamp(row, 0, sprite.h - 1)));
}

std::string EncodePage(const SDL_Surface& page) {
  return QoiEncoder::Encode({static_cast<const uint8_t*>(page.pixels), page.w, page.h, page.pitch});
}

// Replaces `file` only when `bytes` differ from what it holds, through a temporary file so that
// a reader never sees half a file.
bool WriteIfChanged(const fs::path& file, const std::string& bytes, std::string& error) {
  // Leaving an identical file alone also keeps its modification time.
  if (std::optional<std::string> current = ReadFile(file); current && *current == bytes)
    return true;
  fs::path temporary = file;
  temporary += ".tmp";
  {
    // The inner scope closes the stream before the rename, so buffered bytes have been handed over
    // and the file is no longer open when it is moved.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      error = "cannot write " + temporary.string();
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temporary, file, ec);
  if (ec) error = "cannot replace " + file.string() + ": " + ec.message();
  return !ec;
}

// WritePages, the index and IsKeptPage all take page names from here, so they agree on the
// spelling.
std::string PageFile(size_t page) {
  return fmt::format("page{}.qoi", page);
}

// Pages of earlier bakes were PNG files: they count as baked output too, so they are cleared.
bool IsPageFile(const std::string& name) {
  bool page_extension = name.ends_with(".qoi") || name.ends_with(".png");
  // "page" and the extension take 8 characters, so a longer name has at least one character
  // between them, and those must all be digits. "page12.qoi" passes with "12"; "page.qoi" is
  // exactly 8 long and does not.
  return name.size() > 8 && name.starts_with("page") && page_extension &&
         std::all_of(name.begin() + 4, name.end() - 4, [](char c) { return c >= '0' && c <= '9'; });
}

// A missing, malformed or incomplete index counts as out of date, which leads to a new bake
// instead of an error. The listed pages must exist too, so deleting one page is enough to have the
// atlas baked again. Page contents are not compared.
bool IsUpToDate(const fs::path& output, const std::string& fingerprint) {
  std::optional<std::string> text = ReadFile(output / kIndexFile);
  if (!text) return false;
  // With exceptions off, a syntax error gives a discarded value, which fails the is_object test
  // below.
  json index = json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!index.is_object() || !index.contains("source_hash") || index["source_hash"] != fingerprint ||
      !index.contains("pages") || !index["pages"].is_array())
    return false;
  for (const json& page : index["pages"])
    if (!page.is_object() || !page.contains("file") || !page["file"].is_string() ||
        !fs::is_regular_file(output / page["file"].get<std::string>()))
      return false;
  return true;
}

// Compares with generated names rather than parsing the number, so "page00.qoi" or "page0.png" is
// not kept even though IsPageFile accepts it.
bool IsKeptPage(const std::string& name, size_t keep_pages) {
  for (size_t page = 0; page < keep_pages; ++page)
    if (name == PageFile(page)) return true;
  return false;
}

// Removes what a bake wrote into `directory` except the first `keep_pages` pages and, with
// `keep_index`, the index; a directory left empty goes too.
void RemoveBakedFiles(const fs::path& directory, size_t keep_pages, bool keep_index) {
  std::error_code ec;
  // Files are collected first and removed after the loop, because whether a directory iterator
  // notices changes made while it runs is unspecified.
  std::vector<fs::path> stale;
  for (const auto& entry : fs::directory_iterator(directory, ec)) {
    std::string name = entry.path().filename().string();
    bool baked = IsPageFile(name) || name == kIndexFile;
    bool kept = IsKeptPage(name, keep_pages) || (keep_index && name == kIndexFile);
    if (baked && !kept) stale.push_back(entry.path());
  }
  for (const fs::path& file : stale) fs::remove(file, ec);
  // Files that are not baked output keep the directory alive. If the emptiness test itself fails
  // it returns false, and the directory stays.
  if (fs::is_empty(directory, ec)) fs::remove(directory, ec);
}

using IndexJson = nlohmann::ordered_json;

// Settings are read as floats; printing them rounded keeps 0.45 from showing as 0.449999988.
double Tidy(float value) {
  // Works in double: 0.45f widens to about 0.449999988, times 1e4 is about 4499.9999, which rounds
  // to 4500 and divides back to 0.45. Anything beyond four decimals is lost.
  return std::round(static_cast<double>(value) * 1e4) / 1e4;
}

// x, y, w and h describe the sprite itself, without its extruded edge. The ordered JSON type keeps
// the keys in the order written here.
IndexJson IndexEntry(const SourceSprite& sprite, const AtlasPacker::Placement& at) {
  const SpriteBorder& b = sprite.settings.border;
  Vec2 pivot = sprite.settings.pivot;
  return {{"name", sprite.name},
          {"page", at.page},
          {"x", at.x},
          {"y", at.y},
          {"w", sprite.pixels->w},
          {"h", sprite.pixels->h},
          {"border", {Tidy(b.left), Tidy(b.bottom), Tidy(b.right), Tidy(b.top)}},
          {"pivot", {Tidy(pivot.x), Tidy(pivot.y)}}};
}

// One page or sprite per line keeps the index readable and its changes small.
std::string FormatIndex(const std::string& fingerprint, const IndexJson& pages,
                        const IndexJson& sprites) {
  auto lines = [](const IndexJson& items) {
    std::string out = "[";
    // The separator goes before each item but the first, so there is no trailing comma; an empty
    // list comes out as "[]".
    for (size_t i = 0; i < items.size(); ++i) out += (i ? ",\n    " : "\n    ") + items[i].dump();
    return out + (items.empty() ? "]" : "\n  ]");
  };
  return "{\n  \"source_hash\": " + IndexJson(fingerprint).dump() +
         ",\n  \"pages\": " + lines(pages) + ",\n  \"sprites\": " + lines(sprites) + "\n}\n";
}

// Rasterises every SVG and attaches its settings; false after reporting every problem found.
bool LoadSprites(const fs::path& source, const std::vector<fs::path>& files,
                 const AtlasPacker& packer, std::vector<SourceSprite>& sprites,
                 std::vector<std::string>& errors) {
  // The list may already hold errors of other atlases, so only growth from here on counts as a
  // failure of this one.
  size_t errors_before = errors.size();
  std::map<std::string, SpriteSettings> settings;
  for (const fs::path& file : files) {
    SourceSprite sprite;
    sprite.name = file.stem().string();
    std::string error;
    sprite.pixels = Rasterise(file, error);
    if (!sprite.pixels) {
      errors.push_back(file.string() + ": " + error);
      // Goes on to the next file so that one run reports all the sprites that fail to load.
      continue;
    }
    if (!packer.Fits({sprite.pixels->w, sprite.pixels->h}))
      errors.push_back(fmt::format("{}: {}x{} px does not fit an atlas page", file.string(),
                                   sprite.pixels->w, sprite.pixels->h));
    // Registers the name with default settings; ReadSettings accepts only names entered here.
    settings[sprite.name] = {};
    sprites.push_back(std::move(sprite));
  }
  // Must come before the settings are read: a sprite that failed to rasterise has no entry, and
  // its settings would be reported as belonging to no sprite.
  if (errors.size() > errors_before) return false;
  fs::path settings_file = source / kSettingsFile;
  if (!ReadSettings(settings_file, settings, errors)) return false;
  for (SourceSprite& sprite : sprites) {
    sprite.settings = settings[sprite.name];
    const SpriteBorder& b = sprite.settings.border;
    // Opposite borders may meet but not overlap: a border of 24 is accepted on a 48x48 sprite and
    // refused on one 47 px wide.
    if (b.left + b.right > sprite.pixels->w || b.bottom + b.top > sprite.pixels->h)
      errors.push_back(fmt::format("{}: border of \"{}\" is larger than its {}x{} px",
                                   settings_file.string(), sprite.name, sprite.pixels->w,
                                   sprite.pixels->h));
  }
  return errors.size() == errors_before;
}

// Draws and writes each page, listing it in `pages`.
bool WritePages(const fs::path& output, const std::vector<SourceSprite>& sprites,
                const AtlasPacker::Layout& layout, int extrude, IndexJson& pages,
                std::vector<std::string>& errors) {
  for (size_t page = 0; page < layout.pages.size(); ++page) {
    AtlasPacker::Size size = layout.pages[page];
    fs::path file = output / PageFile(page);
    SurfacePtr image(
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    if (!image) {
      errors.push_back(file.string() + ": cannot create the page: " + SDL_GetError());
      return false;
    }
    // Space that no sprite covers is zero in all channels, so equal input gives equal page bytes
    // for WriteIfChanged to compare.
    SDL_FillRect(image.get(), nullptr, 0);
    // placements[i] belongs to sprites[i], as the packer reports in input order whatever order it
    // placed them in.
    for (size_t i = 0; i < sprites.size(); ++i)
      if (layout.placements[i].page == static_cast<int>(page))
        CopyExtruded(*sprites[i].pixels, *image, layout.placements[i].x, layout.placements[i].y,
                     extrude);
    std::string error;
    if (!WriteIfChanged(file, EncodePage(*image), error)) {
      errors.push_back(file.string() + ": " + error);
      return false;
    }
    pages.push_back({{"file", PageFile(page)}, {"width", size.width}, {"height", size.height}});
  }
  return true;
}

}  // namespace

// Returns before the cleanup when `source` is not a directory, so a mistyped path does not empty
// the output. An atlas that fails is still in `atlases`, so the cleanup passes over its output.
AtlasBaker::Result AtlasBaker::Bake(const fs::path& source, const fs::path& output) const {
  Result result;
  if (!fs::is_directory(source)) {
    result.errors.push_back(source.string() + ": not a directory of atlas folders");
    return result;
  }
  std::vector<fs::path> atlases = AtlasDirectories(source);
  for (const fs::path& atlas : atlases) {
    switch (BakeAtlas(atlas, output / atlas.filename(), result.errors)) {
      case Outcome::kBaked:
        ++result.baked;
        break;
      case Outcome::kUnchanged:
        ++result.unchanged;
        break;
      case Outcome::kFailed:
        break;
    }
  }
  // Atlases whose sources are gone must not stay loadable.
  std::error_code ec;
  // Only a folder holding an index is taken for a baked atlas; other folders in `output` are left
  // alone. If `output` does not exist, the loop has nothing to visit.
  for (const auto& entry : fs::directory_iterator(output, ec))
    if (entry.is_directory() && fs::exists(entry.path() / kIndexFile) &&
        std::none_of(atlases.begin(), atlases.end(),
                     [&](const fs::path& a) { return a.filename() == entry.path().filename(); }))
      RemoveBakedFiles(entry.path(), 0, false);
  return result;
}

// Covers whatever can change the result: the format version, page size, padding, and the name and
// bytes of each input. `files` must be sorted, since the order affects the hash.
std::string AtlasBaker::Fingerprint(const fs::path& source,
                                    const std::vector<fs::path>& files) const {
  uint64_t hash = 0xcbf29ce484222325ull;
  hash = Fnv1a(hash, fmt::format("v{} {} {}", kFormatVersion, max_page_size_, padding_));
  std::vector<fs::path> inputs = files;
  inputs.push_back(source / kSettingsFile);
  for (const fs::path& file : inputs) {
    std::optional<std::string> bytes = ReadFile(file);
    hash = Fnv1a(hash, file.filename().string());
    // The length between name and contents marks where each file ends, so bytes cannot shift from
    // one input to the next unnoticed. An empty file adds "0" and an absent one "none", so
    // creating an empty settings file still changes the hash.
    hash = Fnv1a(hash, bytes ? fmt::format("\n{}\n", bytes->size()) : std::string("\nnone\n"));
    if (bytes) hash = Fnv1a(hash, *bytes);
  }
  return fmt::format("{:016x}", hash);
}

AtlasBaker::Outcome AtlasBaker::BakeAtlas(const fs::path& source, const fs::path& output,
                                          std::vector<std::string>& errors) const {
  std::vector<fs::path> files = SvgFiles(source);
  std::string fingerprint = Fingerprint(source, files);
  if (IsUpToDate(output, fingerprint)) return Outcome::kUnchanged;

  AtlasPacker packer(max_page_size_, padding_);
  std::vector<SourceSprite> sprites;
  if (!LoadSprites(source, files, packer, sprites, errors)) return Outcome::kFailed;
  // Built in sprite order, which ties each placement back to its sprite.
  std::vector<AtlasPacker::Size> sizes;
  sizes.reserve(sprites.size());
  for (const SourceSprite& sprite : sprites) sizes.push_back({sprite.pixels->w, sprite.pixels->h});
  std::optional<AtlasPacker::Layout> layout = packer.Pack(sizes);
  if (!layout) {
    errors.push_back(source.string() + ": sprites do not fit the atlas pages");
    return Outcome::kFailed;
  }

  std::error_code ec;
  // The folder is made only after loading and packing succeed, so bad sources do not leave an
  // empty one behind.
  fs::create_directories(output, ec);
  if (ec) {
    errors.push_back(output.string() + ": " + ec.message());
    return Outcome::kFailed;
  }
  IndexJson pages = IndexJson::array(), entries = IndexJson::array();
  // Neighbours share the gap between them, so each may extrude over half of it: padding 2 gives 1
  // pixel each, and padding 3 also gives 1, with one pixel left unused.
  if (!WritePages(output, sprites, *layout, padding_ / 2, pages, errors)) return Outcome::kFailed;
  for (size_t i = 0; i < sprites.size(); ++i)
    entries.push_back(IndexEntry(sprites[i], layout->placements[i]));
  std::string error;
  // Written after the pages because it carries the new hash: if a page fails, the new hash is not
  // recorded and the next run does not take the atlas for finished.
  if (!WriteIfChanged(output / kIndexFile, FormatIndex(fingerprint, pages, entries), error)) {
    errors.push_back(error);
    return Outcome::kFailed;
  }
  // Runs after the new index is in place, so the pages removed are ones it no longer names. After
  // a shrink from three pages to two, page0 and page1 stay and page2 goes.
  RemoveBakedFiles(output, layout->pages.size(), true);
  return Outcome::kBaked;
}

}  // namespace engine
