/*
 * Writes each pixel as the first kind of chunk that fits: a run, an index into 64 remembered
 * colours, a difference from the pixel before, or the plain bytes. The choice depends on
 * `previous` and `seen`, which a decoder rebuilds from the chunks alone, so changing when either
 * is updated changes the format.
 */
#include "engine/render/QoiEncoder.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "engine/render/BigEndian.h"

namespace engine {

namespace {

using Pixel = std::array<uint8_t, 4>;

constexpr uint8_t kOpIndex = 0x00, kOpDiff = 0x40, kOpLuma = 0x80, kOpRun = 0xc0;
constexpr uint8_t kOpRgb = 0xfe, kOpRgba = 0xff;
constexpr int kMaxRun = 62;

void PutByte(std::string& out, int value) {
  out.push_back(static_cast<char>(value));
}

// Slot of a colour in the table, fixed by the format: opaque black gives 255 * 11 = 2805, and 2805
// % 64 = 53.
int IndexOf(const Pixel& p) {
  return (p[0] * 3 + p[1] * 5 + p[2] * 7 + p[3] * 11) % 64;
}

bool InRange(int value, int low, int high) {
  return value >= low && value <= high;
}

// A pixel whose alpha is that of the one before, as a difference when it is small enough.
void PutColourChange(std::string& out, const Pixel& p, const Pixel& previous) {
  // The cast wraps the difference to 8 bits, so going from 255 to 0 counts as +1 and still fits a
  // short chunk.
  int dr = static_cast<int8_t>(p[0] - previous[0]);
  int dg = static_cast<int8_t>(p[1] - previous[1]);
  int db = static_cast<int8_t>(p[2] - previous[2]);
  // Red and blue are stored relative to green: changes of 10, 12 and 13 become -2, 12 and 1, which
  // fit the two-byte form.
  int dr_dg = dr - dg, db_dg = db - dg;
  if (InRange(dr, -2, 1) && InRange(dg, -2, 1) && InRange(db, -2, 1)) {
    PutByte(out, kOpDiff | (dr + 2) << 4 | (dg + 2) << 2 | (db + 2));
  } else if (InRange(dg, -32, 31) && InRange(dr_dg, -8, 7) && InRange(db_dg, -8, 7)) {
    PutByte(out, kOpLuma | (dg + 32));
    PutByte(out, (dr_dg + 8) << 4 | (db_dg + 8));
  } else {
    PutByte(out, kOpRgb);
    out.append(reinterpret_cast<const char*>(p.data()), 3);
  }
}

}  // namespace

std::string QoiEncoder::Encode(const ImageView& image) {
  std::string out = "qoif";
  PutBigEndian(out, static_cast<uint32_t>(image.width));
  PutBigEndian(out, static_cast<uint32_t>(image.height));
  PutByte(out, 4);  // channels: RGBA
  PutByte(out, 0);  // colour space: sRGB with linear alpha
  std::array<Pixel, 64> seen{};
  Pixel previous{0, 0, 0, 255};
  int run = 0;
  for (int y = 0; y < image.height; ++y) {
    const uint8_t* row = image.Row(y);
    for (int x = 0; x < image.width; ++x) {
      Pixel p;
      std::memcpy(p.data(), row + x * 4, 4);
      if (p == previous) {
        if (++run == kMaxRun) {
          // Lengths are stored less one. The longest run, 62, gives 0xfd, just below the two tags
          // kOpRgb and kOpRgba.
          PutByte(out, kOpRun | (run - 1));
          run = 0;
        }
        continue;
      }
      if (run > 0) {
        PutByte(out, kOpRun | (run - 1));
        run = 0;
      }
      int index = IndexOf(p);
      if (seen[index] == p) {
        PutByte(out, kOpIndex | index);
      } else {
        seen[index] = p;
        if (p[3] == previous[3]) {
          PutColourChange(out, p, previous);
        } else {
          PutByte(out, kOpRgba);
          out.append(reinterpret_cast<const char*>(p.data()), 4);
        }
      }
      previous = p;
    }
  }
  // A run that reaches the last pixel has no different pixel after it to write it out.
  if (run > 0) PutByte(out, kOpRun | (run - 1));
  out.append(7, '\0');
  PutByte(out, 1);
  return out;
}

}  // namespace engine
