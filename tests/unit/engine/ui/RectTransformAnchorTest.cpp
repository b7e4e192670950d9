/*
 * Pins down how anchors, pivot, anchored position and size delta turn into a child's local rect
 * and its position in the parent. A table drives the basic placements with exact numbers; separate
 * tests cover the same layout set through edge offsets and the corners in world space. The
 * fixture's 400 x 300 parent has its pivot in the centre, so its edges lie at x -200..200 and y
 * -150..150, and the expected values follow from those.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// One row of the table: the inputs handed to the setters, then the two results. A size delta is
// added to the span between the anchors, so it is the plain size when the anchors coincide and a
// negative value insets a stretched rect.
struct AnchorCase {
  const char* name;
  Vec2 anchor_min, anchor_max, pivot, anchored_position, size_delta;
  Rect expected_rect;      // local, origin at the pivot
  Vec2 expected_position;  // pivot in the parent's space (parent pivot at its centre)
};

// The parameterised base also serves the TEST_F tests below; those must not call GetParam(), which
// is valid only inside a TEST_P.
class RectTransformAnchorTest : public ::testing::TestWithParam<AnchorCase> {
 protected:
  RectTransformAnchorTest() {
    parent_ = scene_.CreateObject("parent");
    parent_->transform().SetSizeDelta({400, 300});
    child_ = parent_->CreateChild("child");
  }

  Scene scene_;
  GameObject* parent_ = nullptr;
  GameObject* child_ = nullptr;
};

TEST_P(RectTransformAnchorTest, PlacesTheRectInItsParent) {
  const AnchorCase& c = GetParam();
  RectTransform& t = child_->transform();
  t.SetAnchors(c.anchor_min, c.anchor_max);
  t.SetPivot(c.pivot);
  t.SetAnchoredPosition(c.anchored_position);
  t.SetSizeDelta(c.size_delta);

  // Exact comparison, so table values should be ones that floats hold without rounding, such as
  // halves and whole numbers.
  EXPECT_EQ(t.rect(), c.expected_rect);
  EXPECT_EQ(t.localPosition(), c.expected_position);
}

// Worked example, "left half": the anchors span x -200..0, so the width is 200 - 20 = 180 and the
// height 300 + 0. The pivot (0, 0.5) puts the local rect at x 0, y -150. The pivot's reference
// point is the left anchor at x -200, and adding the anchored 20 gives -180. In "top edge stretch"
// the reference is (0, 150), and -10 brings it to (0, 140).
INSTANTIATE_TEST_SUITE_P(Cases, RectTransformAnchorTest,
                         ::testing::Values(AnchorCase{"centred",
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {0.5f, 0.5f},
                                                      {10, 20},
                                                      {100, 50},
                                                      {-50, -25, 100, 50},
                                                      {10, 20}},
                                           AnchorCase{"full stretch",
                                                      {0, 0},
                                                      {1, 1},
                                                      {0.5f, 0.5f},
                                                      {0, 0},
                                                      {0, 0},
                                                      {-200, -150, 400, 300},
                                                      {0, 0}},
                                           AnchorCase{"stretch with insets",
                                                      {0, 0},
                                                      {1, 1},
                                                      {0.5f, 0.5f},
                                                      {-10, -10},
                                                      {-40, -60},
                                                      {-180, -120, 360, 240},
                                                      {-10, -10}},
                                           AnchorCase{"top-left corner",
                                                      {0, 1},
                                                      {0, 1},
                                                      {0, 1},
                                                      {5, -5},
                                                      {50, 50},
                                                      {0, -50, 50, 50},
                                                      {-195, 145}},
                                           AnchorCase{"top edge stretch",
                                                      {0, 1},
                                                      {1, 1},
                                                      {0.5f, 1},
                                                      {0, -10},
                                                      {-20, 80},
                                                      {-190, -80, 380, 80},
                                                      {0, 140}},
                                           AnchorCase{"bottom-right pivot",
                                                      {1, 0},
                                                      {1, 0},
                                                      {1, 0},
                                                      {-10, 10},
                                                      {40, 60},
                                                      {-40, 0, 40, 60},
                                                      {190, -140}},
                                           AnchorCase{"left half",
                                                      {0, 0},
                                                      {0.5f, 1},
                                                      {0, 0.5f},
                                                      {20, 0},
                                                      {-20, 0},
                                                      {0, -150, 180, 300},
                                                      {-180, 0}}),
                         [](const ::testing::TestParamInfo<AnchorCase>& info) {
                           std::string name = info.param.name;
                           // GoogleTest accepts only letters, digits and underscores in parameter
                           // names, so "top-left corner" becomes "top_left_corner". The results
                           // must also be unique within the suite.
                           for (char& ch : name)
                             if (ch == ' ' || ch == '-') ch = '_';
                           return name;
                         });

TEST_F(RectTransformAnchorTest, OffsetsMoveTheEdgesRelativeToTheAnchors) {
  RectTransform& t = child_->transform();
  t.SetAnchors({0, 0}, {1, 1});
  t.SetPivot({0.25f, 0.5f});
  // Offsets are measured from the matching anchor corner: the minimum moves the lower left edges,
  // the maximum the upper right ones. The width becomes 400 - 10 - 30 = 360 and the height 300 -
  // 20 - 40 = 240.
  t.SetOffsetMin({10, 20});
  t.SetOffsetMax({-30, -40});

  EXPECT_EQ(t.offsetMin(), (Vec2{10, 20}));
  EXPECT_EQ(t.offsetMax(), (Vec2{-30, -40}));
  EXPECT_EQ(t.size(), (Vec2{360, 240}));
  // Edges at x -190..170, y -130..110; the pivot a quarter of the way across.
  EXPECT_EQ(t.localPosition(), (Vec2{-100, -10}));

  // Resizing one axis keeps the pivot where it is and the other axis as it was. With the pivot at
  // a quarter, the 100 units now run from x -125 to -25.
  t.SetSizeWithCurrentAnchors(Axis::kHorizontal, 100);
  EXPECT_EQ(t.size(), (Vec2{100, 240}));
  EXPECT_EQ(t.localPosition(), (Vec2{-100, -10}));
}

TEST_F(RectTransformAnchorTest, WorldCornersFollowTheParentsScaleAndRotation) {
  parent_->transform().SetLocalScale({2, 2});
  parent_->transform().SetLocalRotation(90);
  RectTransform& t = child_->transform();
  t.SetAnchoredPosition({10, 0});
  t.SetSizeDelta({20, 10});

  // Corners come as lower left, upper left, upper right, lower right in the rect's own space, and
  // that order survives the rotation. The upper right (20, 5) scales to (40, 10) and turns to
  // (-10, 40), the third entry.
  auto corners = t.GetWorldCorners();
  // In the parent's space the corners span x 0..20, y -5..5; scaled by 2 and turned, x -> y and
  // y -> -x.
  const Vec2 expected[] = {{10, 0}, {-10, 0}, {-10, 40}, {10, 40}};
  for (int i = 0; i < 4; ++i) {
    // A tolerance is needed because rotating by 90 degrees in floats does not give exact zeros.
    EXPECT_NEAR(corners[i].x, expected[i].x, 1e-4f) << i;
    EXPECT_NEAR(corners[i].y, expected[i].y, 1e-4f) << i;
  }
}

}  // namespace
}  // namespace engine
