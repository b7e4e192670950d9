/*
 * Chooses fonts for text and measures and renders it through SDL_ttf. The configuration maps
 * scripts and languages to face names, and face names to candidate files; files are looked up only
 * when a face is first needed. Itemize cuts text into runs of one script and face, which callers
 * then pass to MeasureWidth and Render. These share one cache of open fonts, keyed by file, face
 * index, size and outline, that lives until the destructor. Failed lookups and opens are
 * remembered too, so they are neither retried nor logged twice.
 */
#include "engine/assets/FontLibrary.h"

#include <SDL_ttf.h>

#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/base/JsonReader.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// Size at which faces are opened to check their family and glyph coverage.
constexpr int kProbeSize = 32;
constexpr const char* kStyleNames[] = {"Regular", "Bold"};

// Both configured tags and caller hints pass through here, so "zh_TW" and "zh-tw" compare equal.
std::string NormalizeLanguage(std::string_view language) {
  std::string out;
  for (char c : language) out += c == '_' ? '-' : static_cast<char>(std::tolower(c));
  return out;
}

bool IsAsciiControl(char32_t c) {
  return c < 0x20 || c == 0x7F;
}

}  // namespace

FontLibrary::FontLibrary(Resources& resources) : resources_(resources) {
  // SDL_ttf counts initialisations: each library holds one until it is destroyed.
  ttf_ready_ = TTF_Init() == 0;
  // The configuration is still read after a failed start, but Font then returns nullptr for every
  // request.
  if (!ttf_ready_) Log::Error("fonts: cannot initialise SDL_ttf: {}", TTF_GetError());
  std::optional<std::string> config = resources.LoadText(kConfigPath);
  if (!config) {
    Log::Error("fonts: no font configuration \"{}\" in the asset roots; text will not be drawn",
               kConfigPath);
    return;
  }
  Configure(*config);
}

// Fonts must be closed before TTF_Quit shuts the library down. Null entries stand for files that
// failed to open.
FontLibrary::~FontLibrary() {
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  fonts_.clear();
  if (ttf_ready_) TTF_Quit();
}

// Each section is optional, and one of the wrong JSON type is skipped, so a partial configuration
// still yields the faces it does describe.
void FontLibrary::Configure(std::string_view config_json) {
  std::string error;
  auto parsed = JsonReader::Parse<nlohmann::json>(config_json, error);
  if (!parsed || !parsed->is_object()) {
    Log::Error("fonts: {}: {}; text will not be drawn", kConfigPath,
               parsed ? "not a JSON object" : error);
    return;
  }
  nlohmann::json& config = *parsed;
  if (config.contains("faces") && config["faces"].is_object()) ReadFaces(config["faces"]);
  if (config.contains("scripts") && config["scripts"].is_object()) {
    for (const auto& [name, face] : config["scripts"].items()) {
      std::optional<Script> script = ScriptFromName(name);
      if (!script || !face.is_string()) {
        Log::Warning("fonts: ignoring script entry \"{}\"", name);
        continue;
      }
      script_faces_[*script] = face.get<std::string>();
    }
  }
  if (config.contains("hanByLanguage") && config["hanByLanguage"].is_object()) {
    for (const auto& [language, face] : config["hanByLanguage"].items())
      if (face.is_string()) han_by_language_.emplace_back(NormalizeLanguage(language), face);
  }
  // Order matters: FallbackFace tries these from the front, and the first also stands in for text
  // that has no script of its own.
  if (config.contains("fallbackScripts") && config["fallbackScripts"].is_array()) {
    for (const auto& name : config["fallbackScripts"]) {
      std::optional<Script> script =
          name.is_string() ? ScriptFromName(name.get<std::string>()) : std::nullopt;
      if (script) fallback_scripts_.push_back(*script);
    }
  }
}

// Slot 0 is regular and slot 1 bold, matching the FontStyle values that FaceNamed uses as an
// index. The label is set even without candidates, because Resolve needs it for its message.
void FontLibrary::ReadFaces(const nlohmann::json& faces) {
  for (const auto& [name, styles] : faces.items()) {
    std::array<FaceSlot, 2>& slots = faces_[name];
    for (int style = 0; style < 2; ++style) {
      FaceSlot& slot = slots[style];
      slot.label = name + " " + kStyleNames[style];
      if (!styles.is_object() || !styles.contains(kStyleNames[style])) continue;
      const nlohmann::json& list = styles[kStyleNames[style]];
      if (!list.is_array()) continue;
      for (const auto& entry : list) {
        if (!entry.is_object() || !entry.contains("file") || !entry["file"].is_string()) {
          Log::Warning("fonts: ignoring a candidate of {} without a \"file\"", slot.label);
          continue;
        }
        Candidate candidate{entry["file"].get<std::string>(), 0, ""};
        if (entry.contains("face") && entry["face"].is_number_integer())
          candidate.index = entry["face"].get<int>();
        if (entry.contains("family") && entry["family"].is_string())
          candidate.family = entry["family"].get<std::string>();
        slot.candidates.push_back(std::move(candidate));
      }
    }
  }
}

// Looks a slot up once and keeps the outcome, found or not. The returned pointer stays valid as
// long as the library, since map nodes do not move and a resolved slot is not changed again;
// FontRun relies on this.
const FontFace* FontLibrary::Resolve(FaceSlot& slot) {
  if (slot.resolved) return slot.face ? &*slot.face : nullptr;
  slot.resolved = true;
  std::string tried;
  for (const Candidate& candidate : slot.candidates) {
    if ((slot.face = Open(candidate))) return &*slot.face;
    tried += (tried.empty() ? "" : ", ") + candidate.file;
  }
  ReportOnce(
      fmt::format("fonts: no font file found for {} (tried: {}); text using it will not "
                  "be drawn",
                  slot.label, tried.empty() ? "nothing configured" : tried));
  return nullptr;
}

// A candidate has to exist, open at the probe size and, if a family is given, report exactly that
// name. The probe font stays in the cache, where HasGlyph finds it again.
std::optional<FontFace> FontLibrary::Open(const Candidate& candidate) {
  std::filesystem::path path(candidate.file);
  if (path.is_relative()) {
    std::string extension = path.extension().string();
    std::optional<std::filesystem::path> resolved =
        resources_.Resolve(std::filesystem::path(path).replace_extension().string(), {extension});
    if (!resolved) return std::nullopt;
    path = *resolved;
  }
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  FontFace face{path, candidate.index};
  TTF_Font* font = Font(face, kProbeSize, 0);
  if (!font) return std::nullopt;
  const char* family = TTF_FontFaceFamilyName(font);
  if (!candidate.family.empty() && (!family || candidate.family != family)) {
    ReportOnce(fmt::format("fonts: {} face {} is \"{}\", not \"{}\"; skipping it", path.string(),
                           candidate.index, family ? family : "", candidate.family));
    return std::nullopt;
  }
  return face;
}

// Shortens the hint from the right until a tag matches: "zh-Hant-TW" is tried as "zh-hant-tw",
// "zh-hant" and "zh", then the script's default face is used. An empty result means that none is
// configured.
std::string FontLibrary::FaceNameFor(Script script, std::string_view language) const {
  if (script == Script::kHan && !language.empty()) {
    std::string hint = NormalizeLanguage(language);
    while (!hint.empty()) {
      for (const auto& [tag, face] : han_by_language_)
        if (tag == hint) return face;
      size_t dash = hint.rfind('-');
      hint.resize(dash == std::string::npos ? 0 : dash);
    }
  }
  auto it = script_faces_.find(script);
  return it == script_faces_.end() ? std::string() : it->second;
}

const FontFace* FontLibrary::FaceNamed(const std::string& name, FontStyle style) {
  auto it = faces_.find(name);
  if (it == faces_.end()) {
    ReportOnce(fmt::format("fonts: no face named \"{}\" is configured", name));
    return nullptr;
  }
  if (const FontFace* face = Resolve(it->second[static_cast<int>(style)])) return face;
  // A bold face that cannot be resolved falls back to the regular slot of the same name.
  return style == FontStyle::kBold ? Resolve(it->second[0]) : nullptr;
}

const FontFace* FontLibrary::FaceFor(Script script, FontStyle style, std::string_view language) {
  if (script == Script::kCommon || script == Script::kInherited)
    script = fallback_scripts_.empty() ? Script::kLatin : fallback_scripts_.front();
  std::string name = FaceNameFor(script, language);
  if (name.empty()) {
    ReportOnce(fmt::format("fonts: no face is configured for {} text", ScriptName(script)));
    return nullptr;
  }
  return FaceNamed(name, style);
}

// Which characters a face covers does not depend on size, so the probe font answers for all sizes.
bool FontLibrary::HasGlyph(const FontFace& face, char32_t c) {
  TTF_Font* font = Font(face, kProbeSize, 0);
  return font && TTF_GlyphIsProvided32(font, c) != 0;
}

// Changes `script` only when a face is found, so the character is shaped in the script that face
// was chosen for. Otherwise the current face is kept, even though it lacks the glyph.
const FontFace* FontLibrary::FallbackFace(char32_t c, const FontFace* current, Script& script,
                                          FontStyle style, std::string_view language) {
  for (Script fallback : fallback_scripts_) {
    const FontFace* face = FaceFor(fallback, style, language);
    if (face && face != current && HasGlyph(*face, c)) {
      script = fallback;
      return face;
    }
  }
  return current;
}

// Gives each character a script, lets neutral ones borrow a neighbour's, then picks faces and
// merges equal neighbours. In "1a, 中" the digit, comma and space become Latin, giving bytes 0 to 4
// as Latin and 4 to 7 as Han, if the Latin face has those glyphs.
std::vector<FontRun> FontLibrary::Itemize(std::string_view text, FontStyle style,
                                          std::string_view language) {
  std::vector<DecodedChar> chars = DecodeUtf8(text);
  const size_t n = chars.size();
  std::vector<Script> scripts(n);
  for (size_t i = 0; i < n; ++i) scripts[i] = ScriptOf(chars[i].code);

  // Neutral characters (and marks) take the script before them, or after them at the start.
  std::vector<Script> resolved = scripts;
  std::optional<Script> previous;
  for (size_t i = 0; i < n; ++i) {
    bool neutral = scripts[i] == Script::kCommon || scripts[i] == Script::kInherited;
    if (!neutral)
      previous = scripts[i];
    else if (previous)
      resolved[i] = *previous;
  }
  // After the forward pass only leading neutrals are unresolved, and they take the script that
  // follows. Text with no script at all uses the first fallback script, or Latin.
  std::optional<Script> next;
  for (size_t i = n; i-- > 0;) {
    bool neutral = scripts[i] == Script::kCommon || scripts[i] == Script::kInherited;
    if (!neutral)
      next = scripts[i];
    else if (resolved[i] == scripts[i])
      resolved[i] =
          next ? *next : (fallback_scripts_.empty() ? Script::kLatin : fallback_scripts_.front());
  }

  std::vector<FontRun> runs;
  for (size_t i = 0; i < n; ++i) {
    Script script = resolved[i];
    const FontFace* face = nullptr;
    // A mark reuses the run before it, even one that moved to a fallback face; choosing a face
    // afresh could part it from its base.
    if (scripts[i] == Script::kInherited && !runs.empty()) {
      script = runs.back().script;
      face = runs.back().face;
    } else {
      face = FaceFor(script, style, language);
      char32_t c = chars[i].code;
      bool neutral = scripts[i] == Script::kCommon || scripts[i] == Script::kInherited;
      // Only neutral characters search for another face; a letter stays with its script's face.
      // Control characters are left out, so a line break does not split a run for want of a glyph.
      if (neutral && face && !IsAsciiControl(c) && !HasGlyph(*face, c))
        face = FallbackFace(c, face, script, style, language);
    }
    // Ending at the next character's offset keeps multi-byte sequences whole and leaves no gap
    // between runs.
    uint32_t end = i + 1 < n ? chars[i + 1].offset : static_cast<uint32_t>(text.size());
    if (!runs.empty() && runs.back().face == face && runs.back().script == script) {
      runs.back().end = end;
    } else {
      runs.push_back({chars[i].offset, end, script, face});
    }
  }
  return runs;
}

// Returns a font that the cache owns, so callers must not close it. Negative outlines are clamped
// to 0 before the key is built and share the plain font's entry.
TTF_Font* FontLibrary::Font(const FontFace& face, int pixel_size, int outline) {
  if (!ttf_ready_ || pixel_size <= 0) return nullptr;
  FontKey key{face.file.string(), face.index, pixel_size, std::max(0, outline)};
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFontIndex(key.file.c_str(), pixel_size, face.index);
  if (!font) {
    ReportOnce(
        fmt::format("fonts: cannot open {} face {}: {}", key.file, face.index, TTF_GetError()));
    // Caching the null makes later requests fail at once without touching the file again.
    fonts_.emplace(std::move(key), font);
    return font;
  }
  // Hinted only vertically, glyph advances scale with the size: text laid out at one size is as
  // wide drawn at another.
  TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
  // The outline is part of the key, so it is set once here and a cached font never has to switch
  // between outlined and plain.
  if (key.outline > 0) TTF_SetFontOutline(font, key.outline);
  fonts_.emplace(std::move(key), font);
  return font;
}

// Script and direction are set on each call because one cached font serves several scripts and
// keeps whatever the last caller set.
TTF_Font* FontLibrary::ShapingFont(const FontFace& face, Script script, int pixel_size,
                                   int outline) {
  TTF_Font* font = Font(face, pixel_size, outline);
  if (!font) return nullptr;
  if (TTF_SetFontScriptName(font, ScriptTag(script)) != 0)
    ReportOnce("fonts: SDL_ttf was built without HarfBuzz; complex scripts will not be shaped");
  TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
  return font;
}

// The view need not end in a null character, which SDL_ttf expects, so it is copied into a string.
// Outline 0 keeps the measured width the same whether or not the text is later drawn outlined.
int FontLibrary::MeasureWidth(const FontFace& face, Script script, int pixel_size,
                              std::string_view text) {
  if (text.empty()) return 0;
  TTF_Font* font = ShapingFont(face, script, pixel_size, 0);
  int width = 0;
  if (!font || TTF_SizeUTF8(font, std::string(text).c_str(), &width, nullptr) != 0) return 0;
  return width;
}

// SDL_ttf gives the descent as a negative number, so -8 becomes 8 here.
FontMetrics FontLibrary::Metrics(const FontFace& face, int pixel_size) {
  TTF_Font* font = Font(face, pixel_size, 0);
  if (!font) return {};
  return {TTF_FontAscent(font), -TTF_FontDescent(font)};
}

SDL_Surface* FontLibrary::Render(const FontFace& face, Script script, int pixel_size, int outline,
                                 std::string_view text) {
  if (text.empty()) return nullptr;
  TTF_Font* font = ShapingFont(face, script, pixel_size, outline);
  if (!font) return nullptr;
  return TTF_RenderUTF8_Blended(font, std::string(text).c_str(), SDL_Color{255, 255, 255, 255});
}

// insert reports whether the message was new. The whole text is the key, so the same problem with
// another face or file is still logged.
void FontLibrary::ReportOnce(const std::string& message) {
  if (reported_.insert(message).second) Log::Error("{}", message);
}

}  // namespace engine
