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
  // The laid-out block in pixels.
  int block_width = 0;
  int block_height = 0;
};

// Draws `layout` at `pixel_size` pixels per em: the layout's lines, each at its laid-out place
// scaled by pixel_size / font_size, with glyphs rendered at that size rather than scaled. Each
// line sits at (block width - line width) * `horizontal_alignment` (0 left, 1 right), its width
// measured at the drawn size. `reuse` is drawn into again when it has the needed size. No
// texture when nothing is visible.
TextRaster RasterizeText(FontLibrary& fonts, const TextLayout& layout, int pixel_size,
                         float horizontal_alignment, int outline_pixels,
                         std::shared_ptr<Texture> reuse = nullptr);

}  // namespace engine
