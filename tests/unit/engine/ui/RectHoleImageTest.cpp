/*
 * Checks a dimming image with a rectangular hole by the triangles it emits and by its hit test,
 * which have to agree on where the hole lies. A test sets the hole by property name through
 * CutHole, draws into the shared list, then measures the covered area or probes single points. The
 * area shows a hole of the wrong size, the probes one in the wrong place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectHoleImage.h"

namespace engine {
namespace {

// The area the draw list's triangles cover (they do not overlap), and whether a point is inside
// one of them: enough to tell where the dim is drawn and where the hole is.
float HoleImageCoveredArea(const DrawList& list) {
  float sum = 0;
  const auto& v = list.vertices();
  const auto& idx = list.indices();
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    const Vertex &a = v[idx[i]], &b = v[idx[i + 1]], &c = v[idx[i + 2]];
    // Half the cross product of two edges; the absolute value keeps triangles of opposite winding
    // from cancelling out. Corners (0,0), (400,0), (0,200) give 80000 * 0.5 = 40000, half of the
    // full rect.
    sum += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return sum;
}

bool HoleImageCovers(const DrawList& list, Vec2 p) {
  const auto& v = list.vertices();
  const auto& idx = list.indices();
  for (size_t i = 0; i + 2 < idx.size(); i += 3) {
    const Vertex &a = v[idx[i]], &b = v[idx[i + 1]], &c = v[idx[i + 2]];
    auto side = [&](const Vertex& from, const Vertex& to) {
      return (to.x - from.x) * (p.y - from.y) - (p.x - from.x) * (to.y - from.y);
    };
    // The point is inside when it lies on the same side of all three edges. Both signs are
    // accepted, so winding does not matter, and zero counts, so a triangle's own edges are
    // covered.
    const float d0 = side(a, b), d1 = side(b, c), d2 = side(c, a);
    if ((d0 >= 0 && d1 >= 0 && d2 >= 0) || (d0 <= 0 && d1 <= 0 && d2 <= 0)) return true;
  }
  return false;
}

// A 400 x 200 dim around the origin, drawn with the identity matrix (vertices in local units, y
// not flipped; coverage and areas do not care).
class RectHoleImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* object = scene_.CreateObject("mask");
    object->transform().SetSizeDelta({400, 200});
    image_ = object->AddComponent<RectHoleImage>();
    image_->SetColor({0, 0, 0, 0.7f});
  }

  // The sizes are half extents: 60 and 30 make a hole 120 wide and 60 high.
  void CutHole(Vec2 center, float halfWidth, float halfHeight) {
    image_->SetVector("_Center", center);
    image_->SetFloat("_Width", halfWidth);
    image_->SetFloat("_Height", halfHeight);
  }

  // Clears the member list first, so the returned reference shows the latest draw only.
  const DrawList& Draw() {
    list_.Clear();
    image_->Populate(list_, {});
    return list_;
  }

  Scene scene_;
  RectHoleImage* image_ = nullptr;
  DrawList list_;
};

TEST_F(RectHoleImageTest, WithoutAHoleTheWholeRectIsDimmed) {
  EXPECT_FLOAT_EQ(HoleImageCoveredArea(Draw()), 400 * 200);
  EXPECT_TRUE(image_->IsRaycastHit({0, 0}));
}

TEST_F(RectHoleImageTest, TheHoleIsLeftUndrawnAndTakesNoHit) {
  // The hole spans x -10..110 and y -10..50, so (-5,-5) and (105,45) probe just inside two
  // opposite corners.
  CutHole({50, 20}, 60, 30);
  const DrawList& list = Draw();
  EXPECT_FLOAT_EQ(HoleImageCoveredArea(list), 400 * 200 - 120 * 60);
  for (Vec2 inside : {Vec2{50, 20}, Vec2{-5, -5}, Vec2{105, 45}}) {
    EXPECT_FALSE(HoleImageCovers(list, inside)) << inside.x << "," << inside.y;
    EXPECT_FALSE(image_->IsRaycastHit(inside)) << inside.x << "," << inside.y;
  }
  for (Vec2 outside : {Vec2{-150, 0}, Vec2{50, 80}, Vec2{50, -40}, Vec2{150, 20}}) {
    EXPECT_TRUE(HoleImageCovers(list, outside)) << outside.x << "," << outside.y;
    EXPECT_TRUE(image_->IsRaycastHit(outside)) << outside.x << "," << outside.y;
  }
  EXPECT_FALSE(image_->IsRaycastHit({250, 0})) << "outside the rect";
}

TEST_F(RectHoleImageTest, AHoleReachingPastTheEdgeIsCutWhereItOverlaps) {
  // The hole spans x 150..250 and y 50..150 while the rect ends at 200 and 100, which leaves an
  // overlap of 50 x 50.
  CutHole({200, 100}, 50, 50);
  EXPECT_FLOAT_EQ(HoleImageCoveredArea(Draw()), 400 * 200 - 50 * 50);
  CutHole({1000, 0}, 50, 50);
  EXPECT_FLOAT_EQ(HoleImageCoveredArea(Draw()), 400 * 200) << "a hole beside the rect";
}

TEST_F(RectHoleImageTest, AHoleOverTheWholeRectDrawsNothing) {
  CutHole({0, 0}, 300, 300);
  EXPECT_TRUE(Draw().vertices().empty());
  EXPECT_FALSE(image_->IsRaycastHit({190, 90}));
}

TEST_F(RectHoleImageTest, NegativeSizesAndUnknownNamesLeaveNoHole) {
  CutHole({0, 0}, -10, 30);
  EXPECT_FLOAT_EQ(HoleImageCoveredArea(Draw()), 400 * 200);
  CutHole({0, 0}, 10, 10);
  Log::ClearKeptLines();
  // Neither call may change the hole: the first name is unknown, the second is a float property
  // set as a vector. The full width stays 2 * 10 = 20, and each call logs one line, in call order.
  image_->SetFloat("_Radius", 90);
  image_->SetVector("_Width", {90, 90});
  EXPECT_EQ(image_->hole().width, 20.f);
  const std::vector<LogLine> lines = Log::LinesSince(0);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].text.find("_Radius"), std::string::npos);
  EXPECT_NE(lines[1].text.find("_Width"), std::string::npos);
}

TEST_F(RectHoleImageTest, GroupAlphaFadesTheDimAndZeroHidesIt) {
  CutHole({0, 0}, 10, 10);
  list_.Clear();
  // Colour alpha times group alpha: 0.7 * 0.5 * 255 = 89.25, stored as 89.
  image_->Populate(list_, {Affine2::Identity(), 0.5f});
  for (const Vertex& v : list_.vertices()) EXPECT_EQ(v.a, 89);
  list_.Clear();
  image_->Populate(list_, {Affine2::Identity(), 0.f});
  EXPECT_TRUE(list_.vertices().empty());
}

}  // namespace
}  // namespace engine
