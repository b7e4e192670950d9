#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/TriangleSplitter.h"

namespace engine {
namespace {

Vertex At(float x, float y, float u, float v) {
  return {x, y, 255, 255, 255, 255, u, v};
}

float Area(const Vertex& a, const Vertex& b, const Vertex& c) {
  return std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
}

float LongestSide(const Vertex& a, const Vertex& b, const Vertex& c) {
  return std::max({std::hypot(a.x - b.x, a.y - b.y), std::hypot(b.x - c.x, b.y - c.y),
                   std::hypot(c.x - a.x, c.y - a.y)});
}

// Upright quads of any size and small turned triangles are drawn as they are; a large turned
// triangle is cut into pieces no longer than the limit that cover it exactly, with the texture
// position of each corner where it lies on the whole.
TEST(TriangleSplitterTest, OnlyLargeTurnedTrianglesAreCutAndThePiecesCoverThemExactly) {
  struct Case {
    const char* name;
    std::vector<Vertex> corners;
    bool cut;
  };
  const Case cases[] = {
      {"upright full-screen half quad",
       {At(0, 0, 0, 0), At(1080, 0, 1, 0), At(1080, 1920, 1, 1)},
       false},
      {"small turned", {At(0, 0, 0, 0), At(150, 30, 1, 0), At(-20, 120, 0, 1)}, false},
      {"large turned", {At(0, 0, 0, 0), At(1400, 300, 1, 0), At(-300, 1400, 0, 1)}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int indices[] = {0, 1, 2};
    EXPECT_EQ(TriangleSplitter::NeedsSplitting(c.corners, indices, 3), c.cut);
    std::vector<Vertex> pieces;
    std::vector<int> pieceIndices;
    TriangleSplitter::Split(c.corners, indices, 3, pieces, pieceIndices);
    ASSERT_EQ(pieceIndices.size() % 3, 0u);
    EXPECT_EQ(pieceIndices.size() > 3, c.cut);
    float area = 0;
    for (size_t i = 0; i < pieceIndices.size(); i += 3) {
      const Vertex& a = pieces[static_cast<size_t>(pieceIndices[i])];
      const Vertex& b = pieces[static_cast<size_t>(pieceIndices[i + 1])];
      const Vertex& d = pieces[static_cast<size_t>(pieceIndices[i + 2])];
      area += Area(a, b, d);
      if (c.cut) {
        EXPECT_LE(LongestSide(a, b, d), TriangleSplitter::kLongestSide);
      }
      // The texture is laid linearly over the whole: u follows x and y the same way everywhere.
      for (const Vertex* v : {&a, &b, &d}) {
        const Vertex& p = c.corners[0];
        const Vertex& q = c.corners[1];
        const Vertex& r = c.corners[2];
        const float det = (q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y);
        const float s = ((v->x - p.x) * (r.y - p.y) - (r.x - p.x) * (v->y - p.y)) / det;
        const float t = ((q.x - p.x) * (v->y - p.y) - (v->x - p.x) * (q.y - p.y)) / det;
        EXPECT_NEAR(v->u, p.u + s * (q.u - p.u) + t * (r.u - p.u), 1e-4f);
        EXPECT_NEAR(v->v, p.v + s * (q.v - p.v) + t * (r.v - p.v), 1e-4f);
      }
    }
    EXPECT_NEAR(area, Area(c.corners[0], c.corners[1], c.corners[2]), 1.f);
  }
}

}  // namespace
}  // namespace engine
