#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The program's one source of random draws; seeding it makes a run replayable.
class Random {
 public:
  explicit Random(uint64_t seed = 0x5eed);

  void Seed(uint64_t seed);
  uint64_t seed() const { return seed_; }

  // Integer in [min, max); returns min when the range is empty.
  int Range(int min, int max);
  // Float in [min, max].
  float Range(float min, float max);
  // Float in [0, 1).
  float Value();
  // True with the given probability.
  bool Chance(float probability) { return Value() < probability; }

  // A seed from the operating system, for runs that are not meant to replay.
  static uint64_t EntropySeed();

 private:
  uint64_t NextBits() { return engine_(); }

  std::mt19937_64 engine_;
  uint64_t seed_;
};

}  // namespace engine
