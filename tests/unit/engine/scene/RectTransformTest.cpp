/*
 * Checks the layout arithmetic of a rectangle inside its parent, from anchors, pivot and offsets
 * up to world corners. A table of cases feeds one parameterized test, which applies each case
 * through the setters and compares the child's local rect and pivot position. The remaining tests
 * cover edits through edge offsets and chains of scaled and rotated parents. Expected values are
 * worked out by hand, with y pointing up and rects given as left, bottom, width and height.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Filled in by position, so field order matters to the table below. The rect is measured from the
// child's own pivot, which makes its left and bottom minus pivot times size.
struct AnchorCase {
  const char* name;
  Vec2 anchor_min, anchor_max, pivot, anchored, size_delta;
  Rect expected_rect;       // in the child's local space
  Vec2 expected_local_pos;  // child pivot in the parent's local space
};

// Parent: 400 x 200 with its pivot in the centre, so its rect spans (-200,-100)..(200,100).
class RectTransformTest : public ::testing::TestWithParam<AnchorCase> {
 protected:
  Scene scene;
};

TEST_P(RectTransformTest, RectAndPositionFollowAnchors) {
  const AnchorCase& c = GetParam();
  GameObject* parent = scene.CreateObject("parent");
  parent->transform().SetSizeDelta({400, 200});
  GameObject* child = parent->CreateChild("child");
  RectTransform& t = child->transform();
  t.SetAnchors(c.anchor_min, c.anchor_max);
  t.SetPivot(c.pivot);
  t.SetAnchoredPosition(c.anchored);
  t.SetSizeDelta(c.size_delta);
  // Size is the anchor span times the parent's size plus the size delta. For stretch_with_margins
  // that is 400 - 20 = 380 by 200 - 40 = 160, and a pivot of 0.5 puts the left and bottom at -190,
  // -80.
  EXPECT_EQ(t.rect(), c.expected_rect);
  // The position is the point the pivot picks between the two anchors, plus the anchored position.
  // For left_half the anchors span x -200..0 and pivot 0 picks -200, so 20 more gives -180; in y
  // the pivot picks the middle of -100..100, which is 0.
  EXPECT_EQ(t.localPosition(), c.expected_local_pos);
}

// On an axis where the anchors coincide, the size delta alone gives the size. Both kinds meet in
// stretch_horizontally_at_top: the width is 400 + 0, the height 0 + 60, and the pivot hangs at 100
// - 10 = 90. The last argument turns the case name into the test name, so names have to be unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, RectTransformTest,
                         ::testing::Values(AnchorCase{"centred",
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {10, 20},
                                                      {100, 50},
                                                      {-50, -25, 100, 50},
                                                      {10, 20}},
                                           AnchorCase{"bottom_left_corner",
                                                      {0, 0},
                                                      {0, 0},
                                                      {0, 0},
                                                      {5, 5},
                                                      {100, 50},
                                                      {0, 0, 100, 50},
                                                      {-195, -95}},
                                           AnchorCase{"top_right_pivot",
                                                      {1, 1},
                                                      {1, 1},
                                                      {1, 1},
                                                      {0, 0},
                                                      {80, 40},
                                                      {-80, -40, 80, 40},
                                                      {200, 100}},
                                           AnchorCase{"stretch_full",
                                                      {0, 0},
                                                      {1, 1},
                                                      {0.5f, 0.5f},
                                                      {0, 0},
                                                      {0, 0},
                                                      {-200, -100, 400, 200},
                                                      {0, 0}},
                                           AnchorCase{"stretch_with_margins",
                                                      {0, 0},
                                                      {1, 1},
                                                      {0.5f, 0.5f},
                                                      {0, 0},
                                                      {-20, -40},
                                                      {-190, -80, 380, 160},
                                                      {0, 0}},
                                           AnchorCase{"stretch_horizontally_at_top",
                                                      {0, 1},
                                                      {1, 1},
                                                      {0.5f, 1},
                                                      {0, -10},
                                                      {0, 60},
                                                      {-200, -60, 400, 60},
                                                      {0, 90}},
                                           AnchorCase{"stretch_with_insets_moved",
                                                      {0, 0},
                                                      {1, 1},
                                                      {0.5f, 0.5f},
                                                      {-10, -10},
                                                      {-40, -60},
                                                      {-180, -70, 360, 140},
                                                      {-10, -10}},
                                           AnchorCase{"top_left_corner",
                                                      {0, 1},
                                                      {0, 1},
                                                      {0, 1},
                                                      {5, -5},
                                                      {50, 50},
                                                      {0, -50, 50, 50},
                                                      {-195, 95}},
                                           AnchorCase{"bottom_right_pivot",
                                                      {1, 0},
                                                      {1, 0},
                                                      {1, 0},
                                                      {-10, 10},
                                                      {40, 60},
                                                      {-40, 0, 40, 60},
                                                      {190, -90}},
                                           AnchorCase{"left_half",
                                                      {0, 0},
                                                      {0.5f, 1},
                                                      {0, 0.5f},
                                                      {20, 0},
                                                      {-20, 0},
                                                      {0, -100, 180, 200},
                                                      {-180, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// An offset is the distance of one corner from its anchor: the lower-left for offsetMin, the
// upper-right for offsetMax. Setting one has to adjust both size delta and anchored position,
// since either alone would shift the opposite edges too.
TEST(RectTransformOffsets, OffsetsMoveEdgesWithoutMovingTheOthers) {
  Scene scene;
  GameObject* parent = scene.CreateObject("parent");
  parent->transform().SetSizeDelta({400, 200});
  RectTransform& t = parent->CreateChild("c")->transform();
  t.SetAnchors({0, 0}, {1, 1});
  // With the pivot off centre, a mix-up of the shares on its two sides changes the result.
  t.SetPivot({0.25f, 0.5f});
  t.SetSizeDelta({0, 0});
  t.SetOffsetMin({10, 20});
  t.SetOffsetMax({-30, -40});
  // Width is 400 - 10 - 30 = 360 and height 200 - 20 - 40 = 140. That means a size delta of -40,
  // -60 and an anchored position of 0, -10, which gives back offsetMin.x = 0 + 0.25 * 40 = 10 and
  // offsetMax.x = 0 - 0.75 * 40 = -30.
  EXPECT_EQ(t.rect().size(), (Vec2{360, 140}));
  EXPECT_EQ(t.offsetMin(), (Vec2{10, 20}));
  EXPECT_EQ(t.offsetMax(), (Vec2{-30, -40}));
  // Edges at x -190..170, y -80..60; the pivot a quarter of the way across.
  EXPECT_EQ(t.localPosition(), (Vec2{-100, -10}));
  // Asks for a final width, not a delta: against the 400 wide span the size delta becomes 100 -
  // 400 = -300. The rect shrinks around its pivot, so the position stays and the edges move to x
  // -125..-25.
  t.SetSizeWithCurrentAnchors(Axis::kHorizontal, 100);
  EXPECT_EQ(t.size(), (Vec2{100, 140}));
  EXPECT_EQ(t.localPosition(), (Vec2{-100, -10}));
}

TEST(RectTransformWorld, RotationScaleAndConversionsRoundTrip) {
  Scene scene;
  GameObject* root = scene.CreateObject("root");
  root->transform().SetLocalScale({0.01f, 0.01f});
  GameObject* panel = root->CreateChild("panel");
  panel->transform().SetAnchoredPosition({200, 0});
  panel->transform().SetLocalRotation(90);
  GameObject* item = panel->CreateChild("item");
  item->transform().SetAnchoredPosition({100, 0});
  // 100 units along the panel's x axis, which is rotated to point up.
  Vec2 world = item->transform().position();
  // In the root's space the item is at 200 + 0, 0 + 100, and the root's 0.01 scale turns 200, 100
  // into 2, 1.
  EXPECT_NEAR(world.x, 2.0f, 1e-5);
  EXPECT_NEAR(world.y, 1.0f, 1e-5);
  EXPECT_NEAR(item->transform().rotation(), 90.f, 1e-4);
  // The way back divides by the 0.01 scale, which magnifies float error a hundredfold, hence the
  // wider tolerance.
  Vec2 back = panel->transform().InverseTransformPoint(world);
  EXPECT_NEAR(back.x, 100.f, 1e-3);
  EXPECT_NEAR(back.y, 0.f, 1e-3);
  // Takes world coordinates and has to solve for the local ones: the world origin is 0, 200 in the
  // rotated panel's space.
  item->transform().SetPosition({0, 0});
  EXPECT_NEAR(item->transform().position().x, 0.f, 1e-5);
  EXPECT_NEAR(item->transform().position().y, 0.f, 1e-5);
  // The rect spans -50..50 both ways. Its corner -50, -50 turns into 50, -50 and scales to 0.5,
  // -0.5.
  auto corners = item->transform().GetWorldCorners();
  // 100x100 rect rotated 90 degrees: the bottom-left corner maps to the bottom-right on screen.
  EXPECT_NEAR(corners[0].x, 0.5f, 1e-5);
  EXPECT_NEAR(corners[0].y, -0.5f, 1e-5);
}

TEST(RectTransformWorld, WorldCornersFollowTheParentsScaleAndRotation) {
  Scene scene;
  GameObject* parent = scene.CreateObject("parent");
  parent->transform().SetSizeDelta({400, 200});
  parent->transform().SetLocalScale({2, 2});
  parent->transform().SetLocalRotation(90);
  RectTransform& t = parent->CreateChild("child")->transform();
  t.SetAnchoredPosition({10, 0});
  t.SetSizeDelta({20, 10});

  // Corners come as bottom-left, top-left, top-right, bottom-right of the unrotated rect. The
  // third, 20, 5, scales to 40, 10 and turns to -10, 40.
  auto corners = t.GetWorldCorners();
  // In the parent's space the corners span x 0..20, y -5..5; scaled by 2 and turned, x -> y and
  // y -> -x.
  const Vec2 expected[] = {{10, 0}, {-10, 0}, {-10, 40}, {10, 40}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(corners[i].x, expected[i].x, 1e-4f) << i;
    EXPECT_NEAR(corners[i].y, expected[i].y, 1e-4f) << i;
  }
}

}  // namespace
}  // namespace engine
