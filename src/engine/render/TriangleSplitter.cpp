/*
 * Copies a list of triangles, cutting each large turned one into four by its side midpoints, and
 * those again, until the pieces are small or the cuts run out. NeedsSplitting applies the same
 * test without building anything, so a caller can keep its own lists when it returns false.
 */
#include "engine/render/TriangleSplitter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kUprightTolerance = 0.01f;
// Each cut halves the sides; this many cuts bring any side a screen can hold below the limit.
constexpr int kMostCuts = 8;

bool IsUpright(const Vertex& a, const Vertex& b) {
  return std::fabs(a.x - b.x) < kUprightTolerance || std::fabs(a.y - b.y) < kUprightTolerance;
}

float SideLength(const Vertex& a, const Vertex& b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

bool IsLargeAndTurned(const Vertex& a, const Vertex& b, const Vertex& c) {
  // Counts the sides that run along an axis. The triangle (0,0), (400,0), (400,300) has two, so it
  // stays whole although its third side is 500 long.
  const int upright = IsUpright(a, b) + IsUpright(b, c) + IsUpright(c, a);
  if (upright >= 2) return false;
  return std::max({SideLength(a, b), SideLength(b, c), SideLength(c, a)}) >
         TriangleSplitter::kLongestSide;
}

uint8_t Halfway(uint8_t a, uint8_t b) {
  // Adds in int, so nothing overflows, and rounds a half up: 0 and 255 give 128. Swapping the ends
  // gives the same result, so triangles sharing a side agree on its middle.
  return static_cast<uint8_t>((a + b + 1) / 2);
}

Vertex Midpoint(const Vertex& a, const Vertex& b) {
  return {(a.x + b.x) / 2,   (a.y + b.y) / 2,   Halfway(a.r, b.r), Halfway(a.g, b.g),
          Halfway(a.b, b.b), Halfway(a.a, b.a), (a.u + b.u) / 2,   (a.v + b.v) / 2};
}

// The four pieces have the shape of the whole at half its size, in the same winding. A longest
// side of 600 goes to 300 and then 150, which makes 16 triangles.
void Emit(const Vertex& a, const Vertex& b, const Vertex& c, int cutsLeft,
          std::vector<Vertex>& outVertices, std::vector<int>& outIndices) {
  if (cutsLeft == 0 || !IsLargeAndTurned(a, b, c)) {
    // Taken before the insert, so it is the index of `a`. Pieces do not share vertices.
    const int first = static_cast<int>(outVertices.size());
    outVertices.insert(outVertices.end(), {a, b, c});
    outIndices.insert(outIndices.end(), {first, first + 1, first + 2});
    return;
  }
  const Vertex ab = Midpoint(a, b);
  const Vertex bc = Midpoint(b, c);
  const Vertex ca = Midpoint(c, a);
  Emit(a, ab, ca, cutsLeft - 1, outVertices, outIndices);
  Emit(ab, b, bc, cutsLeft - 1, outVertices, outIndices);
  Emit(ca, bc, c, cutsLeft - 1, outVertices, outIndices);
  Emit(ab, bc, ca, cutsLeft - 1, outVertices, outIndices);
}

}  // namespace

bool TriangleSplitter::NeedsSplitting(const std::vector<Vertex>& vertices, const int* indices,
                                      size_t count) {
  // Written as i + 2 < count so that a count of 0 does not wrap; one or two leftover indices are
  // ignored.
  for (size_t i = 0; i + 2 < count; i += 3)
    if (IsLargeAndTurned(vertices[static_cast<size_t>(indices[i])],
                         vertices[static_cast<size_t>(indices[i + 1])],
                         vertices[static_cast<size_t>(indices[i + 2])]))
      return true;
  return false;
}

void TriangleSplitter::Split(const std::vector<Vertex>& vertices, const int* indices, size_t count,
                             std::vector<Vertex>& outVertices, std::vector<int>& outIndices) {
  // The outputs are emptied before the input is read, so `vertices` must not be the same vector as
  // `outVertices`.
  outVertices.clear();
  outIndices.clear();
  for (size_t i = 0; i + 2 < count; i += 3)
    Emit(vertices[static_cast<size_t>(indices[i])], vertices[static_cast<size_t>(indices[i + 1])],
         vertices[static_cast<size_t>(indices[i + 2])], kMostCuts, outVertices, outIndices);
}

}  // namespace engine
