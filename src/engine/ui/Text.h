#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/FontLibrary.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/TextRaster.h"

namespace engine {

enum class TextAlignment {
  kUpperLeft,
  kUpperCenter,
  kUpperRight,
  kMiddleLeft,
  kMiddleCenter,
  kMiddleRight,
  kLowerLeft,
  kLowerCenter,
  kLowerRight,
};

// Whether lines wrap to the rect's width (a rect without width does not wrap).
enum class HorizontalOverflow { kWrap, kOverflow };
// Whether lines that do not fit the rect's height are dropped.
enum class VerticalOverflow { kTruncate, kOverflow };

// A UTF-8 label in the object's rect. Sizes are canvas units (pixels at the reference scale).
// The text is shaped per script and laid out once in canvas units (its line breaks and line
// positions); that layout is what it measures and what it draws, at any output scale. It is drawn
// into a texture at the output's pixel size, white, then tinted with the colour; shadow and
// outline are extra quads in their colours beneath it. The texture is kept until the text, its
// settings, the rect size or the pixel size change.
class Text : public Graphic {
 public:
  Text();

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  FontStyle fontStyle() const { return style_; }
  void SetFontStyle(FontStyle style);
  // The font by name: "Regular" or "Bold". False (and nothing changes) for any other name.
  bool SetFontName(std::string_view name);
  std::string_view fontName() const;
  int fontSize() const { return font_size_; }
  void SetFontSize(int size);
  TextAlignment alignment() const { return alignment_; }
  void SetAlignment(TextAlignment alignment);
  HorizontalOverflow horizontalOverflow() const { return horizontal_overflow_; }
  void SetHorizontalOverflow(HorizontalOverflow mode);
  VerticalOverflow verticalOverflow() const { return vertical_overflow_; }
  void SetVerticalOverflow(VerticalOverflow mode);
  // Multiplies the distance between lines.
  float lineSpacing() const { return line_spacing_; }
  void SetLineSpacing(float spacing);
  // Which CJK face draws Han characters: "ja", "ko", "zh-TW", "zh-Hans", ...
  const std::string& languageHint() const { return language_; }
  void SetLanguageHint(std::string language);

  bool hasOutline() const { return outline_width_ > 0.f; }
  Color outlineColor() const { return outline_color_; }
  float outlineWidth() const { return outline_width_; }
  void SetOutline(Color color, float width);
  void ClearOutline() { SetOutline(outline_color_, 0.f); }

  bool hasShadow() const { return has_shadow_; }
  Color shadowColor() const { return shadow_color_; }
  // Canvas units, y up.
  Vec2 shadowOffset() const { return shadow_offset_; }
  void SetShadow(Color color, Vec2 offset);
  void ClearShadow() { has_shadow_ = false; }

  // With best fit the size is the largest in [min, max] at which the text fits the rect.
  bool bestFit() const { return best_fit_; }
  int bestFitMinSize() const { return best_fit_min_; }
  int bestFitMaxSize() const { return best_fit_max_; }
  void SetBestFit(bool enabled, int min_size, int max_size);

  // Width of the text on one line per line feed, and its height wrapped to the rect's width.
  float preferredWidth() const;
  float preferredHeight() const;

  // Lines in the texture last drawn: those of the layout that fit the rect (all with overflow).
  int drawnLineCount() const { return drawn_line_count_; }

  // The library that shapes the text; the engine's when none is set.
  void SetFontLibrary(FontLibrary* fonts);

  void Populate(DrawList& out, const DrawContext& ctx) override;

 private:
  FontLibrary* Fonts() const;
  // The runs and breaks of the text, kept until the text, style, language or fonts change.
  void Prepare(FontLibrary& fonts) const;
  TextLayout MakeLayout(FontLibrary& fonts, int size, float wrap_width) const;
  // The text laid out at `size` canvas units, wrapped to `wrap_width` when it wraps. The last
  // layout asked for is kept: the one measured is the one drawn.
  const TextLayout& Layout(FontLibrary& fonts, int size, float wrap_width) const;
  // The size the text is drawn at in a rect of `rect_size`: the font size, or the best fit.
  int DrawnSize(FontLibrary& fonts, Vec2 rect_size) const;
  int FittedSize(FontLibrary& fonts, Vec2 rect_size) const;
  int SearchFittedSize(FontLibrary& fonts, Vec2 rect_size) const;
  void Rasterize(FontLibrary& fonts, int size, int pixel_size, Vec2 rect_size);
  void AddQuad(DrawList& out, const DrawContext& ctx, const PixelRect& layer, Vec2 top_left,
               Color color) const;
  // Something that changes the glyphs; `runs` when the script runs or the breaks change too.
  void Invalidate(bool runs);

  std::string text_;
  FontStyle style_ = FontStyle::kRegular;
  int font_size_ = 32;
  TextAlignment alignment_ = TextAlignment::kUpperLeft;
  HorizontalOverflow horizontal_overflow_ = HorizontalOverflow::kWrap;
  VerticalOverflow vertical_overflow_ = VerticalOverflow::kTruncate;
  float line_spacing_ = 1.f;
  std::string language_;
  Color outline_color_ = Color::Black();
  float outline_width_ = 0.f;
  bool has_shadow_ = false;
  Color shadow_color_{0.f, 0.f, 0.f, 0.5f};
  Vec2 shadow_offset_{2.f, -2.f};
  bool best_fit_ = false;
  int best_fit_min_ = 10;
  int best_fit_max_ = 40;
  FontLibrary* fonts_ = nullptr;

  // Caches, in canvas units: measuring does not change what the text is.
  mutable std::vector<FontRun> runs_;
  mutable TextBreaks breaks_;
  mutable bool prepared_ = false;
  mutable bool preferred_width_valid_ = false;
  mutable float preferred_width_ = 0.f;
  mutable bool preferred_height_valid_ = false;
  mutable float preferred_height_ = 0.f;
  mutable float preferred_height_wrap_width_ = 0.f;
  mutable TextLayout layout_;
  mutable bool layout_valid_ = false;
  mutable float layout_wrap_width_ = 0.f;
  mutable bool fitted_valid_ = false;
  mutable int fitted_size_ = 0;
  mutable Vec2 fitted_rect_size_;

  TextRaster raster_;
  bool raster_valid_ = false;
  int raster_size_ = 0;        // canvas units per em
  int raster_pixel_size_ = 0;  // output pixels per em
  float raster_scale_ = 0.f;   // output pixels per canvas unit
  Vec2 raster_rect_size_;
  int drawn_line_count_ = 0;
};

}  // namespace engine
