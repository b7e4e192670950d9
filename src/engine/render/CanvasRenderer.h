#pragma once

#include <vector>

namespace engine {

class Canvas;
class DrawList;

// Walks canvases in order and collects what their active graphics draw, honouring canvas-group
// alpha and rectangular masks.
class CanvasRenderer {
 public:
  static void Build(const std::vector<Canvas*>& canvases, DrawList& out);
};

}  // namespace engine
