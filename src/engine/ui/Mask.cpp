/*
 * Turns a mask's local rect into a whole-pixel clip rectangle by transforming its corners and
 * boxing them.
 */
#include "engine/ui/Mask.h"

#include <cmath>

#include "engine/scene/GameObject.h"

namespace engine {

PixelRect Mask::ClipRect(const Affine2& local_to_screen) const {
  Rect r = transform().rect();
  Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
  for (Vec2 corner : {r.min(), Vec2{r.xMax(), r.y}, r.max(), Vec2{r.x, r.yMax()}}) {
    Vec2 p = local_to_screen.Apply(corner);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // Pixels whose centres lie inside the box.
  int x0 = static_cast<int>(std::lround(lo.x)), y0 = static_cast<int>(std::lround(lo.y));
  // Edges from 10.4 to 20.6 round to 10 and 21, so pixels 10 to 20 are kept, a width of 11.
  int x1 = static_cast<int>(std::lround(hi.x)), y1 = static_cast<int>(std::lround(hi.y));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace engine
