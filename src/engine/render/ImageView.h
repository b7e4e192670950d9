#pragma once

#include <cstdint>

namespace engine {

// Pixels another object owns, 8-bit RGBA in that byte order, rows top down `pitch` bytes apart.
struct ImageView {
  const uint8_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int pitch = 0;

  const uint8_t* Row(int y) const { return pixels + static_cast<long>(y) * pitch; }
};

}  // namespace engine
