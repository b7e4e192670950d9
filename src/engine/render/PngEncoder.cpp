/*
 * Encodes an RGBA image as a PNG held in a string. Rows are filtered against the row above,
 * compressed into one zlib stream and wrapped in chunks, each with its length and checksum.
 */
#include "engine/render/PngEncoder.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/render/BigEndian.h"
#include "engine/render/DeflateEncoder.h"

namespace engine {

namespace {

constexpr uint8_t kFilterUp = 2;

std::array<uint32_t, 256> CrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    // The table is for the bit-reversed form of the CRC, hence the shifts to the right.
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

uint32_t Crc32(std::string_view bytes) {
  static const std::array<uint32_t, 256> table = CrcTable();
  uint32_t c = 0xffffffffu;
  for (char byte : bytes) c = table[(c ^ static_cast<uint8_t>(byte)) & 0xff] ^ (c >> 8);
  return c ^ 0xffffffffu;
}

// The length counts the data alone, while the checksum covers type and data; `start` therefore
// lies behind the length.
void PutChunk(std::string& out, std::string_view type, std::string_view data) {
  PutBigEndian(out, static_cast<uint32_t>(data.size()));
  size_t start = out.size();
  out.append(type);
  out.append(data);
  PutBigEndian(out, Crc32(std::string_view(out).substr(start)));
}

std::string Header(const ImageView& image) {
  std::string header;
  PutBigEndian(header, static_cast<uint32_t>(image.width));
  PutBigEndian(header, static_cast<uint32_t>(image.height));
  header += '\x08';        // bits per channel
  header += '\x06';        // colour type: RGBA
  header.append(3, '\0');  // deflate, adaptive filtering, not interlaced
  return header;
}

// Each row as its difference from the row above (the first from nothing), behind its filter byte.
std::string FilteredRows(const ImageView& image) {
  // Without the padding that `pitch` may include. A 2 by 2 image takes (8 + 1) * 2 = 18 bytes.
  size_t row_bytes = static_cast<size_t>(image.width) * 4;
  std::string rows((row_bytes + 1) * static_cast<size_t>(image.height), '\0');
  auto* out = reinterpret_cast<uint8_t*>(rows.data());
  for (int y = 0; y < image.height; ++y) {
    const uint8_t* row = image.Row(y);
    *out++ = kFilterUp;
    if (y == 0) {
      std::memcpy(out, row, row_bytes);
    } else {
      const uint8_t* above = image.Row(y - 1);
      // Wraps modulo 256: 3 below 5 is stored as 254, and the decoder's addition wraps back to 3.
      for (size_t i = 0; i < row_bytes; ++i) out[i] = static_cast<uint8_t>(row[i] - above[i]);
    }
    out += row_bytes;
  }
  return rows;
}

}  // namespace

std::string PngEncoder::Encode(const ImageView& image) {
  std::string png = "\x89PNG\r\n\x1a\n";
  PutChunk(png, "IHDR", Header(image));
  PutChunk(png, "IDAT", DeflateEncoder::Compress(FilteredRows(image)));
  // Carries no data, yet still gets a zero length and a checksum over its type.
  PutChunk(png, "IEND", "");
  return png;
}

}  // namespace engine
