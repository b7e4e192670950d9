/*
 * Fits the canvas to the output with one uniform scale and converts points between world, canvas
 * and pixel space. FitToScreen stores the scale and writes the size to the transform; the
 * conversions read both, so they follow the last fit that was accepted.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"

namespace engine {

void Canvas::Awake() {
  RectTransform& t = transform();
  // With both anchors at one point the size delta is the full size, which CanvasToScreen relies
  // on.
  t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  t.SetPivot({0.5f, 0.5f});
  t.SetAnchoredPosition({0, 0});
  t.SetLocalRotation(0);
  t.SetLocalScale({kWorldUnitsPerCanvasUnit, kWorldUnitsPerCanvasUnit});
  // Fitted at once, so what is laid out before the first frame sees the canvas's real size.
  if (Engine::HasCurrent()) {
    Platform& platform = Engine::Current().platform();
    FitToScreen(platform.screenWidth(), platform.screenHeight());
  } else {
    FitToScreen(static_cast<int>(screen_size_.x), static_cast<int>(screen_size_.y));
  }
}

void Canvas::FitToScreen(int pixel_width, int pixel_height) {
  // Written as a negated comparison so that a NaN reference is rejected too.
  if (pixel_width <= 0 || pixel_height <= 0 || !(reference_.x > 0.f) || !(reference_.y > 0.f))
    return;
  screen_size_ = {static_cast<float>(pixel_width), static_cast<float>(pixel_height)};
  const float by_width = screen_size_.x / reference_.x;
  const float by_height = screen_size_.y / reference_.y;
  // For 540 x 1200 pixels and a 1080 x 1920 reference the ratios are 0.5 and 0.625; 0.5 wins and
  // the canvas becomes 1080 x 2400.
  scale_factor_ = std::min(by_width, by_height);
  // The limiting side is exactly the reference, without rounding.
  const Vec2 size = by_width < by_height ? Vec2{reference_.x, screen_size_.y / scale_factor_}
                                         : Vec2{screen_size_.x / scale_factor_, reference_.y};
  transform().SetSizeDelta(size);
}

Affine2 Canvas::CanvasToScreen() const {
  Vec2 size = transform().sizeDelta();
  float s = scale_factor_;
  // The negative scale flips y, and the offset moves the centre to the middle of the output: (0,
  // 0) lands on (270, 480) for 540 x 960 pixels.
  return {s, 0, 0, -s, size.x * 0.5f * s, size.y * 0.5f * s};
}

Vec2 Canvas::WorldToScreen(Vec2 world) const {
  return CanvasToScreen().Apply(transform().InverseTransformPoint(world));
}

Vec2 Canvas::ScreenToWorld(Vec2 pixel) const {
  return transform().TransformPoint(ScreenToCanvas(pixel));
}

}  // namespace engine
