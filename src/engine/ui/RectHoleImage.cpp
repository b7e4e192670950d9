#include "engine/ui/RectHoleImage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

constexpr std::string_view kCenter = "_Center";
constexpr std::string_view kWidth = "_Width";
constexpr std::string_view kHeight = "_Height";

// The parts of `outer` around `hole` (which lies inside it): the bands below and above the hole
// across the whole width, and the pieces left and right of it. Empty parts are left out.
std::vector<Rect> PartsAround(const Rect& outer, const Rect& hole) {
  const std::array<Rect, 4> parts = {
      Rect{outer.x, outer.y, outer.width, hole.y - outer.y},
      Rect{outer.x, hole.yMax(), outer.width, outer.yMax() - hole.yMax()},
      Rect{outer.x, hole.y, hole.x - outer.x, hole.height},
      Rect{hole.xMax(), hole.y, outer.xMax() - hole.xMax(), hole.height},
  };
  std::vector<Rect> out;
  for (const Rect& part : parts)
    if (part.width > 0.f && part.height > 0.f) out.push_back(part);
  return out;
}

// An upright quad goes on whole pixels so that the parts meet without seams; corners from the
// top-left, clockwise on screen, as the image draws its quads.
void AddPlainQuad(DrawList& out, const Affine2& to_screen, Color color, const Rect& r) {
  const bool snap = to_screen.b == 0.f && to_screen.c == 0.f;
  uint32_t first = 0;
  const std::array<Vec2, 4> corners = {Vec2{r.x, r.yMax()}, r.max(), Vec2{r.xMax(), r.y}, r.min()};
  for (size_t i = 0; i < corners.size(); ++i) {
    Vec2 p = to_screen.Apply(corners[i]);
    if (snap) p = {std::round(p.x), std::round(p.y)};
    const uint32_t index = out.AddVertex(DrawList::MakeVertex(p, color, {}));
    if (i == 0) first = index;
  }
  out.AddQuad(nullptr, first);
}

}  // namespace

void RectHoleImage::SetVector(std::string_view name, Vec2 value) {
  if (name == kCenter)
    center_ = value;
  else
    Log::Warning("RectHoleImage has no vector parameter {}", name);
}

void RectHoleImage::SetFloat(std::string_view name, float value) {
  if (name == kWidth)
    half_width_ = std::max(0.f, value);
  else if (name == kHeight)
    half_height_ = std::max(0.f, value);
  else
    Log::Warning("RectHoleImage has no float parameter {}", name);
}

Rect RectHoleImage::hole() const {
  return {center_.x - half_width_, center_.y - half_height_, 2 * half_width_, 2 * half_height_};
}

void RectHoleImage::Populate(DrawList& out, const DrawContext& ctx) {
  Color c = color();
  c.a *= ctx.alpha;
  const Rect rect = transform().rect();
  if (c.a <= 0.f || rect.width <= 0.f || rect.height <= 0.f) return;
  const Rect cut = Rect::Intersect(rect, hole());
  if (cut.width <= 0.f || cut.height <= 0.f) {
    AddPlainQuad(out, ctx.local_to_screen, c, rect);
    return;
  }
  for (const Rect& part : PartsAround(rect, cut)) AddPlainQuad(out, ctx.local_to_screen, c, part);
}

bool RectHoleImage::IsRaycastHit(Vec2 local_point) const {
  const Rect cut = hole();
  const bool in_hole = cut.width > 0.f && cut.height > 0.f && cut.Contains(local_point);
  return !in_hole && Graphic::IsRaycastHit(local_point);
}

}  // namespace engine
