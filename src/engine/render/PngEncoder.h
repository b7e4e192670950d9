#pragma once

#include <string>

#include "engine/render/ImageView.h"

namespace engine {

// Encodes pixels as an 8-bit RGBA PNG, fast: each row filtered against the one above, then one
// pass of DeflateEncoder.
class PngEncoder {
 public:
  static std::string Encode(const ImageView& image);
};

}  // namespace engine
