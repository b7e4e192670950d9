/*
 * Draws lists of triangles through an SDL renderer, to a window or to an off-screen surface, and
 * reads frames back. Render counts the frame, uploads the textures its commands need, draws, and
 * then drops uploads long out of use. For a window it also keeps the list and clear colour,
 * because LastFrame draws them again to read the pixels; off-screen, the target surface itself is
 * the frame. Uploads belong to one renderer and have to be released before it is destroyed.
 */
#include "engine/platform/SdlGraphicsDevice.h"

#include <SDL.h>

#include <cstring>
#include <fstream>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/PngEncoder.h"
#include "engine/render/Texture.h"
#include "engine/render/TriangleSplitter.h"

namespace engine {

namespace {

// Adding 0.5 rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128. Clamping comes first
// because converting a float outside the byte's range is undefined.
uint8_t ToByte(float f) {
  return static_cast<uint8_t>(Clamp01(f) * 255.f + 0.5f);
}

// RGBA32 puts the bytes in memory as r, g, b, a on any machine, so SaveScreenshot can hand the
// pixels on without converting them.
SDL_Surface* CreateRgbaSurface(int width, int height) {
  return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
}

// Null only when the software renderer fails as well.
SDL_Renderer* CreateWindowRenderer(SDL_Window* window) {
  if (SDL_Renderer* renderer =
          SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)) {
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    Log::Info("graphics: accelerated renderer \"{}\" with vsync", info.name);
    return renderer;
  }
  Log::Warning("graphics: no accelerated renderer ({}); falling back to software", SDL_GetError());
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer)
    Log::Info("graphics: software renderer");
  else
    Log::Error("graphics: cannot create a renderer: {}", SDL_GetError());
  return renderer;
}

}  // namespace

SdlGraphicsDevice::SdlGraphicsDevice(SDL_Renderer* renderer, SDL_Window* window,
                                     SDL_Surface* target)
    : renderer_(renderer), window_(window), target_(target) {
  SDL_RendererInfo info;
  // The renderer itself is asked, since a window may have ended up with the software fallback.
  // Draw splits triangles only when this is set.
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SdlGraphicsDevice::~SdlGraphicsDevice() {
  // Textures go before their renderer, and the renderer before the surface it draws into. Freeing
  // a null surface does nothing, which covers a window's target_ and a read_back_ that was never
  // made.
  ReleaseAllUploads();
  SDL_FreeSurface(read_back_);
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(target_);
}

std::unique_ptr<SdlGraphicsDevice> SdlGraphicsDevice::CreateForWindow(SDL_Window* window) {
  if (!window) return nullptr;
  SDL_Renderer* renderer = CreateWindowRenderer(window);
  if (!renderer) return nullptr;
  // The window stays the caller's: the destructor does not destroy it, so it has to outlive this
  // device.
  return std::unique_ptr<SdlGraphicsDevice>(new SdlGraphicsDevice(renderer, window, nullptr));
}

std::unique_ptr<SdlGraphicsDevice> SdlGraphicsDevice::CreateOffscreen(int width, int height) {
  SDL_Surface* target = width > 0 && height > 0 ? CreateRgbaSurface(width, height) : nullptr;
  if (!target) {
    Log::Error("graphics: cannot create a {}x{} off-screen surface: {}", width, height,
               SDL_GetError());
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  if (!renderer) {
    Log::Error("graphics: cannot create a software renderer: {}", SDL_GetError());
    SDL_FreeSurface(target);
    return nullptr;
  }
  return std::unique_ptr<SdlGraphicsDevice>(new SdlGraphicsDevice(renderer, nullptr, target));
}

bool SdlGraphicsDevice::ResizeOffscreen(int width, int height) {
  if (window_ || width <= 0 || height <= 0) return false;
  if (width == target_->w && height == target_->h) return true;
  // The new surface and renderer are made before the old ones are touched, so a failure leaves the
  // device as it was.
  SDL_Surface* target = CreateRgbaSurface(width, height);
  SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  if (!renderer) {
    Log::Error("graphics: cannot resize the off-screen surface to {}x{}: {}", width, height,
               SDL_GetError());
    SDL_FreeSurface(target);
    return false;
  }
  ReleaseAllUploads();
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(target_);
  renderer_ = renderer;
  target_ = target;
  // These pointers went stale with the uploads released above. The next Render uploads the
  // textures again for the new renderer.
  command_textures_.clear();
  return true;
}

// Asks the renderer rather than the window, whose size on a high-DPI screen can be smaller than
// its pixel count.
int SdlGraphicsDevice::outputWidth() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int SdlGraphicsDevice::outputHeight() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

SDL_Texture* SdlGraphicsDevice::TextureFor(const Texture* texture) {
  // Creates an empty entry on first use. If the texture cannot be created the entry is erased
  // again, so the next frame makes a new attempt.
  Upload& upload = textures_[texture->id()];
  upload.last_used_frame = frame_;
  bool created = false;
  if (!upload.texture) {
    upload.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       texture->width(), texture->height());
    if (!upload.texture) {
      Log::Error("graphics: cannot create a {}x{} texture: {}", texture->width(), texture->height(),
                 SDL_GetError());
      textures_.erase(texture->id());
      return nullptr;
    }
    SDL_SetTextureBlendMode(upload.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(upload.texture, SDL_ScaleModeLinear);
    created = true;
  }
  // `created` forces the first upload whatever version the new entry starts with; after that,
  // pixels are sent again only when the version differs.
  if (created || upload.version != texture->version()) {
    SDL_Surface* pixels = texture->surface();
    SDL_UpdateTexture(upload.texture, nullptr, pixels->pixels, pixels->pitch);
    upload.version = texture->version();
  }
  return upload.texture;
}

void SdlGraphicsDevice::ReleaseUnusedUploads() {
  for (auto it = textures_.begin(); it != textures_.end();) {
    // An upload used this frame has an age of 0. A released texture is simply uploaded again when
    // a later command needs it.
    if (frame_ - it->second.last_used_frame > kUnusedFramesBeforeRelease) {
      SDL_DestroyTexture(it->second.texture);
      it = textures_.erase(it);
    } else {
      ++it;
    }
  }
}

// Callers that go on using the device must also drop command_textures_, which points at these
// textures.
void SdlGraphicsDevice::ReleaseAllUploads() {
  for (auto& [id, upload] : textures_) SDL_DestroyTexture(upload.texture);
  textures_.clear();
}

void SdlGraphicsDevice::Render(const DrawList& list, Color clear) {
  ++frame_;
  command_textures_.clear();
  // One entry per command, null where it has no texture, so that textures[i] in Draw belongs to
  // commands[i].
  for (const DrawCommand& command : list.commands())
    command_textures_.push_back(command.texture ? TextureFor(command.texture) : nullptr);
  Draw(list, clear, command_textures_);
  if (window_) {
    // The back buffer's contents are undefined after a present, so LastFrame needs its own copy of
    // what was drawn.
    last_list_ = list;
    last_clear_ = clear;
    SDL_RenderPresent(renderer_);
  } else {
    // SDL may hold draw calls back in a batch; without the flush the surface could be read before
    // they reach it.
    SDL_RenderFlush(renderer_);
  }
  // The textures of this frame were just marked as used and survive this, so LastFrame can still
  // draw with command_textures_.
  ReleaseUnusedUploads();
}

void SdlGraphicsDevice::Draw(const DrawList& list, Color clear,
                             const std::vector<SDL_Texture*>& textures) {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b),
                         ToByte(clear.a));
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);

  const std::vector<Vertex>& vertices = list.vertices();
  // The clear is already done; taking the address of vertices[0] below needs at least one vertex.
  if (vertices.empty()) return;
  constexpr int kStride = sizeof(Vertex);
  // SDL reads four colour bytes starting at r, so Vertex has to keep its colour bytes together in
  // SDL_Color's order. The stride leads from one vertex to the same field of the next.
  const auto* colors = reinterpret_cast<const SDL_Color*>(&vertices[0].r);
  const std::vector<DrawCommand>& commands = list.commands();
  for (size_t i = 0; i < commands.size(); ++i) {
    const DrawCommand& command = commands[i];
    // A texture that could not be uploaded is skipped rather than drawn as a plain colour.
    if (command.index_count == 0 || (command.texture && !textures[i])) continue;
    if (command.clip) {
      // An empty clip area would show nothing, so the command is left out.
      if (command.clip->w <= 0 || command.clip->h <= 0) continue;
      SDL_Rect clip{command.clip->x, command.clip->y, command.clip->w, command.clip->h};
      SDL_RenderSetClipRect(renderer_, &clip);
    } else {
      SDL_RenderSetClipRect(renderer_, nullptr);
    }
    // Indices count from the start of the list's whole vertex array, so only the index pointer
    // moves from command to command.
    const int* indices = list.indices().data() + command.first_index;
    if (software_ && TriangleSplitter::NeedsSplitting(vertices, indices, command.index_count)) {
      // The split triangles come with their own vertices and indices, so this draw uses the two
      // split buffers and not the list's arrays.
      TriangleSplitter::Split(vertices, indices, command.index_count, split_vertices_,
                              split_indices_);
      SDL_RenderGeometryRaw(renderer_, textures[i], &split_vertices_[0].x, kStride,
                            reinterpret_cast<const SDL_Color*>(&split_vertices_[0].r), kStride,
                            &split_vertices_[0].u, kStride,
                            static_cast<int>(split_vertices_.size()), split_indices_.data(),
                            static_cast<int>(split_indices_.size()), sizeof(int));
      continue;
    }
    SDL_RenderGeometryRaw(renderer_, textures[i], &vertices[0].x, kStride, colors, kStride,
                          &vertices[0].u, kStride, static_cast<int>(vertices.size()), indices,
                          static_cast<int>(command.index_count), sizeof(int));
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
}

// The surface stays the device's own: callers must not free it, and a later Render or resize can
// change or replace it.
SDL_Surface* SdlGraphicsDevice::LastFrame() {
  if (!window_) return target_;
  // Several reads after one Render, such as a run of ReadPixel calls, share a single read-back.
  if (read_back_ && read_back_frame_ == frame_) return read_back_;
  int w = outputWidth(), h = outputHeight();
  if (!read_back_ || read_back_->w != w || read_back_->h != h) {
    SDL_FreeSurface(read_back_);
    read_back_ = CreateRgbaSurface(w, h);
    if (!read_back_) return nullptr;
  }
  // Drawn into the back buffer but not presented, so what the window shows does not change.
  Draw(last_list_, last_clear_, command_textures_);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, read_back_->pixels,
                           read_back_->pitch) != 0) {
    Log::Error("graphics: cannot read back the frame: {}", SDL_GetError());
    return nullptr;
  }
  // Set only after a successful read, so a failed one is tried again at the next call.
  read_back_frame_ = frame_;
  return read_back_;
}

bool SdlGraphicsDevice::SaveScreenshot(const std::filesystem::path& file) {
  SDL_Surface* frame = LastFrame();
  if (!frame) return false;
  // The pitch goes along because a row can take more bytes than its pixels need.
  std::string png = PngEncoder::Encode(
      {static_cast<const uint8_t*>(frame->pixels), frame->w, frame->h, frame->pitch});
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(png.data(), static_cast<std::streamsize>(png.size()));
  // A file that did not open fails the write as well, so one test covers both.
  if (!out) {
    Log::Error("graphics: cannot save {}", file.string());
    return false;
  }
  return true;
}

Color SdlGraphicsDevice::ReadPixel(int x, int y) {
  SDL_Surface* frame = LastFrame();
  if (!frame || x < 0 || y < 0 || x >= frame->w || y >= frame->h) return Color::Clear();
  uint32_t pixel;
  // Rows are `pitch` bytes apart: with a pitch of 400, pixel (3, 2) starts at 2 * 400 + 3 * 4 =
  // 812. memcpy reads the four bytes without alignment or aliasing trouble.
  std::memcpy(&pixel, static_cast<const uint8_t*>(frame->pixels) + y * frame->pitch + x * 4, 4);
  uint8_t r, g, b, a;
  SDL_GetRGBA(pixel, frame->format, &r, &g, &b, &a);
  return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
}

}  // namespace engine
