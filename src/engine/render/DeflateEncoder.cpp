/*
 * Turns bytes into one zlib stream: header, a single deflate block, checksum. CompressBlock walks
 * the input and hands literals and matches to FixedHuffmanWriter, which maps them to symbols and
 * extra bits, and BitWriter packs these into the output string. The order is fixed: block header
 * bits, data, end-of-block symbol, flush, and only then the checksum, which has to start on a byte
 * boundary.
 */
#include "engine/render/DeflateEncoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

namespace engine {

namespace {

// Deflate's own limits: matches of 3 to 258 bytes, at most 32768 back. The bucket tables are sized
// by the upper ones.
constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;
constexpr int kWindow = 32768;
constexpr int kHashBits = 15;
constexpr int kMaxInsertedMatch = 16;

// A length is sent as its bucket's symbol plus the offset from the base in extra bits. Length 20
// falls in bucket 12 (base 19, two extra bits): symbol 269, then 1. Length 258 has a bucket of its
// own and needs no extra bits.
constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                             15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                             67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// Distances work the same way: 100 falls in bucket 13 (base 97), followed by 3 in five extra bits.
constexpr std::array<int, 30> kDistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Writes bits least significant first, as deflate packs them.
class BitWriter {
 public:
  explicit BitWriter(std::string& out) : out_(out) {}
  // Bits above `count` must be zero, as they are not masked off. At most 7 bits stay pending
  // between calls, so the buffer has ample room for the longest piece, 13 bits.
  void Put(uint32_t bits, int count) {
    buffer_ |= static_cast<uint64_t>(bits) << count_;
    count_ += count;
    while (count_ >= 8) {
      out_.push_back(static_cast<char>(buffer_ & 0xff));
      buffer_ >>= 8;
      count_ -= 8;
    }
  }
  // Fills the last byte up with zero bits; does nothing when already on a byte boundary.
  void Flush() {
    if (count_ > 0) Put(0, 8 - count_);
  }

 private:
  std::string& out_;
  uint64_t buffer_ = 0;
  int count_ = 0;
};

struct Code {
  uint16_t bits = 0;  // already reversed for the least-significant-first stream
  uint8_t length = 0;
};

// Huffman codes go out from their top bit, while BitWriter sends the lowest first. The literal 'A'
// has the code 0x30 + 65 = 0x71 and is stored as 0x8e.
uint16_t Reverse(uint32_t code, int length) {
  uint32_t reversed = 0;
  for (int i = 0; i < length; ++i) reversed |= ((code >> i) & 1u) << (length - 1 - i);
  return static_cast<uint16_t>(reversed);
}

// The fixed literal/length code of RFC 1951, 3.2.6.
std::array<Code, 288> FixedLiteralCodes() {
  std::array<Code, 288> codes{};
  for (int symbol = 0; symbol < 288; ++symbol) {
    uint32_t code;
    int length;
    if (symbol < 144) {
      code = 0x30 + symbol, length = 8;
    } else if (symbol < 256) {
      code = 0x190 + (symbol - 144), length = 9;
    } else if (symbol < 280) {
      // The end of a block, 256, becomes seven zero bits.
      code = symbol - 256, length = 7;
    } else {
      code = 0xc0 + (symbol - 280), length = 8;
    }
    codes[symbol] = {Reverse(code, length), static_cast<uint8_t>(length)};
  }
  return codes;
}

// The fixed distance code: five bits, the distance symbol itself.
std::array<uint16_t, 30> FixedDistanceCodes() {
  std::array<uint16_t, 30> codes{};
  for (uint32_t symbol = 0; symbol < 30; ++symbol) codes[symbol] = Reverse(symbol, 5);
  return codes;
}

// For each value up to `Max`, the index of the last base not above it.
template <size_t N, int Max>
std::array<uint8_t, Max + 1> BucketTable(const std::array<int, N>& bases) {
  std::array<uint8_t, Max + 1> table{};
  // The bucket only moves forward, so one pass fills the table. Values below the first base also
  // get bucket 0; for lengths 0 to 2 that entry means nothing and must not be used.
  for (int value = 0, bucket = 0; value <= Max; ++value) {
    while (bucket + 1 < static_cast<int>(N) && bases[bucket + 1] <= value) ++bucket;
    table[value] = static_cast<uint8_t>(bucket);
  }
  return table;
}

// Codes literals and matches with the fixed tables. Match looks both arguments up unchecked, so
// the length must be 3 to 258 and the distance 1 to 32768.
class FixedHuffmanWriter {
 public:
  explicit FixedHuffmanWriter(BitWriter& bits) : bits_(bits) {}
  void Literal(uint8_t byte) { Symbol(byte); }
  void Match(int length, int distance) {
    int l = kLengthBucket[length];
    Symbol(257 + l);
    bits_.Put(static_cast<uint32_t>(length - kLengthBase[l]), kLengthExtra[l]);
    int d = kDistanceBucket[distance];
    bits_.Put(kDistanceCodes[d], 5);
    bits_.Put(static_cast<uint32_t>(distance - kDistanceBase[d]), kDistanceExtra[d]);
  }
  void EndOfBlock() { Symbol(256); }

 private:
  void Symbol(int symbol) { bits_.Put(kLiterals[symbol].bits, kLiterals[symbol].length); }

  static inline const std::array<Code, 288> kLiterals = FixedLiteralCodes();
  static inline const std::array<uint16_t, 30> kDistanceCodes = FixedDistanceCodes();
  static inline const auto kLengthBucket = BucketTable<29, kMaxMatch>(kLengthBase);
  static inline const auto kDistanceBucket = BucketTable<30, kWindow>(kDistanceBase);

  BitWriter& bits_;
};

// Reads three bytes, so the caller makes sure they exist. Different prefixes may share a slot;
// that costs a match but not correctness, because the bytes themselves are compared afterwards.
uint32_t Hash(const uint8_t* p) {
  uint32_t v = p[0] | p[1] << 8 | p[2] << 16;
  return (v * 2654435761u) >> (32 - kHashBits);
}

// Compares eight bytes at a time; on a little-endian machine the first differing byte is the
// lowest set byte of the difference.
int MatchLength(const uint8_t* a, const uint8_t* b, size_t limit) {
  size_t n = 0;
  if constexpr (std::endian::native == std::endian::little) {
    for (; n + 8 <= limit; n += 8) {
      uint64_t x, y;
      std::memcpy(&x, a + n, 8);
      std::memcpy(&y, b + n, 8);
      // A difference whose lowest set bit is bit 16 means two more equal bytes.
      if (uint64_t diff = x ^ y) return static_cast<int>(n + std::countr_zero(diff) / 8);
    }
  }
  while (n < limit && a[n] == b[n]) ++n;
  return static_cast<int>(n);
}

// For the single byte 97 both sums end at 98, giving 0x00620062.
uint32_t Adler32(std::string_view bytes) {
  constexpr uint32_t kMod = 65521;
  constexpr size_t kChunk = 5552;  // the most bytes before the sums can overflow
  uint32_t a = 1, b = 0;
  for (size_t start = 0; start < bytes.size(); start += kChunk) {
    size_t end = std::min(bytes.size(), start + kChunk);
    for (size_t i = start; i < end; ++i) {
      a += static_cast<uint8_t>(bytes[i]);
      b += a;
    }
    a %= kMod;
    b %= kMod;
  }
  return b << 16 | a;
}

// "abcabcabc" becomes three literals and one match of length 6 at distance 3. A match may overlap
// the bytes it produces, since the decoder copies one byte at a time.
void CompressBlock(std::string_view input, FixedHuffmanWriter& writer) {
  const auto* data = reinterpret_cast<const uint8_t*>(input.data());
  size_t size = input.size();
  // The latest position seen for each hash, or -1 for none.
  std::vector<int64_t> last(size_t{1} << kHashBits, -1);
  size_t i = 0;
  while (i < size) {
    int length = 0;
    size_t distance = 0;
    if (i + kMinMatch <= size) {
      uint32_t h = Hash(data + i);
      int64_t candidate = last[h];
      // Stored only after the candidate is read, or the position would match itself at distance 0.
      last[h] = static_cast<int64_t>(i);
      if (candidate >= 0 && i - static_cast<size_t>(candidate) <= static_cast<size_t>(kWindow)) {
        distance = i - static_cast<size_t>(candidate);
        size_t limit = std::min<size_t>(kMaxMatch, size - i);
        length = MatchLength(data + candidate, data + i, limit);
      }
    }
    // Covers no candidate, one too far back, a hash collision and the last two bytes of the input.
    if (length < kMinMatch) {
      writer.Literal(data[i]);
      ++i;
      continue;
    }
    writer.Match(length, static_cast<int>(distance));
    // Long matches are runs and repeated rows, found again from where they start; remembering
    // every position inside them would cost more than it finds.
    if (length <= kMaxInsertedMatch)
      for (size_t end = i + static_cast<size_t>(length), j = i + 1; j < end; ++j)
        if (j + kMinMatch <= size) last[Hash(data + j)] = static_cast<int64_t>(j);
    i += static_cast<size_t>(length);
  }
}

}  // namespace

std::string DeflateEncoder::Compress(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() / 4 + 64);
  out.push_back(0x78);  // deflate, 32 KiB window
  out.push_back(0x01);  // fastest level; makes the header a multiple of 31
  BitWriter bits(out);
  bits.Put(1, 1);  // the last block
  bits.Put(1, 2);  // fixed Huffman codes
  FixedHuffmanWriter writer(bits);
  CompressBlock(bytes, writer);
  writer.EndOfBlock();
  bits.Flush();
  // Computed over the uncompressed bytes and stored most significant byte first, unlike the
  // deflate bits. Empty input still gives a full stream: 78 01 03 00 00 00 00 01.
  uint32_t adler = Adler32(bytes);
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(adler >> shift));
  return out;
}

}  // namespace engine
