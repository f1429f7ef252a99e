#pragma once
// Uniform random numbers for game logic. The generator and the reduction to a
// range are our own, so a seed gives the same sequence on every platform.

#include <cstdint>

namespace ll {

class Random {
 public:
  explicit Random(std::uint64_t seed);
  Random();  // seeded from the device's entropy

  // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int range(int minInclusive, int maxExclusive);
  // Uniform in [minInclusive, maxInclusive].
  float range(float minInclusive, float maxInclusive);
  // Uniform in [0, 1).
  float value();
  void reseed(std::uint64_t seed);

 private:
  std::uint64_t next();
  std::uint64_t s_[4];
};

}  // namespace ll
