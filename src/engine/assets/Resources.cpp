/*
 * Finds assets by path under a list of root folders and keeps what it loads. Each loader looks in
 * its own map first, then asks Resolve for a file, reads or parses it, and stores the result under
 * the requested path. Failures are not stored, so the next call searches the disk again. The maps
 * change without a lock, so use from several threads needs outside synchronisation.
 */
#include "engine/assets/Resources.h"

#include <cstdlib>
#include <system_error>

#include "engine/assets/AudioClip.h"
#include "engine/assets/ReadFile.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/assets/TemplateSource.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

const std::vector<std::string> kTemplateExtensions = {".json"};
// Order matters: within one root, Resolve prefers an earlier extension, so "a.txt" hides "a.json"
// from LoadText.
const std::vector<std::string> kTextExtensions = {".txt", ".json", ".csv", ".bytes"};
const std::vector<std::string> kAudioExtensions = {".wav", ".ogg"};

// Empty pieces are skipped: "a::b:" gives the two roots a and b.
std::vector<std::filesystem::path> SplitRoots(std::string_view list) {
  std::vector<std::filesystem::path> roots;
  while (!list.empty()) {
    size_t colon = list.find(':');
    std::string_view root = list.substr(0, colon);
    if (!root.empty()) roots.emplace_back(root);
    // The npos case needs its own branch: npos + 1 wraps to 0, which would keep the list whole and
    // loop forever.
    list = colon == std::string_view::npos ? std::string_view{} : list.substr(colon + 1);
  }
  return roots;
}

void Report(const std::vector<std::string>& lines, std::string* error) {
  if (!error) {
    for (const auto& line : lines) Log::Error("{}", line);
    return;
  }
  // Cleared even when there are no lines, so text from an earlier call does not linger.
  error->clear();
  for (const auto& line : lines) {
    if (!error->empty()) *error += '\n';
    *error += line;
  }
}

}  // namespace

Resources::Resources(std::vector<std::filesystem::path> roots) : roots_(std::move(roots)) {
  RegisterEngineComponents(components_);
}

Resources::Resources(std::vector<std::filesystem::path> roots, ComponentRegistry components)
    : roots_(std::move(roots)), components_(std::move(components)) {}

Resources::~Resources() = default;

std::vector<std::filesystem::path> Resources::DefaultRoots() {
  const char* from_environment = std::getenv("ENGINE_ASSET_ROOTS");
  // A variable set to the empty string counts as unset.
  if (from_environment && *from_environment) return SplitRoots(from_environment);
  return SplitRoots(ENGINE_DEFAULT_ASSET_ROOTS);
}

bool Resources::IsValidPath(std::string_view path) {
  // A backslash is a separator on Windows and could hide a ".." part; a zero byte would end the
  // name early in system calls.
  if (path.empty() || path.find('\\') != std::string_view::npos ||
      path.find('\0') != std::string_view::npos)
    return false;
  while (true) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    // An empty part means a leading, trailing or doubled slash. The leading one matters most,
    // because joining a root with an absolute path discards the root.
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string_view::npos) return true;
    path = path.substr(slash + 1);
  }
}

std::optional<std::filesystem::path> Resources::Resolve(
    std::string_view path, const std::vector<std::string>& extensions) const {
  if (!IsValidPath(path)) {
    Log::Error("resources: rejected path \"{}\": it must be relative, without \".\" or \"..\"",
               path);
    return std::nullopt;
  }
  // Roots are the outer loop, so any match in an earlier root beats a preferred extension in a
  // later one.
  for (const auto& root : roots_)
    for (const auto& extension : extensions) {
      // The extension is appended as text, so dots in the name survive: "a.b" becomes "a.b.json".
      std::filesystem::path file = root / (std::string(path) + extension);
      // The error_code overload does not throw; a root that cannot be examined counts as having no
      // match and the search goes on.
      std::error_code ignored;
      if (std::filesystem::is_regular_file(file, ignored)) return file;
    }
  return std::nullopt;
}

GameObject* Resources::Instantiate(std::string_view path, GameObject* parent, std::string* error) {
  std::vector<std::string> errors;
  GameObject* root = TemplateLoader(*this).Instantiate(path, parent, errors);
  // On success `error` keeps its old content, so callers must test the returned pointer, not the
  // text.
  if (!root) Report(errors, error);
  return root;
}

bool Resources::HasTemplate(std::string_view path) const {
  // A cached template counts even if its file has since gone.
  return templates_.count(std::string(path)) || Resolve(path, kTemplateExtensions);
}

std::shared_ptr<const TemplateSource> Resources::LoadTemplate(std::string_view path,
                                                              std::vector<std::string>& errors) {
  std::string key(path);
  if (auto it = templates_.find(key); it != templates_.end()) return it->second;
  std::string label = key + kTemplateExtensions.front();
  // Tested ahead of Resolve, which would only log the bad path and make it look like a missing
  // file to the caller.
  if (!IsValidPath(path)) {
    errors.push_back(label +
                     ": not a resource path (it must be relative, without \".\" or \"..\")");
    return nullptr;
  }
  std::optional<std::filesystem::path> file = Resolve(path, kTemplateExtensions);
  if (!file) return nullptr;
  std::optional<std::string> text = ReadFile(*file);
  if (!text) {
    errors.push_back(label + ": cannot read " + file->string());
    return nullptr;
  }
  std::shared_ptr<const TemplateSource> source = TemplateSource::Parse(label, *text, errors);
  // Only a parsed template is cached, so a corrected file is picked up by the next call. Holders
  // of the shared pointer keep their copy after ForgetTemplate.
  if (source) templates_.emplace(std::move(key), source);
  return source;
}

std::shared_ptr<SpriteAtlas> Resources::LoadAtlas(std::string_view atlas) {
  std::string key(atlas);
  if (auto it = atlases_.find(key); it != atlases_.end()) return it->second;
  // "Common" leads to "SpriteAtlas/Common/atlas.json"; the folder of that file is what
  // SpriteAtlas::Load receives.
  std::optional<std::filesystem::path> index =
      Resolve("SpriteAtlas/" + key + "/atlas", kTemplateExtensions);
  if (!index) return nullptr;
  std::shared_ptr<SpriteAtlas> loaded = SpriteAtlas::Load(key, index->parent_path());
  if (loaded) atlases_.emplace(std::move(key), loaded);
  return loaded;
}

const Sprite* Resources::LoadSprite(std::string_view atlas, std::string_view name) {
  std::shared_ptr<SpriteAtlas> loaded = LoadAtlas(atlas);
  // The raw pointer outlives the local shared_ptr because atlases_ also holds the atlas.
  return loaded ? loaded->Find(name) : nullptr;
}

const Sprite* Resources::LoadSprite(std::string_view full_name) {
  // Splitting at the last slash lets atlas names contain slashes: "UI/Icons/ok" is sprite "ok" of
  // atlas "UI/Icons".
  size_t slash = full_name.rfind('/');
  if (slash == std::string_view::npos) return nullptr;
  return LoadSprite(full_name.substr(0, slash), full_name.substr(slash + 1));
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  std::string key(path);
  if (auto it = texts_.find(key); it != texts_.end()) return it->second;
  std::optional<std::filesystem::path> file = Resolve(path, kTextExtensions);
  if (!file) return std::nullopt;
  std::optional<std::string> text = ReadFile(*file);
  if (text) texts_.emplace(std::move(key), *text);
  return text;
}

std::shared_ptr<AudioClip> Resources::LoadAudioClip(std::string_view path) {
  std::string key(path);
  if (auto it = clips_.find(key); it != clips_.end()) return it->second;
  std::optional<std::filesystem::path> file = Resolve(path, kAudioExtensions);
  if (!file) return nullptr;
  std::shared_ptr<AudioClip> clip = AudioClip::Load(*file);
  if (clip) clips_.emplace(std::move(key), clip);
  return clip;
}

void Resources::ForgetTemplate(std::string_view path) {
  templates_.erase(std::string(path));
}

void Resources::ClearCaches() {
  // Retired atlases stay until this object is destroyed. A later LoadAtlas builds a new atlas, so
  // its sprites have other addresses than the old ones.
  for (auto& [name, atlas] : atlases_) retired_atlases_.push_back(std::move(atlas));
  atlases_.clear();
  clips_.clear();
  templates_.clear();
  texts_.clear();
}

}  // namespace engine
