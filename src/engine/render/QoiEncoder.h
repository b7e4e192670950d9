#pragma once

#include <string>

#include "engine/render/ImageView.h"

namespace engine {

// Encodes pixels in the "Quite OK Image" format: runs, a small index of recent colours and short
// differences, lossless. It decodes several times faster than PNG at a similar size for flat art,
// which is why atlas pages are baked in it.
class QoiEncoder {
 public:
  static std::string Encode(const ImageView& image);
};

}  // namespace engine
