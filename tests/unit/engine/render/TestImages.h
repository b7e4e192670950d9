#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/ImageView.h"

namespace engine::test {

// RGBA pixels made by a function of (x, y), with `padding` spare bytes after each row.
struct TestImage {
  int width = 0;
  int height = 0;
  int pitch = 0;
  std::vector<uint8_t> bytes;

  TestImage(int w, int h, const std::function<uint32_t(int, int)>& rgba_at, int padding = 0)
      : width(w), height(h), pitch(w * 4 + padding), bytes(static_cast<size_t>(pitch) * h, 0xab) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        uint32_t rgba = rgba_at(x, y);
        uint8_t* p = &bytes[static_cast<size_t>(y) * pitch + static_cast<size_t>(x) * 4];
        for (int c = 0; c < 4; ++c) p[c] = static_cast<uint8_t>(rgba >> (24 - 8 * c));
      }
  }
  ImageView View() const { return {bytes.data(), width, height, pitch}; }
};

// A decoder other than ours (SDL_image) reads the file back; empty when it cannot.
struct DecodedImage {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> rgba;  // 0xRRGGBBAA, rows top down
};

inline DecodedImage DecodeWithSdlImage(const std::string& file_bytes) {
  DecodedImage out;
  SDL_RWops* in = SDL_RWFromConstMem(file_bytes.data(), static_cast<int>(file_bytes.size()));
  SDL_Surface* loaded = in ? IMG_Load_RW(in, 1) : nullptr;
  if (!loaded) return out;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return out;
  out.width = rgba->w;
  out.height = rgba->h;
  for (int y = 0; y < rgba->h; ++y)
    for (int x = 0; x < rgba->w; ++x) {
      const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
      out.rgba.push_back(uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3]);
    }
  SDL_FreeSurface(rgba);
  return out;
}

inline std::vector<uint32_t> Expected(const TestImage& image) {
  std::vector<uint32_t> out;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      const uint8_t* p = &image.bytes[static_cast<size_t>(y) * image.pitch + x * 4];
      out.push_back(uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3]);
    }
  return out;
}

// Noise that repeats nothing, from a fixed seed.
inline uint32_t Noise(int x, int y) {
  uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  return h ^ (h >> 15);
}

struct ImageCase {
  const char* name;
  TestImage image;
};

// Images that reach every kind of encoding: single pixels, runs longer than any one code can
// say, small colour steps, alpha changes, noise, repeats at many distances up to the compressor's
// window, rows wider than the window, and rows with spare bytes after them.
inline std::vector<ImageCase> EncoderCases() {
  std::vector<ImageCase> cases;
  cases.push_back({"one pixel", TestImage(1, 1, [](int, int) { return 0x12345678u; })});
  cases.push_back({"clear", TestImage(300, 200, [](int, int) { return 0u; })});
  cases.push_back({"gradient", TestImage(256, 64, [](int x, int y) {
                     return uint32_t(x) << 24 | uint32_t(y * 4) << 16 | uint32_t(x ^ y) << 8 | 255u;
                   })});
  cases.push_back({"alpha steps", TestImage(97, 31, [](int x, int y) {
                     return 0x20406000u | uint32_t((x * 7 + y) & 0xff);
                   })});
  cases.push_back({"noise", TestImage(123, 77, [](int x, int y) { return Noise(x, y); })});
  cases.push_back({"repeats", TestImage(211, 53, [](int x, int y) {
                     int period = 1 + y * 5;
                     return Noise(x % period, y / 9) | 0xffu;
                   })});
  // 8192 pixels are 32768 bytes: the farthest a match may reach back.
  cases.push_back({"repeat at the window's edge",
                   TestImage(16384, 1, [](int x, int) { return Noise(x % 8192, 0); })});
  cases.push_back({"wide rows", TestImage(9000, 3, [](int x, int y) {
                     return x < 8990 ? 0x336699ffu : Noise(x, y);
                   })});
  cases.push_back(
      {"padded rows", TestImage(
                          33, 17, [](int x, int y) { return Noise(x / 4, y / 4); }, 12)});
  return cases;
}

}  // namespace engine::test
