/*
 * Draws a finished TextLayout into one texture. Each line's pieces are first rendered to SDL
 * surfaces at the requested pixel size; their real widths help settle the block size, and so the
 * texture size. After that the glyphs are blitted into a fill layer and, with an outline, a second
 * layer below it. Line heights come from scaling the layout, but horizontal places come from the
 * rendered surfaces, because glyphs drawn at another size needn't scale exactly.
 */
#include "engine/ui/TextRaster.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/FontLibrary.h"
#include "engine/ui/TextLayout.h"

namespace engine {

namespace {

// Room for glyphs that overhang their advance.
constexpr int kOverhang = 2;

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// One piece of a line rendered at the raster's size.
struct PieceGlyphs {
  Surface fill;
  Surface outline;
  int x = 0;  // pixels from the start of the line
  int y = 0;  // pixels from the line's baseline up to the top of the surfaces
};

struct LineGlyphs {
  std::vector<PieceGlyphs> pieces;
  int width = 0;
  int baseline = 0;  // pixels from the top of the block
};

LineGlyphs RenderLine(FontLibrary& fonts, const TextLayout& layout, const TextLine& line,
                      int pixel_size, float scale, int outline) {
  LineGlyphs glyphs;
  glyphs.baseline = static_cast<int>(std::lround((line.top + line.ascent) * scale));
  const std::string& text = layout.text();
  for (const TextLinePiece& piece : line.pieces) {
    if (!piece.run.face) continue;
    const FontFace& face = *piece.run.face;
    std::string_view part(text.data() + piece.run.begin, piece.run.end - piece.run.begin);
    PieceGlyphs rendered;
    rendered.fill.reset(fonts.Render(face, piece.run.script, pixel_size, 0, part));
    if (outline > 0)
      rendered.outline.reset(fonts.Render(face, piece.run.script, pixel_size, outline, part));
    rendered.x = glyphs.width;
    rendered.y = fonts.Metrics(face, pixel_size).ascent;
    glyphs.width += rendered.fill ? rendered.fill->w : 0;
    glyphs.pieces.push_back(std::move(rendered));
  }
  return glyphs;
}

std::shared_ptr<Texture> BlankTexture(int width, int height, std::shared_ptr<Texture> reuse) {
  std::shared_ptr<Texture> texture = std::move(reuse);
  if (!texture || texture->width() != width || texture->height() != height)
    texture = Texture::CreateBlank(width, height);
  else
    texture->MarkChanged();
  if (!texture) return nullptr;
  // Transparent white, so blending white glyphs in keeps their edges white.
  SDL_Surface* surface = texture->surface();
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 0));
  return texture;
}

void Blit(SDL_Surface* glyphs, SDL_Surface* target, const PixelRect& layer, int x, int y) {
  if (!glyphs) return;
  // Clipping keeps glyphs that overhang out of the other layer, which shares the texture.
  SDL_Rect clip{layer.x, layer.y, layer.w, layer.h};
  SDL_SetClipRect(target, &clip);
  // Blending matters where surfaces overlap, as neighbouring outlines can: a plain copy would
  // erase earlier glyphs with transparent pixels.
  SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
  SDL_Rect where{layer.x + x, layer.y + y, glyphs->w, glyphs->h};
  SDL_BlitSurface(glyphs, nullptr, target, &where);
}

}  // namespace

TextRaster RasterizeText(FontLibrary& fonts, const TextLayout& layout, int pixel_size,
                         float horizontal_alignment, int outline_pixels,
                         std::shared_ptr<Texture> reuse) {
  TextRaster raster;
  const int font_size = layout.settings().font_size;
  if (pixel_size <= 0 || font_size <= 0) return raster;
  const float scale = static_cast<float>(pixel_size) / static_cast<float>(font_size);
  const int outline = std::max(0, outline_pixels);

  std::vector<LineGlyphs> lines;
  // Starts from the layout's scaled width and grows if a line came out wider: 101 units at scale
  // 1.5 give 152 pixels, but a line drawn 154 wide makes it 154.
  int block_width = static_cast<int>(std::ceil(static_cast<float>(layout.width()) * scale));
  for (const TextLine& line : layout.lines()) {
    lines.push_back(RenderLine(fonts, layout, line, pixel_size, scale, outline));
    block_width = std::max(block_width, lines.back().width);
  }
  int block_height = static_cast<int>(std::ceil(layout.height() * scale));
  if (block_width <= 0 || block_height <= 0) return raster;

  raster.block_width = block_width;
  raster.block_height = block_height;
  // For a block of 100 by 20 and an outline of 3, the padding is 5, each layer is 110 by 30 and
  // the texture 110 by 60, with the outline layer at y 30.
  raster.padding = outline + kOverhang;
  raster.has_outline = outline > 0;
  const int layer_width = block_width + 2 * raster.padding;
  const int layer_height = block_height + 2 * raster.padding;
  raster.fill = {0, 0, layer_width, layer_height};
  raster.outline = {0, raster.has_outline ? layer_height : 0, layer_width, layer_height};
  raster.texture =
      BlankTexture(layer_width, layer_height * (raster.has_outline ? 2 : 1), std::move(reuse));
  if (!raster.texture) return {};

  SDL_Surface* target = raster.texture->surface();
  for (const LineGlyphs& line : lines) {
    int line_x = raster.padding +
                 static_cast<int>(std::lround((block_width - line.width) * horizontal_alignment));
    int baseline = raster.padding + line.baseline;
    for (const PieceGlyphs& piece : line.pieces) {
      int x = line_x + piece.x, y = baseline - piece.y;
      Blit(piece.fill.get(), target, raster.fill, x, y);
      // Shifted up and left by the outline width, so that the extra border of the grown glyphs
      // lies evenly around the fill.
      Blit(piece.outline.get(), target, raster.outline, x - outline, y - outline);
    }
  }
  // The clip belongs to the surface and limits SDL_FillRect too; left set, it would keep
  // BlankTexture from clearing the whole texture on its next reuse.
  SDL_SetClipRect(target, nullptr);
  return raster;
}

}  // namespace engine
