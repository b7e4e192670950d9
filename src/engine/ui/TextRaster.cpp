#include "engine/ui/TextRaster.h"

#include <SDL.h>

#include <cmath>

#include "engine/assets/FontLibrary.h"
#include "engine/ui/TextLayout.h"

namespace engine {

namespace {

// Room for glyphs that overhang their advance.
constexpr int kOverhang = 2;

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
  SDL_Rect clip{layer.x, layer.y, layer.w, layer.h};
  SDL_SetClipRect(target, &clip);
  SDL_SetSurfaceBlendMode(glyphs, SDL_BLENDMODE_BLEND);
  SDL_Rect where{layer.x + x, layer.y + y, glyphs->w, glyphs->h};
  SDL_BlitSurface(glyphs, nullptr, target, &where);
  SDL_FreeSurface(glyphs);
}

}  // namespace

TextRaster RasterizeText(FontLibrary& fonts, const TextLayout& layout, float horizontal_alignment,
                         int outline_pixels, std::shared_ptr<Texture> reuse) {
  TextRaster raster;
  int block_width = layout.width();
  int block_height = static_cast<int>(std::ceil(layout.height()));
  if (block_width <= 0 || block_height <= 0) return raster;

  const int outline = std::max(0, outline_pixels);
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
  const int size = layout.settings().pixel_size;
  const std::string& text = layout.text();
  for (const TextLine& line : layout.lines()) {
    int line_x = raster.padding +
                 static_cast<int>(std::lround((block_width - line.width) * horizontal_alignment));
    int baseline = raster.padding + static_cast<int>(std::lround(line.top)) + line.ascent;
    for (const TextLinePiece& piece : line.pieces) {
      if (!piece.run.face) continue;
      std::string_view part(text.data() + piece.run.begin, piece.run.end - piece.run.begin);
      int x = line_x + piece.x;
      int y = baseline - fonts.Metrics(*piece.run.face, size).ascent;
      Blit(fonts.Render(*piece.run.face, piece.run.script, size, 0, part), target, raster.fill, x,
           y);
      if (raster.has_outline)
        Blit(fonts.Render(*piece.run.face, piece.run.script, size, outline, part), target,
             raster.outline, x - outline, y - outline);
    }
  }
  SDL_SetClipRect(target, nullptr);
  return raster;
}

}  // namespace engine
