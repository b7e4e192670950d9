#pragma once

#include <string>
#include <string_view>

namespace engine {

// Compresses bytes into a zlib stream (RFC 1950/1951) quickly rather than tightly: one pass of
// greedy matching against the last position of each three-byte prefix, coded with the fixed
// Huffman tables. Screenshots are taken by the hundred in tests, so speed is what counts.
class DeflateEncoder {
 public:
  static std::string Compress(std::string_view bytes);
};

}  // namespace engine
