#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

// Cuts large turned triangles into smaller ones. The software renderer maps a texture across a
// triangle with too little precision for a large turned one: at full resolution parts of a turned
// picture (the spinning wheel) landed outside its outline. Triangles with two upright sides, the
// halves of an unturned quad, stay whole, since the renderer copies those as rectangles.
class TriangleSplitter {
 public:
  // No side of a turned triangle is longer once split.
  static constexpr float kLongestSide = 256.f;

  // Whether any triangle of the `count` indices needs cutting.
  static bool NeedsSplitting(const std::vector<Vertex>& vertices, const int* indices, size_t count);
  // The triangles of the `count` indices as new vertices and indices (0-based into `outVertices`),
  // the large turned ones cut into four by their side midpoints until they are small enough.
  static void Split(const std::vector<Vertex>& vertices, const int* indices, size_t count,
                    std::vector<Vertex>& outVertices, std::vector<int>& outIndices);
};

}  // namespace engine
