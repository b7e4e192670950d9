#pragma once

#include <filesystem>

#include "engine/base/Math.h"

namespace engine {

class DrawList;

// Rasterises draw lists: to a window, or off-screen into memory.
class GraphicsDevice {
 public:
  virtual ~GraphicsDevice() = default;

  virtual int outputWidth() const = 0;
  virtual int outputHeight() const = 0;
  // Clears the output and draws the list; for a window the frame is then presented.
  virtual void Render(const DrawList& list, Color clear) = 0;
  // Writes the last rendered frame as a PNG file.
  virtual bool SaveScreenshot(const std::filesystem::path& file) = 0;
  // The last rendered frame's pixel at (x, y), top-left origin.
  virtual Color ReadPixel(int x, int y) = 0;
};

}  // namespace engine
