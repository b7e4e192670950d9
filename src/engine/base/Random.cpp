/*
 * Draws numbers from one 64-bit engine, whose state advances with each draw, so replaying a seed
 * also needs the same calls in the same order.
 */
#include "engine/base/Random.h"

namespace engine {

Random::Random(uint64_t seed) : engine_(seed), seed_(seed) {}

void Random::Seed(uint64_t seed) {
  seed_ = seed;
  engine_.seed(seed);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened before subtracting, since the distance between two ints can overflow int.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
  // Rejection sampling keeps every value equally likely.
  uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t bits;
  do bits = NextBits();
  while (bits >= limit);
  return static_cast<int>(min + static_cast<int64_t>(bits % span));
}

float Random::Value() {
  // Keeps 24 bits, which a float holds exactly, so rounding cannot produce 1.
  return static_cast<float>((NextBits() >> 40) * (1.0 / 16777216.0));
}

float Random::Range(float min, float max) {
  // Dividing by 2^53 - 1 lets the largest draw reach max.
  double unit = (NextBits() >> 11) * (1.0 / 9007199254740991.0);
  return static_cast<float>(min + (max - min) * unit);
}

uint64_t Random::EntropySeed() {
  std::random_device device;
  return (static_cast<uint64_t>(device()) << 32) ^ device();
}

}  // namespace engine
