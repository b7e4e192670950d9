/*
 * Wraps an SDL surface that the texture owns and frees. Both Load and CreateBlank end in
 * FromSurface, so every texture holds RGBA32 pixels.
 */
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Log.h"

namespace engine {

namespace {
// Goes up with each texture and is not reused, so an id stays distinct even after its texture is
// freed.
uint64_t next_texture_id = 1;
}

Texture::Texture(SDL_Surface* surface)
    : surface_(surface), width_(surface->w), height_(surface->h), id_(next_texture_id++) {}

Texture::~Texture() {
  SDL_FreeSurface(surface_);
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface) {
  if (!surface) return nullptr;
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    // The source is freed whether or not the conversion worked, as ownership passed in with the
    // call.
    SDL_FreeSurface(surface);
    if (!converted) return nullptr;
    surface = converted;
  }
  // The constructor is private, which rules out make_shared.
  return std::shared_ptr<Texture>(new Texture(surface));
}

std::shared_ptr<Texture> Texture::Load(const std::filesystem::path& file) {
  SDL_Surface* surface = IMG_Load(file.c_str());
  if (!surface) {
    Log::Warning("texture: cannot load {}: {}", file.string(), IMG_GetError());
    return nullptr;
  }
  return FromSurface(surface);
}

std::shared_ptr<Texture> Texture::CreateBlank(int width, int height) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) return nullptr;
  SDL_FillRect(surface, nullptr, 0);
  return FromSurface(surface);
}

}  // namespace engine
