#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/FontLibrary.h"
#include "engine/ui/TextBreaks.h"

namespace engine {

// A layout is measured in units of its own: the font is opened at `font_size` pixels per em and
// one unit is one of those pixels. A Text lays out in canvas units and draws the same layout at
// whatever pixel size the output asks for.
struct TextLayoutSettings {
  int font_size = 0;
  FontStyle style = FontStyle::kRegular;
  std::string language;
  // Lines wrap to this many units; 0 or less: lines end only at line feeds.
  float wrap_width = 0.f;
  float line_spacing = 1.f;
};

// A part of a line shaped with one face.
struct TextLinePiece {
  FontRun run;  // byte range in the laid-out text
  int x = 0;    // units from the start of the line
  int width = 0;
};

struct TextLine {
  uint32_t begin = 0;  // byte range in the laid-out text, without the line feed
  uint32_t end = 0;
  std::vector<TextLinePiece> pieces;
  int width = 0;
  int ascent = 0;
  int descent = 0;
  float top = 0.f;  // units down from the top of the first line
};

// Text broken into lines and measured: the lines end at line feeds and, with a wrap width, at the
// last break opportunity that fits (a word longer than a line breaks between its clusters).
class TextLayout {
 public:
  TextLayout() = default;
  // `runs` are the text's runs from FontLibrary::Itemize and `breaks` its breaks, both with the
  // style and language of `settings`.
  TextLayout(FontLibrary& fonts, std::string_view text, const std::vector<FontRun>& runs,
             const TextBreaks& breaks, const TextLayoutSettings& settings);

  const std::string& text() const { return text_; }
  const TextLayoutSettings& settings() const { return settings_; }
  const std::vector<TextLine>& lines() const { return lines_; }
  // The widest line.
  int width() const;
  // From the top of the first line to the bottom of the last.
  float height() const;
  // Drops the lines that do not end within `max_height`.
  void KeepLinesWithin(float max_height);

 private:
  std::string text_;
  TextLayoutSettings settings_;
  std::vector<TextLine> lines_;
};

}  // namespace engine
