/*
 * Checks how a canvas sizes itself for a screen and converts points between screen pixels and
 * canvas units. MakeCanvas fits a new canvas to a given size, and the tests read back its size
 * delta, scale factor and mapping. Canvas units have their origin in the centre with y up, while
 * screen pixels start at the top left with y down.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

class CanvasTest : public ::testing::Test {
 protected:
  Canvas* MakeCanvas(int width, int height) {
    Canvas* canvas = scene_.CreateObject("canvas")->AddComponent<Canvas>();
    canvas->FitToScreen(width, height);
    return canvas;
  }

  Scene scene_;
};

// The 1080 x 1920 reference always fits inside the screen; the canvas grows on the spare side.
TEST_F(CanvasTest, TheReferenceFitsInsideEveryScreen) {
  struct Case {
    int width, height;
    Vec2 canvas;  // units
    float scale;  // pixels per unit
  };
  // The smaller of width / 1080 and height / 1920 gives the scale. For 1200 x 1600 that is
  // min(1.11, 0.833) = 0.833, and 1200 / 0.833 makes the canvas 1440 wide.
  const Case cases[] = {
      {540, 960, {1080, 1920}, 0.5f},             // 9:16
      {540, 1200, {1080, 2400}, 0.5f},            // 20:9 phone: taller
      {720, 1600, {1080, 2400}, 2.f / 3.f},       // 20:9 phone: taller
      {1200, 1600, {1440, 1920}, 1600.f / 1920},  // 3:4 tablet: wider
      {1920, 1080, {3413.33f, 1920}, 0.5625f},    // landscape
  };
  for (const Case& c : cases) {
    Canvas* canvas = MakeCanvas(c.width, c.height);
    Vec2 size = canvas->transform().sizeDelta();
    EXPECT_NEAR(size.x, c.canvas.x, 0.01f) << c.width << "x" << c.height;
    EXPECT_NEAR(size.y, c.canvas.y, 0.01f) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), c.scale) << c.width << "x" << c.height;
    EXPECT_GE(size.x, 1080.f);
    EXPECT_GE(size.y, 1920.f);
  }
}

// The canvas covers the whole screen: its corners land on the screen's, and points map back.
TEST_F(CanvasTest, CanvasAndScreenPointsMapBothWays) {
  for (auto [width, height] : {std::pair{540, 1200}, std::pair{1200, 1600}}) {
    Canvas* canvas = MakeCanvas(width, height);
    Vec2 half = canvas->transform().sizeDelta() * 0.5f;
    Vec2 top_left = canvas->CanvasToScreen().Apply({-half.x, half.y});
    Vec2 bottom_right = canvas->CanvasToScreen().Apply({half.x, -half.y});
    EXPECT_NEAR(top_left.x, 0.f, 1e-3f);
    EXPECT_NEAR(top_left.y, 0.f, 1e-3f);
    EXPECT_NEAR(bottom_right.x, static_cast<float>(width), 1e-3f);
    EXPECT_NEAR(bottom_right.y, static_cast<float>(height), 1e-3f);
    // On the 540 x 1200 screen, at 0.5 pixels per unit, this is ((100 - 270) / 0.5, (600 - 250) /
    // 0.5) = (-340, 700).
    Vec2 back = canvas->ScreenToCanvas({100, 250});
    Vec2 again = canvas->CanvasToScreen().Apply(back);
    EXPECT_NEAR(again.x, 100.f, 1e-3f);
    EXPECT_NEAR(again.y, 250.f, 1e-3f);
  }
}

TEST_F(CanvasTest, AnEmptyScreenKeepsTheLastFit) {
  Canvas* canvas = MakeCanvas(540, 1200);
  // A zero or negative side is ignored, so the values of the 540 x 1200 fit remain.
  canvas->FitToScreen(0, 1200);
  canvas->FitToScreen(540, -5);
  EXPECT_EQ(canvas->transform().sizeDelta(), (Vec2{1080, 2400}));
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 0.5f);
}

}  // namespace
}  // namespace engine
