#include "engine/ui/Image.h"

#include <array>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// A rectangle in local space with the texture coordinates at its bottom-left and top-right.
struct TexturedRect {
  Rect rect;
  Vec2 uv_min;
  Vec2 uv_max;

  Vec2 UvAt(Vec2 p) const {
    return {Lerp(uv_min.x, uv_max.x, (p.x - rect.x) / rect.width),
            Lerp(uv_min.y, uv_max.y, (p.y - rect.y) / rect.height)};
  }
  TexturedRect Sub(const Rect& part) const { return {part, UvAt(part.min()), UvAt(part.max())}; }
};

// Adds vertices given in local space, in the image's colour, to the draw list.
class Painter {
 public:
  Painter(DrawList& out, const Affine2& to_screen, Color color, const Texture* texture)
      : out_(out),
        to_screen_(to_screen),
        prototype_(DrawList::MakeVertex({}, color, {})),
        texture_(texture),
        snap_to_pixels_(to_screen.b == 0.f && to_screen.c == 0.f) {}

  uint32_t AddVertex(Vec2 local, Vec2 uv, bool snap = false) {
    Vec2 p = to_screen_.Apply(local);
    if (snap) p = {std::round(p.x), std::round(p.y)};
    Vertex v = prototype_;
    v.x = p.x;
    v.y = p.y;
    v.u = uv.x;
    v.v = uv.y;
    return out_.AddVertex(v);
  }
  // Corners from the top-left, clockwise on screen: the order in which SDL's software renderer
  // recognises an upright quad and draws it as a filtered blit instead of two triangles.
  // Upright quads are put on whole pixels, so the pieces of a nine-sliced sprite meet without
  // seams at any output scale.
  void AddQuad(const TexturedRect& r) {
    bool snap = snap_to_pixels_;
    uint32_t first = AddVertex({r.rect.x, r.rect.yMax()}, {r.uv_min.x, r.uv_max.y}, snap);
    AddVertex(r.rect.max(), r.uv_max, snap);
    AddVertex({r.rect.xMax(), r.rect.y}, {r.uv_max.x, r.uv_min.y}, snap);
    AddVertex(r.rect.min(), r.uv_min, snap);
    out_.AddQuad(texture_, first);
  }
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { out_.AddTriangle(texture_, a, b, c); }
  bool upright() const { return snap_to_pixels_; }

 private:
  DrawList& out_;
  const Affine2& to_screen_;
  Vertex prototype_;
  const Texture* texture_;
  bool snap_to_pixels_;
};

TexturedRect SpriteArea(const Rect& rect, const Sprite* sprite) {
  if (!sprite || !sprite->texture) return {rect, {0, 1}, {1, 0}};
  float w = static_cast<float>(sprite->texture->width());
  float h = static_cast<float>(sprite->texture->height());
  const Rect& px = sprite->pixel_rect;
  // Texture rows run top-down while local y runs up: the rect's bottom edge is the larger v.
  return {rect, {px.x / w, (px.y + px.height) / h}, {(px.x + px.width) / w, px.y / h}};
}

// The part of `rect` with the sprite's aspect ratio, placed by the pivot along the shorter side.
Rect AspectFitted(const Rect& rect, Vec2 sprite_size, Vec2 pivot) {
  if (sprite_size.x <= 0 || sprite_size.y <= 0) return rect;
  float sprite_aspect = sprite_size.x / sprite_size.y;
  Rect fitted = rect;
  if (rect.width / rect.height > sprite_aspect) {
    fitted.width = rect.height * sprite_aspect;
    fitted.x += (rect.width - fitted.width) * pivot.x;
  } else {
    fitted.height = rect.width / sprite_aspect;
    fitted.y += (rect.height - fitted.height) * pivot.y;
  }
  return fitted;
}

// Border widths scaled down together when the rect is too small to hold both.
void FitBorders(float size, float& low, float& high) {
  float sum = low + high;
  if (sum <= size || sum <= 0.f) return;
  float scale = size / sum;
  low *= scale;
  high *= scale;
}

void PaintSliced(Painter& painter, const TexturedRect& area, const Sprite& sprite,
                 bool fill_center) {
  const Rect& r = area.rect;
  SpriteBorder b = sprite.border;
  float tw = static_cast<float>(sprite.texture->width());
  float th = static_cast<float>(sprite.texture->height());
  std::array<float, 4> us = {area.uv_min.x, area.uv_min.x + b.left / tw,
                             area.uv_max.x - b.right / tw, area.uv_max.x};
  // Grid lines run from the top so that each cell's corners go top-left first (see AddQuad).
  std::array<float, 4> vs = {area.uv_max.y, area.uv_max.y + b.top / th,
                             area.uv_min.y - b.bottom / th, area.uv_min.y};
  FitBorders(r.width, b.left, b.right);
  FitBorders(r.height, b.bottom, b.top);
  std::array<float, 4> xs = {r.x, r.x + b.left, r.xMax() - b.right, r.xMax()};
  std::array<float, 4> ys = {r.yMax(), r.yMax() - b.top, r.y + b.bottom, r.y};

  if (painter.upright()) {
    // Nine separate whole-pixel quads: each samples only its own part of the sprite, so no
    // border texel bleeds into a stretched piece and no seam opens between pieces.
    for (int row = 0; row < 3; ++row)
      for (int col = 0; col < 3; ++col) {
        if (row == 1 && col == 1 && !fill_center) continue;
        if (xs[col + 1] <= xs[col] || ys[row + 1] >= ys[row]) continue;
        Rect piece{xs[col], ys[row + 1], xs[col + 1] - xs[col], ys[row] - ys[row + 1]};
        painter.AddQuad({piece, {us[col], vs[row + 1]}, {us[col + 1], vs[row]}});
      }
    return;
  }
  uint32_t first = 0;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      uint32_t index = painter.AddVertex({xs[col], ys[row]}, {us[col], vs[row]});
      if (row == 0 && col == 0) first = index;
    }
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      if (row == 1 && col == 1 && !fill_center) continue;
      if (xs[col + 1] <= xs[col] || ys[row + 1] >= ys[row]) continue;
      uint32_t top_left = first + row * 4 + col;
      painter.AddTriangle(top_left, top_left + 1, top_left + 5);
      painter.AddTriangle(top_left, top_left + 5, top_left + 4);
    }
}

void PaintLinearFill(Painter& painter, const TexturedRect& area, bool vertical, bool from_max,
                     float amount) {
  Rect part = area.rect;
  float& start = vertical ? part.y : part.x;
  float& length = vertical ? part.height : part.width;
  float full = length;
  length = full * amount;
  if (from_max) start += full - length;
  painter.AddQuad(area.Sub(part));
}

// A radial fill is worked out in a normalised space where the wedge turns around the origin and
// each quarter turn spans a unit square; `bounds` is the image rect in that space.
struct RadialFrame {
  Rect bounds;
  float axis_degrees;  // the direction from the origin into the rect
  float turn_degrees;  // the sweep of a full fill
};

RadialFrame RadialFrameFor(FillMethod method, int origin) {
  static constexpr std::array<RadialFrame, 4> kRadial90 = {{
      {{0, 0, 1, 1}, 45, 90},
      {{0, -1, 1, 1}, -45, 90},
      {{-1, -1, 1, 1}, -135, 90},
      {{-1, 0, 1, 1}, 135, 90},
  }};
  static constexpr std::array<RadialFrame, 4> kRadial180 = {{
      {{-1, 0, 2, 1}, 90, 180},
      {{0, -1, 1, 2}, 0, 180},
      {{-1, -1, 2, 1}, -90, 180},
      {{-1, -1, 1, 2}, 180, 180},
  }};
  static constexpr std::array<RadialFrame, 4> kRadial360 = {{
      {{-1, -1, 2, 2}, 90, 360},
      {{-1, -1, 2, 2}, 180, 360},
      {{-1, -1, 2, 2}, -90, 360},
      {{-1, -1, 2, 2}, 0, 360},
  }};
  size_t i = origin >= 0 && origin < 4 ? static_cast<size_t>(origin) : 0;
  switch (method) {
    case FillMethod::kRadial90:
      return kRadial90[i];
    case FillMethod::kRadial180:
      return kRadial180[i];
    default:
      return kRadial360[i];
  }
}

// Where a ray from the origin at `degrees` leaves the bounds.
Vec2 BoundaryPoint(const Rect& bounds, float degrees) {
  constexpr float kEpsilon = 1e-5f;
  Vec2 d{std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
  float t = 1e9f;
  if (d.x > kEpsilon && bounds.xMax() > 0) t = std::min(t, bounds.xMax() / d.x);
  if (d.x < -kEpsilon && bounds.x < 0) t = std::min(t, bounds.x / d.x);
  if (d.y > kEpsilon && bounds.yMax() > 0) t = std::min(t, bounds.yMax() / d.y);
  if (d.y < -kEpsilon && bounds.y < 0) t = std::min(t, bounds.y / d.y);
  Vec2 p = d * t;
  return {std::clamp(p.x, bounds.x, bounds.xMax()), std::clamp(p.y, bounds.y, bounds.yMax())};
}

float WrapDegrees(float degrees) {
  float wrapped = std::fmod(degrees, 360.f);
  return wrapped < 0 ? wrapped + 360.f : wrapped;
}

void PaintRadialFill(Painter& painter, const TexturedRect& area, FillMethod method, int origin,
                     bool clockwise, float amount) {
  RadialFrame frame = RadialFrameFor(method, origin);
  const Rect& b = frame.bounds;
  float sweep = frame.turn_degrees * amount;
  float direction = clockwise ? -1.f : 1.f;
  float start = frame.axis_degrees - direction * frame.turn_degrees * 0.5f;

  // Fan outline: start ray, the bounds corners passed on the way (in sweep order), end ray.
  std::array<Vec2, 6> outline;
  size_t count = 0;
  outline[count++] = BoundaryPoint(b, start);
  std::array<float, 6> offsets{};
  for (Vec2 c : {b.min(), Vec2{b.xMax(), b.y}, b.max(), Vec2{b.x, b.yMax()}}) {
    if (c == Vec2{}) continue;
    float offset = WrapDegrees(direction * (std::atan2(c.y, c.x) / kDegToRad - start));
    if (offset <= 1e-3f || offset >= sweep - 1e-3f) continue;
    // Insertion keeps the outline in sweep order.
    size_t i = count++;
    for (; i > 1 && offsets[i - 1] > offset; --i) {
      offsets[i] = offsets[i - 1];
      outline[i] = outline[i - 1];
    }
    offsets[i] = offset;
    outline[i] = c;
  }
  outline[count++] = BoundaryPoint(b, start + direction * sweep);

  const Rect& r = area.rect;
  auto to_local = [&](Vec2 n) {
    return Vec2{r.x + (n.x - b.x) / b.width * r.width, r.y + (n.y - b.y) / b.height * r.height};
  };
  Vec2 centre = to_local({0, 0});
  uint32_t hub = painter.AddVertex(centre, area.UvAt(centre));
  uint32_t previous = 0;
  for (size_t i = 0; i < count; ++i) {
    Vec2 p = to_local(outline[i]);
    uint32_t index = painter.AddVertex(p, area.UvAt(p));
    if (i > 0) painter.AddTriangle(hub, previous, index);
    previous = index;
  }
}

void PaintFilled(Painter& painter, const TexturedRect& area, FillMethod method, int origin,
                 bool clockwise, float amount) {
  if (amount <= 0.f) return;
  switch (method) {
    case FillMethod::kHorizontal:
      PaintLinearFill(painter, area, false, origin == fill_origin::kRight, amount);
      break;
    case FillMethod::kVertical:
      PaintLinearFill(painter, area, true, origin == fill_origin::kTop, amount);
      break;
    default:
      PaintRadialFill(painter, area, method, origin, clockwise, amount);
      break;
  }
}

bool CanSlice(const Sprite* sprite) {
  return sprite && sprite->texture && !sprite->border.IsZero();
}

}  // namespace

void Image::SetNativeSize() {
  if (!sprite_) return;
  transform().SetSizeWithCurrentAnchors(Axis::kHorizontal, sprite_->size().x);
  transform().SetSizeWithCurrentAnchors(Axis::kVertical, sprite_->size().y);
}

void Image::Populate(DrawList& out, const DrawContext& ctx) {
  Color c = color();
  c.a *= ctx.alpha;
  Rect rect = transform().rect();
  if (c.a <= 0.f || rect.width <= 0.f || rect.height <= 0.f) return;

  const Texture* texture = sprite_ ? sprite_->texture.get() : nullptr;
  Painter painter(out, ctx.local_to_screen, c, texture);
  switch (type_) {
    case ImageType::kSliced:
      if (CanSlice(sprite_)) {
        PaintSliced(painter, SpriteArea(rect, sprite_), *sprite_, fill_center_);
        break;
      }
      painter.AddQuad(SpriteArea(rect, sprite_));
      break;
    case ImageType::kFilled:
      PaintFilled(painter, SpriteArea(rect, sprite_), fill_method_, fill_origin_, fill_clockwise_,
                  fill_amount_);
      break;
    case ImageType::kSimple:
      if (preserve_aspect_ && sprite_)
        rect = AspectFitted(rect, sprite_->size(), transform().pivot());
      painter.AddQuad(SpriteArea(rect, sprite_));
      break;
  }
}

}  // namespace engine
