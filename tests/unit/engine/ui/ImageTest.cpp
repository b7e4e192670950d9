/*
 * Checks the triangles an image produces by measuring their geometry instead of comparing index
 * lists. A typical test sets up the image, calls Draw(), which refills list_, and then sums the
 * covered area, probes points, collects distinct coordinates or looks up a vertex. The sprite is a
 * 30 x 30 piece of a 64 x 32 texture shown on a 200 x 100 rect centred on the origin, so expected
 * positions and uvs can be worked out by hand. Linear and radial fills run from tables of cases.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

using Triangle = std::array<Vertex, 3>;

// Turns the index buffer back into triangles. The bound i + 2 < size leaves out an incomplete last
// group and also holds for an empty list.
std::vector<Triangle> Triangles(const DrawList& list) {
  std::vector<Triangle> out;
  const auto& idx = list.indices();
  for (size_t i = 0; i + 2 < idx.size(); i += 3)
    out.push_back(
        {list.vertices()[idx[i]], list.vertices()[idx[i + 1]], list.vertices()[idx[i + 2]]});
  return out;
}

// Half the cross product of two edges; the sign gives the winding, and a collapsed triangle gives
// 0.
float SignedArea(const Triangle& t) {
  return 0.5f * ((t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[2].x - t[0].x) * (t[1].y - t[0].y));
}

// The absolute value makes winding irrelevant. Overlapping triangles count twice, so overdraw adds
// to the area.
float CoveredArea(const DrawList& list) {
  float sum = 0;
  for (const Triangle& t : Triangles(list)) sum += std::abs(SignedArea(t));
  return sum;
}

// A point is inside when it is not left of one edge and right of another, which works for both
// windings. Points on an edge count as inside.
bool Covers(const DrawList& list, Vec2 p) {
  for (const Triangle& t : Triangles(list)) {
    auto side = [&](const Vertex& a, const Vertex& b) {
      return (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y);
    };
    float d0 = side(t[0], t[1]), d1 = side(t[1], t[2]), d2 = side(t[2], t[0]);
    bool has_neg = d0 < 0 || d1 < 0 || d2<0, has_pos = d0> 0 || d1 > 0 || d2 > 0;
    // Zero-area triangles are skipped: for a point on their line the three sides are 0, which
    // would otherwise pass as covered.
    if (!(has_neg && has_pos) && SignedArea(t) != 0.f) return true;
  }
  return false;
}

// Gives the vertical grid lines of the mesh. Floats are compared exactly, so nearly equal values
// stay separate entries.
std::set<float> DistinctX(const DrawList& list) {
  std::set<float> xs;
  for (const Vertex& v : list.vertices()) xs.insert(v.x);
  return xs;
}

std::set<float> DistinctY(const DrawList& list) {
  std::set<float> ys;
  for (const Vertex& v : list.vertices()) ys.insert(v.y);
  return ys;
}

// An image on a root object (its rect is its size delta around the pivot), drawn with the
// identity matrix so that vertices come out in local coordinates.
class ImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    texture_ = Texture::CreateBlank(64, 32);
    sprite_.atlas = "test";
    sprite_.name = "panel";
    sprite_.texture = texture_;
    sprite_.pixel_rect = {16, 2, 30, 30};
    sprite_.border = {10, 10, 10, 10};
    object_ = scene_.CreateObject("image");
    object_->transform().SetSizeDelta({200, 100});
    image_ = object_->AddComponent<Image>();
    // The image gets a pointer to sprite_, and tests that alter pixel_rect or border afterwards
    // expect the change in the next Draw().
    image_->SetSprite(&sprite_);
  }

  // The same list is cleared and reused, so the helpers see just the latest draw.
  const DrawList& Draw(DrawContext ctx = {}) {
    list_.Clear();
    image_->Populate(list_, ctx);
    return list_;
  }

  // Matches coordinates exactly in what the last Draw() left. A miss records a failure but returns
  // the first vertex, so the test goes on.
  const Vertex& VertexAt(float x, float y) {
    for (const Vertex& v : list_.vertices())
      if (v.x == x && v.y == y) return v;
    ADD_FAILURE() << "no vertex at " << x << ", " << y;
    return list_.vertices().front();
  }

  Scene scene_;
  std::shared_ptr<Texture> texture_;
  Sprite sprite_;
  GameObject* object_ = nullptr;
  Image* image_ = nullptr;
  DrawList list_;
};

TEST_F(ImageTest, SimpleCoversRectWithSpriteUvs) {
  Draw();
  EXPECT_FLOAT_EQ(CoveredArea(list_), 200 * 100);
  ASSERT_EQ(list_.commands().size(), 1u);
  EXPECT_EQ(list_.commands()[0].texture, texture_.get());
  // Local y is up while texture rows go down: the top edge samples the sprite's first row.
  const Vertex& top_left = VertexAt(-100, 50);
  EXPECT_FLOAT_EQ(top_left.u, 16.f / 64);
  EXPECT_FLOAT_EQ(top_left.v, 2.f / 32);
  const Vertex& bottom_right = VertexAt(100, -50);
  // The sprite ends at 16 + 30 = 46 across and 2 + 30 = 32 down, the bottom edge of the texture.
  EXPECT_FLOAT_EQ(bottom_right.u, 46.f / 64);
  EXPECT_FLOAT_EQ(bottom_right.v, 32.f / 32);
}

TEST_F(ImageTest, WithoutSpriteDrawsPlainColourQuad) {
  image_->SetSprite(nullptr);
  image_->SetColor({1, 0, 0, 1});
  Draw();
  ASSERT_EQ(list_.commands().size(), 1u);
  EXPECT_EQ(list_.commands()[0].texture, nullptr);
  EXPECT_FLOAT_EQ(CoveredArea(list_), 200 * 100);
  for (const Vertex& v : list_.vertices()) {
    EXPECT_EQ(v.r, 255);
    EXPECT_EQ(v.g, 0);
  }
}

TEST_F(ImageTest, ColourAlphaIsMultipliedByGroupAlpha) {
  image_->SetColor({1, 1, 1, 0.5f});
  Draw({Affine2::Identity(), 0.5f});
  // The product 0.5 x 0.5 x 255 = 63.75 is rounded to 64.
  for (const Vertex& v : list_.vertices()) EXPECT_EQ(v.a, 64);
  Draw({Affine2::Identity(), 0.f});
  // A fully transparent image adds no vertices at all.
  EXPECT_TRUE(list_.vertices().empty());
}

TEST_F(ImageTest, VerticesGoThroughTheDrawMatrix) {
  // The half sizes 100 and 50 double and swap axes: x becomes 300 plus or minus 100, y becomes 400
  // plus or minus 200.
  Draw({Affine2::TRS({300, 400}, 90, {2, 2})});
  // Rotated a quarter turn and doubled: the 200 x 100 rect spans 200 across and 400 down.
  EXPECT_EQ(DistinctX(list_), (std::set<float>{200, 400}));
  std::set<float> ys = DistinctY(list_);
  ASSERT_EQ(ys.size(), 2u);
  EXPECT_NEAR(*ys.begin(), 200, 1e-3);
  EXPECT_NEAR(*ys.rbegin(), 600, 1e-3);
}

TEST_F(ImageTest, PreserveAspectFitsSpriteInsideRect) {
  sprite_.pixel_rect = {0, 0, 20, 10};
  object_->transform().SetSizeDelta({100, 100});
  image_->SetPreserveAspect(true);
  // The smaller ratio wins: min(100 / 20, 100 / 10) = 5, so the 20 x 10 sprite becomes 100 x 50,
  // centred vertically.
  Draw();
  EXPECT_EQ(DistinctX(list_), (std::set<float>{-50, 50}));
  EXPECT_EQ(DistinctY(list_), (std::set<float>{-25, 25}));
}

TEST_F(ImageTest, SetNativeSizeUsesSpritePixelSize) {
  image_->SetNativeSize();
  EXPECT_EQ(object_->transform().rect().size(), (Vec2{30, 30}));
}

TEST_F(ImageTest, SlicedKeepsBordersAtPixelSize) {
  image_->SetType(ImageType::kSliced);
  Draw();
  EXPECT_EQ(DistinctX(list_), (std::set<float>{-100, -90, 90, 100}));
  EXPECT_EQ(DistinctY(list_), (std::set<float>{-50, -40, 40, 50}));
  EXPECT_FLOAT_EQ(CoveredArea(list_), 200 * 100);
  // The inner grid lines sample the sprite 10 pixels in from each edge.
  EXPECT_FLOAT_EQ(VertexAt(-90, 40).u, 26.f / 64);
  EXPECT_FLOAT_EQ(VertexAt(-90, 40).v, 12.f / 32);
  EXPECT_FLOAT_EQ(VertexAt(90, -40).u, 36.f / 64);
  EXPECT_FLOAT_EQ(VertexAt(90, -40).v, 22.f / 32);
}

TEST_F(ImageTest, SlicedWithoutCentreLeavesMiddleOpen) {
  image_->SetType(ImageType::kSliced);
  image_->SetFillCenter(false);
  Draw();
  // The centre cell is 200 - 2 x 10 by 100 - 2 x 10, which leaves 20000 - 14400 = 5600.
  EXPECT_FLOAT_EQ(CoveredArea(list_), 200 * 100 - 180 * 80);
  EXPECT_FALSE(Covers(list_, {0, 0}));
  EXPECT_TRUE(Covers(list_, {-95, 0}));
}

TEST_F(ImageTest, SlicedShrinksBordersThatDoNotFit) {
  image_->SetType(ImageType::kSliced);
  object_->transform().SetSizeDelta({10, 100});
  Draw();
  // Borders of 10 + 10 do not fit into a width of 10, so both are halved to 5 and the middle
  // column has no width: its two lines meet at 0.
  EXPECT_EQ(DistinctX(list_), (std::set<float>{-5, 0, 5}));
  EXPECT_FLOAT_EQ(CoveredArea(list_), 10 * 100);
}

TEST_F(ImageTest, SlicedWithoutBorderDrawsSimpleQuad) {
  sprite_.border = {};
  image_->SetType(ImageType::kSliced);
  Draw();
  // Four vertices mean one quad in place of the sliced grid.
  EXPECT_EQ(list_.vertices().size(), 4u);
}

TEST_F(ImageTest, FillAmountIsClamped) {
  image_->SetFillAmount(1.5f);
  EXPECT_EQ(image_->fillAmount(), 1.f);
  image_->SetFillAmount(-2.f);
  EXPECT_EQ(image_->fillAmount(), 0.f);
}

struct LinearFillCase {
  FillMethod method;
  // Its meaning depends on method: left or right for a horizontal fill, bottom or top for a
  // vertical one.
  int origin;
  float amount;
  Rect covered;  // in the 200 x 100 rect centred on the origin
};

class LinearFillTest : public ImageTest, public ::testing::WithParamInterface<LinearFillCase> {};

TEST_P(LinearFillTest, CoversThePartFromTheOrigin) {
  const LinearFillCase& c = GetParam();
  image_->SetType(ImageType::kFilled);
  image_->SetFillMethod(c.method);
  image_->SetFillOrigin(c.origin);
  image_->SetFillAmount(c.amount);
  Draw();
  // No coordinates besides the covered corners may occur, so the fill has to move the quad's edge.
  // At x = -50 the matching u is (16 + 50 x 0.15) / 64 = 23.5 / 64.
  EXPECT_EQ(DistinctX(list_), (std::set<float>{c.covered.xMin(), c.covered.xMax()}));
  EXPECT_EQ(DistinctY(list_), (std::set<float>{c.covered.yMin(), c.covered.yMax()}));
  // The texture is cut, not squeezed: u follows x across the sprite's 30 pixels.
  for (const Vertex& v : list_.vertices()) EXPECT_FLOAT_EQ(v.u, (16 + (v.x + 100) * 0.15f) / 64);
}

// The rects are x, y, width, height: a quarter from the right is 50 wide and starts at x = 50, a
// tenth from the top is 10 high and starts at y = 40.
INSTANTIATE_TEST_SUITE_P(
    Cases, LinearFillTest,
    ::testing::Values(
        LinearFillCase{FillMethod::kHorizontal, fill_origin::kLeft, 0.25f, {-100, -50, 50, 100}},
        LinearFillCase{FillMethod::kHorizontal, fill_origin::kRight, 0.25f, {50, -50, 50, 100}},
        LinearFillCase{FillMethod::kVertical, fill_origin::kBottom, 0.5f, {-100, -50, 200, 50}},
        LinearFillCase{FillMethod::kVertical, fill_origin::kTop, 0.1f, {-100, 40, 200, 10}}));

struct RadialFillCase {
  const char* name;
  FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  // Filled share of the rect's area. It can differ from amount, since equal angles do not cut
  // equal areas from a rect.
  float area_fraction;
  std::vector<Vec2> inside;  // in fractions of the half size: (-1, -1) is the bottom-left corner
  std::vector<Vec2> outside;
};

class RadialFillTest : public ImageTest, public ::testing::WithParamInterface<RadialFillCase> {};

TEST_P(RadialFillTest, CoversTheWedge) {
  const RadialFillCase& c = GetParam();
  image_->SetType(ImageType::kFilled);
  image_->SetFillMethod(c.method);
  image_->SetFillOrigin(c.origin);
  image_->SetFillClockwise(c.clockwise);
  image_->SetFillAmount(c.amount);
  Draw();
  // Area alone cannot tell one quarter from another, so the points below check which part is
  // covered.
  EXPECT_NEAR(CoveredArea(list_) / (200 * 100), c.area_fraction, 1e-4);
  // Half sizes 100 and 50 turn the fractions into local units: (-0.5, 0.5) becomes (-50, 25).
  for (Vec2 p : c.inside) EXPECT_TRUE(Covers(list_, {p.x * 100, p.y * 50})) << p.x << "," << p.y;
  for (Vec2 p : c.outside) EXPECT_FALSE(Covers(list_, {p.x * 100, p.y * 50})) << p.x << "," << p.y;
}

// From the bottom, 30% clockwise passes the left direction by 18 degrees: the bottom-left
// quarter plus a thin triangle of tan(18 deg) / 8 of the rect.
const float kThirtyPercentArea = 0.25f + std::tan(18 * kDegToRad) / 8;

// Angles count as if the rect were scaled to a square, so an eighth of a turn from the top ends at
// the corner even on a 200 x 100 rect. For 30%, the wedge's edge at x = -0.9 lies at 0.9 x tan(18
// deg) = 0.29, between the inside point at 0.2 and the outside one at 0.5. The case names become
// parts of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, RadialFillTest,
    ::testing::Values(RadialFillCase{"QuarterFromBottomClockwise",
                                     FillMethod::kRadial360,
                                     fill_origin::kRadial360Bottom,
                                     true,
                                     0.25f,
                                     0.25f,
                                     {{-0.5f, -0.5f}},
                                     {{0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}}},
                      RadialFillCase{"QuarterFromBottomCounterClockwise",
                                     FillMethod::kRadial360,
                                     fill_origin::kRadial360Bottom,
                                     false,
                                     0.25f,
                                     0.25f,
                                     {{0.5f, -0.5f}},
                                     {{-0.5f, -0.5f}, {0.5f, 0.5f}}},
                      RadialFillCase{"QuarterFromRightClockwise",
                                     FillMethod::kRadial360,
                                     fill_origin::kRadial360Right,
                                     true,
                                     0.25f,
                                     0.25f,
                                     {{0.5f, -0.5f}},
                                     {{0.5f, 0.5f}, {-0.5f, -0.5f}}},
                      RadialFillCase{"EighthReachesCorner",
                                     FillMethod::kRadial360,
                                     fill_origin::kRadial360Top,
                                     true,
                                     0.125f,
                                     0.125f,
                                     {{0.2f, 0.9f}},
                                     {{-0.2f, 0.9f}, {0.9f, 0.2f}}},
                      RadialFillCase{"ThirtyPercent",
                                     FillMethod::kRadial360,
                                     fill_origin::kRadial360Bottom,
                                     true,
                                     0.3f,
                                     kThirtyPercentArea,
                                     {{-0.9f, 0.2f}},
                                     {{-0.9f, 0.5f}, {0.5f, 0.5f}}},
                      RadialFillCase{"Full",
                                     FillMethod::kRadial360,
                                     fill_origin::kRadial360Left,
                                     true,
                                     1.f,
                                     1.f,
                                     {{-0.9f, 0.1f}, {0.9f, -0.9f}},
                                     {}},
                      RadialFillCase{"HalfOfRadial180",
                                     FillMethod::kRadial180,
                                     fill_origin::kRadial180Bottom,
                                     true,
                                     0.5f,
                                     0.5f,
                                     {{-0.5f, 0.5f}},
                                     {{0.5f, 0.5f}}},
                      RadialFillCase{"HalfOfRadial90",
                                     FillMethod::kRadial90,
                                     fill_origin::kBottomLeft,
                                     true,
                                     0.5f,
                                     0.5f,
                                     {{-0.9f, 0.9f}},
                                     {{0.9f, -0.9f}}},
                      RadialFillCase{"Radial90FromTopRight",
                                     FillMethod::kRadial90,
                                     fill_origin::kTopRight,
                                     false,
                                     0.5f,
                                     0.5f,
                                     {{-0.9f, 0.9f}},
                                     {{0.9f, -0.9f}}},
                      RadialFillCase{"Empty",
                                     FillMethod::kRadial360,
                                     fill_origin::kRadial360Bottom,
                                     true,
                                     0.f,
                                     0.f,
                                     {},
                                     {{0, -0.5f}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
