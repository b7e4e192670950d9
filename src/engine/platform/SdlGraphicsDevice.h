#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/platform/GraphicsDevice.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

// Rasterises draw lists with SDL_Renderer geometry, into a window or into a surface in memory.
// Textures are uploaded on first use and again when their version changes; uploads that no draw
// list has used for a while are released.
class SdlGraphicsDevice final : public GraphicsDevice {
 public:
  // An accelerated, vsynced renderer for the window, or a software one when that fails.
  static std::unique_ptr<SdlGraphicsDevice> CreateForWindow(SDL_Window* window);
  // A software renderer drawing into an RGBA surface; needs no display and no SDL video init.
  static std::unique_ptr<SdlGraphicsDevice> CreateOffscreen(int width, int height);
  ~SdlGraphicsDevice() override;
  SdlGraphicsDevice(const SdlGraphicsDevice&) = delete;
  SdlGraphicsDevice& operator=(const SdlGraphicsDevice&) = delete;

  int outputWidth() const override;
  int outputHeight() const override;
  void Render(const DrawList& list, Color clear) override;
  bool SaveScreenshot(const std::filesystem::path& file) override;
  Color ReadPixel(int x, int y) override;

  // Replaces the off-screen surface by one of the new size (no effect on a window device).
  bool ResizeOffscreen(int width, int height);
  size_t uploadedTextureCount() const { return textures_.size(); }

  // Uploads not used by any of the last this many frames are released.
  static constexpr uint64_t kUnusedFramesBeforeRelease = 300;

 private:
  struct Upload {
    SDL_Texture* texture = nullptr;
    uint64_t version = 0;
    uint64_t last_used_frame = 0;
  };

  SdlGraphicsDevice(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* target);
  SDL_Texture* TextureFor(const Texture* texture);
  void ReleaseUnusedUploads();
  void ReleaseAllUploads();
  void Draw(const DrawList& list, Color clear, const std::vector<SDL_Texture*>& textures);
  // The last frame as a surface: the off-screen target, or read back from the window.
  SDL_Surface* LastFrame();

  SDL_Renderer* renderer_;
  SDL_Window* window_;
  SDL_Surface* target_;
  std::unordered_map<uint64_t, Upload> textures_;
  uint64_t frame_ = 0;
  std::vector<SDL_Texture*> command_textures_;
  // The software renderer draws large turned triangles wrong; they are cut smaller first.
  bool software_ = false;
  std::vector<Vertex> split_vertices_;
  std::vector<int> split_indices_;
  // A window's back buffer is gone after presenting: the last frame is kept as a list and drawn
  // again when its pixels are asked for.
  DrawList last_list_;
  Color last_clear_;
  SDL_Surface* read_back_ = nullptr;
  uint64_t read_back_frame_ = 0;
};

}  // namespace engine
