#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Texture;

// A vertex in output pixels (origin top-left, y down). Laid out like SDL_Vertex.
struct Vertex {
  float x, y;
  uint8_t r, g, b, a;
  float u, v;
};

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const PixelRect&) const = default;
};

// A run of triangles with one texture (or none: plain colour) and one clip rectangle.
struct DrawCommand {
  const Texture* texture = nullptr;
  std::optional<PixelRect> clip;
  uint32_t first_index = 0;
  uint32_t index_count = 0;
};

// Everything one frame draws, in order, built by walking the canvas and consumed by a graphics
// device. Consecutive triangles with the same texture and clip share one command.
class DrawList {
 public:
  void Clear();
  // Appends vertices; returns the index of the first, for AddTriangle/AddQuadIndices.
  uint32_t AddVertex(const Vertex& v);
  void AddTriangle(const Texture* texture, uint32_t a, uint32_t b, uint32_t c);
  // Two triangles over four vertices given in order around the quad.
  void AddQuad(const Texture* texture, uint32_t first_vertex);

  void PushClip(const PixelRect& rect);
  void PopClip();
  const std::optional<PixelRect>& currentClip() const { return clip_; }

  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }
  const std::vector<DrawCommand>& commands() const { return commands_; }

  static Vertex MakeVertex(Vec2 pos, Color color, Vec2 uv);

 private:
  DrawCommand& CommandFor(const Texture* texture);

  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<DrawCommand> commands_;
  std::vector<std::optional<PixelRect>> clip_stack_;
  std::optional<PixelRect> clip_;
};

}  // namespace engine
