#pragma once

#include <memory>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace engine {

class FontLibrary;
class TextLayout;

// Laid-out text drawn into a texture: white glyphs with alpha coverage, for tinting with vertex
// colours. The texture holds the glyphs and, with an outline, the grown glyphs below them.
struct TextRaster {
  std::shared_ptr<Texture> texture;
  // Where each layer is in the texture (pixels, top-left origin): the laid-out block grown by
  // `padding` on every side.
  PixelRect fill;
  PixelRect outline;
  bool has_outline = false;
  int padding = 0;
};

// Places each line at (layout width - line width) * `horizontal_alignment` (0 left, 1 right).
// `reuse` is drawn into again when it has the needed size. No texture when nothing is visible.
TextRaster RasterizeText(FontLibrary& fonts, const TextLayout& layout, float horizontal_alignment,
                         int outline_pixels, std::shared_ptr<Texture> reuse = nullptr);

}  // namespace engine
