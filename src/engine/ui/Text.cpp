/*
 * Turns a string into up to three textured quads: shadow, outline and fill. Populate picks a size
 * in canvas units, converts it to whole output pixels, rasterizes only when the cached texture no
 * longer matches, then tints and places the quads. Runs and breaks, line layout, fitted size and
 * texture are cached separately, and setters clear just what their value feeds, so a new colour or
 * shadow costs no rasterizing. Without a font library, measuring gives zero and nothing is drawn.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TextFitCache.h"

namespace engine {

namespace {

// Glyphs larger than this many pixels per em are drawn at this size, and outlines no wider.
constexpr float kMaxPixelSize = 1024.f;
constexpr float kMaxOutlinePixels = 64.f;

// Fractions of the free space left of and above the text block.
float HorizontalFraction(TextAlignment a) {
  switch (a) {
    case TextAlignment::kUpperLeft:
    case TextAlignment::kMiddleLeft:
    case TextAlignment::kLowerLeft:
      return 0.f;
    case TextAlignment::kUpperCenter:
    case TextAlignment::kMiddleCenter:
    case TextAlignment::kLowerCenter:
      return 0.5f;
    default:
      return 1.f;
  }
}

float VerticalFraction(TextAlignment a) {
  switch (a) {
    case TextAlignment::kUpperLeft:
    case TextAlignment::kUpperCenter:
    case TextAlignment::kUpperRight:
      return 0.f;
    case TextAlignment::kMiddleLeft:
    case TextAlignment::kMiddleCenter:
    case TextAlignment::kMiddleRight:
      return 0.5f;
    default:
      return 1.f;
  }
}

Color Faded(Color c, float alpha) {
  c.a *= alpha;
  return c;
}

}  // namespace

Text::Text() {
  SetRaycastTarget(false);
}

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Invalidate(true);
}

void Text::SetFontStyle(FontStyle style) {
  if (style == style_) return;
  style_ = style;
  Invalidate(true);
}

bool Text::SetFontName(std::string_view name) {
  if (name == "Regular") {
    SetFontStyle(FontStyle::kRegular);
  } else if (name == "Bold") {
    SetFontStyle(FontStyle::kBold);
  } else {
    return false;
  }
  return true;
}

std::string_view Text::fontName() const {
  return style_ == FontStyle::kBold ? "Bold" : "Regular";
}

void Text::SetFontSize(int size) {
  if (size == font_size_) return;
  font_size_ = size;
  // Runs and breaks do not depend on the size, so they are kept; the layout and what is built from
  // it are redone.
  Invalidate(false);
}

void Text::SetAlignment(TextAlignment alignment) {
  if (alignment == alignment_) return;
  // The vertical part only moves the quads; the horizontal part places lines in the texture.
  if (HorizontalFraction(alignment) != HorizontalFraction(alignment_)) raster_valid_ = false;
  alignment_ = alignment;
}

void Text::SetHorizontalOverflow(HorizontalOverflow mode) {
  if (mode == horizontal_overflow_) return;
  horizontal_overflow_ = mode;
  Invalidate(false);
}

void Text::SetVerticalOverflow(VerticalOverflow mode) {
  if (mode == vertical_overflow_) return;
  vertical_overflow_ = mode;
  // The layout holds all lines in either mode and Rasterize does the dropping, so only the texture
  // is stale.
  raster_valid_ = false;
}

void Text::SetLineSpacing(float spacing) {
  if (spacing == line_spacing_) return;
  line_spacing_ = spacing;
  Invalidate(false);
}

void Text::SetLanguageHint(std::string language) {
  if (language == language_) return;
  language_ = std::move(language);
  Invalidate(true);
}

void Text::SetOutline(Color color, float width) {
  outline_color_ = color;
  width = std::max(0.f, width);
  // The colour is applied when the quads are tinted, so a change of colour alone stops here and
  // keeps the texture.
  if (width == outline_width_) return;
  outline_width_ = width;
  raster_valid_ = false;
}

void Text::SetShadow(Color color, Vec2 offset) {
  has_shadow_ = true;
  shadow_color_ = color;
  shadow_offset_ = offset;
}

void Text::SetBestFit(bool enabled, int min_size, int max_size) {
  if (enabled == best_fit_ && min_size == best_fit_min_ && max_size == best_fit_max_) return;
  best_fit_ = enabled;
  // Keeps 1 <= min <= max: asking for 0 and -5 stores 1 and 1. The kept layout need not be
  // cleared, since Layout compares its size and wrap width before reusing it.
  best_fit_min_ = std::max(1, min_size);
  best_fit_max_ = std::max(best_fit_min_, max_size);
  fitted_valid_ = false;
  raster_valid_ = false;
}

void Text::SetFontLibrary(FontLibrary* fonts) {
  fonts_ = fonts;
  Invalidate(true);
}

void Text::Invalidate(bool runs) {
  if (runs) prepared_ = false;
  preferred_width_valid_ = false;
  preferred_height_valid_ = false;
  layout_valid_ = false;
  fitted_valid_ = false;
  raster_valid_ = false;
}

// Null when no library was set and there is no current engine, so callers must check before
// measuring or drawing.
FontLibrary* Text::Fonts() const {
  if (fonts_) return fonts_;
  return Engine::HasCurrent() ? &Engine::Current().fonts() : nullptr;
}

void Text::Prepare(FontLibrary& fonts) const {
  if (prepared_) return;
  runs_ = fonts.Itemize(text_, style_, language_);
  breaks_ = TextBreaks(text_, language_);
  prepared_ = true;
}

TextLayout Text::MakeLayout(FontLibrary& fonts, int size, float wrap_width) const {
  Prepare(fonts);
  TextLayoutSettings settings;
  settings.font_size = size;
  settings.style = style_;
  settings.language = language_;
  settings.wrap_width = wrap_width;
  settings.line_spacing = line_spacing_;
  return TextLayout(fonts, text_, runs_, breaks_, settings);
}

const TextLayout& Text::Layout(FontLibrary& fonts, int size, float wrap_width) const {
  // Zero means no wrapping, and folding all widths to it lets a resized rect reuse the layout. The
  // reference returned is to the single kept layout, so a later call with another size or width
  // overwrites it.
  if (horizontal_overflow_ == HorizontalOverflow::kOverflow) wrap_width = 0.f;
  if (!layout_valid_ || layout_.settings().font_size != size || layout_wrap_width_ != wrap_width) {
    layout_ = MakeLayout(fonts, size, wrap_width);
    layout_wrap_width_ = wrap_width;
    layout_valid_ = true;
  }
  return layout_;
}

float Text::preferredWidth() const {
  FontLibrary* fonts = Fonts();
  if (!fonts) return 0.f;
  if (!preferred_width_valid_) {
    // Built apart from the kept layout, so measuring the unwrapped width does not push out the
    // wrapped one used for drawing.
    preferred_width_ = static_cast<float>(MakeLayout(*fonts, font_size_, 0.f).width());
    preferred_width_valid_ = true;
  }
  return preferred_width_;
}

float Text::preferredHeight() const {
  FontLibrary* fonts = Fonts();
  if (!fonts) return 0.f;
  float wrap_width = transform().rect().width;
  if (!preferred_height_valid_ || preferred_height_wrap_width_ != wrap_width) {
    preferred_height_ = Layout(*fonts, font_size_, wrap_width).height();
    preferred_height_wrap_width_ = wrap_width;
    preferred_height_valid_ = true;
  }
  return preferred_height_;
}

int Text::DrawnSize(FontLibrary& fonts, Vec2 rect_size) const {
  return best_fit_ ? FittedSize(fonts, rect_size) : font_size_;
}

int Text::FittedSize(FontLibrary& fonts, Vec2 rect_size) const {
  if (fitted_valid_ && fitted_rect_size_ == rect_size) return fitted_size_;
  // Sizes that are not numbers cannot be keys: such a rect gets the smallest size.
  if (!std::isfinite(rect_size.x) || !std::isfinite(rect_size.y)) return best_fit_min_;
  TextFitCache::Key key;
  key.fonts = fonts.serial();
  key.text = text_;
  key.language = language_;
  key.style = style_;
  key.line_spacing = line_spacing_;
  key.wraps = horizontal_overflow_ == HorizontalOverflow::kWrap;
  key.width = rect_size.x;
  key.height = rect_size.y;
  key.min_size = best_fit_min_;
  key.max_size = best_fit_max_;
  // Beyond this label's own last result, the shared cache lets labels with equal keys search once.
  // A hit there brings only the size, so the layout is then built when Rasterize asks for it.
  TextFitCache& cache = TextFitCache::Shared();
  std::optional<int> size = cache.Find(key);
  if (!size) {
    size = SearchFittedSize(fonts, rect_size);
    cache.Store(std::move(key), *size);
  }
  fitted_size_ = *size;
  fitted_rect_size_ = rect_size;
  fitted_valid_ = true;
  return fitted_size_;
}

// The largest size in [min, max] whose layout fits the rect, or the minimum when none does. The
// layout of the size found is kept, as it is the one drawn next.
int Text::SearchFittedSize(FontLibrary& fonts, Vec2 rect_size) const {
  // Half a unit of slack: a rect 100 high accepts a layout 100.5 high. The width test matters most
  // in overflow mode, where lines are not wrapped to the rect.
  auto fits = [rect_size](const TextLayout& layout) {
    return layout.height() <= rect_size.y + 0.5f &&
           static_cast<float>(layout.width()) <= rect_size.x + 0.5f;
  };
  const float wrap_width = horizontal_overflow_ == HorizontalOverflow::kWrap ? rect_size.x : 0.f;
  std::optional<TextLayout> best;
  // Most labels fit at their largest size: then one layout decides.
  TextLayout largest = MakeLayout(fonts, best_fit_max_, wrap_width);
  if (fits(largest)) {
    best = std::move(largest);
  } else {
    // Binary search, relying on smaller sizes fitting whenever a larger one does. With 10 to 40
    // and 40 too large, it tries 24, then 32 if that fits or 16 if not. Each success raises low
    // past it, so best ends as the largest size that fitted.
    int low = best_fit_min_, high = best_fit_max_ - 1;
    while (low <= high) {
      int mid = (low + high) / 2;
      TextLayout layout = MakeLayout(fonts, mid, wrap_width);
      if (fits(layout)) {
        best = std::move(layout);
        low = mid + 1;
      } else {
        high = mid - 1;
      }
    }
  }
  if (!best) return best_fit_min_;
  const int size = best->settings().font_size;
  layout_ = std::move(*best);
  layout_wrap_width_ = wrap_width;
  layout_valid_ = true;
  return size;
}

void Text::Rasterize(FontLibrary& fonts, int size, int pixel_size, Vec2 rect_size) {
  const TextLayout& laid_out = Layout(fonts, size, rect_size.x);
  const float scale = static_cast<float>(pixel_size) / static_cast<float>(size);
  TextLayout truncated;
  const TextLayout* drawn = &laid_out;
  if (vertical_overflow_ == VerticalOverflow::kTruncate && laid_out.height() > rect_size.y + 0.5f) {
    // Cuts a copy, because the kept layout must still hold all lines for preferredHeight and for a
    // later, taller rect.
    truncated = laid_out;
    truncated.KeepLinesWithin(rect_size.y);
    drawn = &truncated;
  }
  // From canvas units to pixels: width 2 at scale 1.5 gives 3, and width 100 is capped at 64. A
  // very thin outline still gets one pixel instead of vanishing.
  const float outline_pixels = std::min(outline_width_ * scale, kMaxOutlinePixels);
  int outline = hasOutline() ? std::max(1, static_cast<int>(std::lround(outline_pixels))) : 0;
  raster_ = RasterizeText(fonts, *drawn, pixel_size, HorizontalFraction(alignment_), outline,
                          std::move(raster_.texture));
  // A raster without a texture is still marked valid below, so Populate does not retry it on each
  // draw until something it depends on changes.
  drawn_line_count_ = raster_.texture ? static_cast<int>(drawn->lines().size()) : 0;
  raster_size_ = size;
  raster_pixel_size_ = pixel_size;
  raster_scale_ = scale;
  raster_rect_size_ = rect_size;
  raster_valid_ = true;
}

void Text::AddQuad(DrawList& out, const DrawContext& ctx, const PixelRect& layer, Vec2 top_left,
                   Color color) const {
  const Texture& texture = *raster_.texture;
  const float w = static_cast<float>(layer.w) / raster_scale_;
  const float h = static_cast<float>(layer.h) / raster_scale_;
  // Corners run clockwise from the top left. Canvas y points up while v grows down the texture, so
  // the first corner pairs with the layer's smallest u and v.
  const Vec2 corners[4] = {top_left, top_left + Vec2(w, 0), top_left + Vec2(w, -h),
                           top_left + Vec2(0, -h)};
  const float u0 = static_cast<float>(layer.x) / texture.width();
  const float v0 = static_cast<float>(layer.y) / texture.height();
  const float u1 = static_cast<float>(layer.x + layer.w) / texture.width();
  const float v1 = static_cast<float>(layer.y + layer.h) / texture.height();
  const Vec2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};

  const Affine2& m = ctx.local_to_screen;
  // Unrotated text lands on whole pixels, so its texels map one to one.
  Vec2 snap;
  if (m.b == 0.f && m.c == 0.f) {
    // One shift, taken from the top left, moves all four corners: at (10.3, 20.6) it is (-0.3,
    // 0.4). Rounding each corner by itself could change the quad's size and resample the glyphs.
    Vec2 p = m.Apply(corners[0]);
    snap = Vec2(std::round(p.x), std::round(p.y)) - p;
  }
  uint32_t first = 0;
  for (int i = 0; i < 4; ++i) {
    uint32_t index = out.AddVertex(DrawList::MakeVertex(m.Apply(corners[i]) + snap, color, uvs[i]));
    if (i == 0) first = index;
  }
  out.AddQuad(&texture, first);
}

void Text::Populate(DrawList& out, const DrawContext& ctx) {
  FontLibrary* fonts = Fonts();
  if (!fonts || text_.empty()) return;
  const Rect rect = transform().rect();
  const int size = DrawnSize(*fonts, rect.size());
  const Vec2 axis = ctx.local_to_screen.AxisScale();
  const float screen_scale = std::max(axis.x, axis.y);
  if (size <= 0 || !(screen_scale > 0.f)) return;
  // Whole pixel sizes: small scale animations reuse the texture until the size really changes.
  const float wanted = std::min(static_cast<float>(size) * screen_scale, kMaxPixelSize);
  // Size 32 gives 48 at screen scale 1.5 and also at 1.51. The minimum of 1 keeps raster_scale_
  // above zero, which AddQuad and the placement below divide by.
  const int pixel_size = std::max(1, static_cast<int>(std::lround(wanted)));
  if (!raster_valid_ || size != raster_size_ || pixel_size != raster_pixel_size_ ||
      rect.size() != raster_rect_size_)
    Rasterize(*fonts, size, pixel_size, rect.size());
  if (!raster_.texture) return;

  const Vec2 block{static_cast<float>(raster_.block_width) / raster_scale_,
                   static_cast<float>(raster_.block_height) / raster_scale_};
  const float padding = static_cast<float>(raster_.padding) / raster_scale_;
  // The quad is larger than the text block by the padding, so it starts that much further left and
  // up. In a rect 200 wide at x 0, a centred block of 120 with padding 4 starts at 40 - 4 = 36. A
  // block wider than the rect makes the free space negative, and centred text then overhangs both
  // sides equally.
  const Vec2 top_left{
      rect.x + (rect.width - block.x) * HorizontalFraction(alignment_) - padding,
      rect.yMax() - (rect.height - block.y) * VerticalFraction(alignment_) + padding};
  const float alpha = ctx.alpha * color().a;
  const PixelRect& silhouette = raster_.has_outline ? raster_.outline : raster_.fill;
  if (has_shadow_)
    AddQuad(out, ctx, silhouette, top_left + shadow_offset_, Faded(shadow_color_, alpha));
  if (raster_.has_outline)
    AddQuad(out, ctx, raster_.outline, top_left, Faded(outline_color_, alpha));
  // The fill's own alpha is already in color(), so only the context's is applied. With 0.5 and 0.8
  // it draws at 0.4; passing alpha here would count the 0.5 twice and give 0.2.
  AddQuad(out, ctx, raster_.fill, top_left, Faded(color(), ctx.alpha));
}

}  // namespace engine
