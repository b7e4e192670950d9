#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/ComponentRegistry.h"

namespace engine {

class AudioClip;
class GameObject;
class SpriteAtlas;
struct Sprite;
struct TemplateSource;

// Resources by path, as the game names them ("Prefabs/UI/Tip", "SpriteAtlas/Common",
// "AudioClips/button"), searched in the asset roots in order (the build's baked folder first, then
// the source assets). Loaded resources are cached. A missing resource returns nothing; the caller
// decides what to log.
class Resources {
 public:
  explicit Resources(std::vector<std::filesystem::path> roots);
  // With the given component types instead of the engine's (tests, tools).
  Resources(std::vector<std::filesystem::path> roots, ComponentRegistry components);
  ~Resources();

  // The roots compiled into the build (ENGINE_DEFAULT_ASSET_ROOTS), or ENGINE_ASSET_ROOTS from the
  // environment when set; ':'-separated.
  static std::vector<std::filesystem::path> DefaultRoots();
  const std::vector<std::filesystem::path>& roots() const { return roots_; }

  // Whether `path` is a resource path: relative, '/'-separated, without "." or ".." parts, so
  // that it cannot name a file outside the roots.
  static bool IsValidPath(std::string_view path);
  // The first existing file for `path` with one of the extensions (each with its dot). An invalid
  // path is logged and finds nothing.
  std::optional<std::filesystem::path> Resolve(std::string_view path,
                                               const std::vector<std::string>& extensions) const;

  // Builds the template at `path` (".json") under `parent`. On failure returns nullptr, builds
  // nothing, and writes "<file>: <message>" lines into `error` (or the log when `error` is null).
  GameObject* Instantiate(std::string_view path, GameObject* parent, std::string* error = nullptr);
  // Whether a template exists at `path`.
  bool HasTemplate(std::string_view path) const;
  // The parsed template at `path`, read once and cached. nullptr without an error line when there
  // is no such file; nullptr with "<file>: <message>" lines in `errors` when it is unreadable.
  std::shared_ptr<const TemplateSource> LoadTemplate(std::string_view path,
                                                     std::vector<std::string>& errors);
  // Drops the cached template at `path`, so that its next use reads the file again (for a
  // template that changes while the program runs; the other caches stay).
  void ForgetTemplate(std::string_view path);

  // "SpriteAtlas/<atlas>" baked by the atlas tool; nullptr when missing.
  std::shared_ptr<SpriteAtlas> LoadAtlas(std::string_view atlas);
  // A sprite by atlas and name, or by "atlas/name"; nullptr when missing.
  const Sprite* LoadSprite(std::string_view atlas, std::string_view name);
  const Sprite* LoadSprite(std::string_view full_name);

  // A text asset (".txt", ".json", ".csv", ".bytes"); nullopt when missing.
  std::optional<std::string> LoadText(std::string_view path);
  // An audio clip (".wav", ".ogg"); nullptr when missing.
  std::shared_ptr<AudioClip> LoadAudioClip(std::string_view path);

  ComponentRegistry& components() { return components_; }
  void ClearCaches();

 private:
  std::vector<std::filesystem::path> roots_;
  ComponentRegistry components_;
  std::unordered_map<std::string, std::shared_ptr<SpriteAtlas>> atlases_;
  // Atlases dropped by ClearCaches: images may still point at their sprites.
  std::vector<std::shared_ptr<SpriteAtlas>> retired_atlases_;
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips_;
  std::unordered_map<std::string, std::shared_ptr<const TemplateSource>> templates_;
  std::unordered_map<std::string, std::string> texts_;
};

}  // namespace engine
