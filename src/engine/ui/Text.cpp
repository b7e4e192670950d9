#include "engine/ui/Text.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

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
  best_fit_min_ = std::max(1, min_size);
  best_fit_max_ = std::max(best_fit_min_, max_size);
  raster_valid_ = false;
}

void Text::SetFontLibrary(FontLibrary* fonts) {
  fonts_ = fonts;
  Invalidate(true);
}

void Text::Invalidate(bool runs) {
  if (runs) runs_valid_ = false;
  preferred_valid_ = false;
  raster_valid_ = false;
}

FontLibrary* Text::Fonts() const {
  if (fonts_) return fonts_;
  return Engine::HasCurrent() ? &Engine::Current().fonts() : nullptr;
}

const std::vector<FontRun>& Text::Runs(FontLibrary& fonts) const {
  if (!runs_valid_) {
    runs_ = fonts.Itemize(text_, style_, language_);
    runs_valid_ = true;
  }
  return runs_;
}

TextLayout Text::Layout(FontLibrary& fonts, int pixel_size, float wrap_width) const {
  TextLayoutSettings settings;
  settings.pixel_size = pixel_size;
  settings.style = style_;
  settings.language = language_;
  settings.wrap_width = horizontal_overflow_ == HorizontalOverflow::kWrap ? wrap_width : 0.f;
  settings.line_spacing = line_spacing_;
  return TextLayout(fonts, text_, Runs(fonts), settings);
}

float Text::preferredWidth() const {
  FontLibrary* fonts = Fonts();
  if (!fonts) return 0.f;
  if (!preferred_valid_) {
    preferred_width_ = static_cast<float>(Layout(*fonts, font_size_, 0.f).width());
    preferred_wrap_width_ = -1.f;
    preferred_valid_ = true;
  }
  return preferred_width_;
}

float Text::preferredHeight() const {
  FontLibrary* fonts = Fonts();
  if (!fonts) return 0.f;
  float wrap_width = transform().rect().width;
  if (!preferred_valid_ || preferred_wrap_width_ != wrap_width) {
    preferredWidth();
    preferred_height_ = Layout(*fonts, font_size_, wrap_width).height();
    preferred_wrap_width_ = wrap_width;
  }
  return preferred_height_;
}

int Text::FittingPixelSize(FontLibrary& fonts, float scale, Vec2 rect_size) const {
  const Vec2 limit = rect_size * scale;
  int low = std::max(1, static_cast<int>(std::lround(best_fit_min_ * scale)));
  int high = std::max(low, static_cast<int>(std::lround(best_fit_max_ * scale)));
  int best = low;
  while (low <= high) {
    int mid = (low + high) / 2;
    TextLayout layout = Layout(fonts, mid, limit.x);
    bool fits = layout.height() <= limit.y + 0.5f && layout.width() <= limit.x + 0.5f;
    if (fits) {
      best = mid;
      low = mid + 1;
    } else {
      high = mid - 1;
    }
  }
  return best;
}

void Text::Rasterize(FontLibrary& fonts, float scale, Vec2 rect_size) {
  int pixel_size = best_fit_ ? FittingPixelSize(fonts, scale, rect_size)
                             : static_cast<int>(std::lround(font_size_ * scale));
  TextLayout layout = Layout(fonts, pixel_size, rect_size.x * scale);
  if (vertical_overflow_ == VerticalOverflow::kTruncate)
    layout.KeepLinesWithin(rect_size.y * scale);
  int outline =
      hasOutline() ? std::max(1, static_cast<int>(std::lround(outline_width_ * scale))) : 0;
  raster_ = RasterizeText(fonts, layout, HorizontalFraction(alignment_), outline,
                          std::move(raster_.texture));
  raster_block_size_ = {static_cast<float>(layout.width()), std::ceil(layout.height())};
  raster_scale_ = scale;
  raster_rect_size_ = rect_size;
  raster_valid_ = true;
}

void Text::AddQuad(DrawList& out, const DrawContext& ctx, const PixelRect& layer, Vec2 top_left,
                   Color color) const {
  const Texture& texture = *raster_.texture;
  const float w = static_cast<float>(layer.w) / raster_scale_;
  const float h = static_cast<float>(layer.h) / raster_scale_;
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
  const int reference_size = best_fit_ ? best_fit_max_ : font_size_;
  const Vec2 axis = ctx.local_to_screen.AxisScale();
  const float screen_scale = std::max(axis.x, axis.y);
  if (reference_size <= 0 || screen_scale <= 0.f) return;
  // Whole pixel sizes: small scale animations reuse the texture until the size really changes.
  const float scale =
      std::max(1.f, std::round(reference_size * screen_scale)) / static_cast<float>(reference_size);

  const Rect rect = transform().rect();
  if (!raster_valid_ || scale != raster_scale_ || rect.size() != raster_rect_size_)
    Rasterize(*fonts, scale, rect.size());
  if (!raster_.texture) return;

  const Vec2 block = raster_block_size_ / scale;
  const float padding = static_cast<float>(raster_.padding) / scale;
  const Vec2 top_left{
      rect.x + (rect.width - block.x) * HorizontalFraction(alignment_) - padding,
      rect.yMax() - (rect.height - block.y) * VerticalFraction(alignment_) + padding};
  const float alpha = ctx.alpha * color().a;
  const PixelRect& silhouette = raster_.has_outline ? raster_.outline : raster_.fill;
  if (has_shadow_)
    AddQuad(out, ctx, silhouette, top_left + shadow_offset_, Faded(shadow_color_, alpha));
  if (raster_.has_outline)
    AddQuad(out, ctx, raster_.outline, top_left, Faded(outline_color_, alpha));
  AddQuad(out, ctx, raster_.fill, top_left, Faded(color(), ctx.alpha));
}

}  // namespace engine
