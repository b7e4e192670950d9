#pragma once

#include <array>
#include <atomic>
#include <filesystem>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/FontScript.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's name

namespace engine {

class Resources;

enum class FontStyle { kRegular, kBold };

// One face of a font file.
struct FontFace {
  std::filesystem::path file;
  int index = 0;
  bool operator==(const FontFace&) const = default;
};

// A stretch of text (byte offsets) drawn in one script with one face.
struct FontRun {
  uint32_t begin = 0;
  uint32_t end = 0;
  Script script = Script::kLatin;
  // nullptr when no configured font file exists: the run measures 0 and draws nothing.
  const FontFace* face = nullptr;
};

// Pixel metrics of a face at a size: ascent above the baseline, descent below it (positive).
struct FontMetrics {
  int ascent = 0;
  int descent = 0;
};

// Fonts by script, style and size, configured by the data asset "Fonts/fonts": named faces with
// candidate files (the first that exists and has the expected family wins), the face each script
// uses, the Han face per language, and the scripts tried for symbols a face lacks. Text is shaped
// with HarfBuzz through SDL_ttf, one run per script. Missing files are logged once; text in their
// scripts then measures 0 and draws nothing.
class FontLibrary {
 public:
  static constexpr std::string_view kConfigPath = "Fonts/fonts";

  // Reads the configuration through `resources`; relative font paths are resources too.
  explicit FontLibrary(Resources& resources);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Tells libraries apart for caches that may outlive one: no two libraries of a process share it.
  uint64_t serial() const { return serial_; }

  // The face that draws `script`, or nullptr. For Han a language hint ("ja", "ko", "zh-TW",
  // "zh-Hans", ...) picks the face; without one Han uses the configured default. A missing bold
  // face falls back to the regular one.
  const FontFace* FaceFor(Script script, FontStyle style, std::string_view language = {});

  // Splits text into runs of one script and face. Digits, punctuation and spaces join the run
  // around them unless its face lacks them; combining marks stay with their base.
  std::vector<FontRun> Itemize(std::string_view text, FontStyle style,
                               std::string_view language = {});

  // Shaped width in pixels; 0 when the face cannot be opened.
  int MeasureWidth(const FontFace& face, Script script, int pixel_size, std::string_view text);
  FontMetrics Metrics(const FontFace& face, int pixel_size);
  // White glyphs with alpha coverage (ARGB8888), the baseline at Metrics().ascent. With an
  // outline the glyphs are grown by `outline` pixels and the surface by as much on each side.
  // The caller frees the surface; nullptr when nothing can be drawn.
  SDL_Surface* Render(const FontFace& face, Script script, int pixel_size, int outline,
                      std::string_view text);

 private:
  struct Candidate {
    std::string file;
    int index = 0;
    std::string family;  // empty: any
  };
  // One style of a named face: its candidates and, once looked up, the file that serves it.
  struct FaceSlot {
    std::string label;
    std::vector<Candidate> candidates;
    bool resolved = false;
    std::optional<FontFace> face;
  };
  struct FontKey {
    std::string file;
    int index;
    int pixel_size;
    int outline;
    auto operator<=>(const FontKey&) const = default;
  };

  static uint64_t NextSerial() {
    static std::atomic<uint64_t> next{1};
    return next++;
  }
  void Configure(std::string_view config_json);
  void ReadFaces(const nlohmann::json& faces);
  const FontFace* Resolve(FaceSlot& slot);
  std::optional<FontFace> Open(const Candidate& candidate);
  std::string FaceNameFor(Script script, std::string_view language) const;
  const FontFace* FaceNamed(const std::string& name, FontStyle style);
  // A face for `c` when the one of its run lacks it: the first fallback script's face that has it.
  const FontFace* FallbackFace(char32_t c, const FontFace* current, Script& script, FontStyle style,
                               std::string_view language);
  bool HasGlyph(const FontFace& face, char32_t c);
  TTF_Font* Font(const FontFace& face, int pixel_size, int outline);
  TTF_Font* ShapingFont(const FontFace& face, Script script, int pixel_size, int outline);
  void ReportOnce(const std::string& message);

  Resources& resources_;
  uint64_t serial_ = NextSerial();
  std::map<std::string, std::array<FaceSlot, 2>> faces_;
  std::map<Script, std::string> script_faces_;
  std::vector<std::pair<std::string, std::string>> han_by_language_;
  std::vector<Script> fallback_scripts_;
  std::map<FontKey, TTF_Font*> fonts_;
  std::set<std::string> reported_;
  bool ttf_ready_ = false;
};

}  // namespace engine
