#pragma once

#include <cstdint>
#include <string>

namespace engine {

// Appends `value` as four bytes, most significant first (the byte order of PNG and QOI headers).
inline void PutBigEndian(std::string& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
}

}  // namespace engine
