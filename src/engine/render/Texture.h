#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

struct SDL_Surface;

namespace engine {

// Pixels in memory (32-bit RGBA). Graphics devices upload them on first use and again after
// MarkChanged; the texture is shared by every sprite cut from it.
class Texture {
 public:
  // Takes ownership of the surface, converting it to RGBA32 if needed; nullptr on failure.
  static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface);
  static std::shared_ptr<Texture> Load(const std::filesystem::path& file);
  static std::shared_ptr<Texture> CreateBlank(int width, int height);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  uint64_t id() const { return id_; }
  uint64_t version() const { return version_; }
  SDL_Surface* surface() const { return surface_; }
  void MarkChanged() { ++version_; }

 private:
  explicit Texture(SDL_Surface* surface);

  SDL_Surface* surface_;
  int width_;
  int height_;
  uint64_t id_;
  uint64_t version_ = 0;
};

}  // namespace engine
