/*
 * Expands one seed into four 64-bit words of state and derives all numbers from next(), reducing
 * its raw output to an int or float range here rather than through the standard distributions.
 * Each call to next() changes the state, so the order of draws decides what a seed gives.
 */
#include "platform/random/Random.h"

#include <random>

namespace ll {

namespace {
std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

Random::Random(std::uint64_t seed) { reseed(seed); }

Random::Random() {
  std::random_device rd;
  reseed((std::uint64_t(rd()) << 32) ^ rd());
}

void Random::reseed(std::uint64_t seed) {
  // splitmix advances seed by reference, so the words differ and cannot all be zero, a state
  // next() would never leave.
  for (auto& s : s_) s = splitmix(seed);
}

// xoshiro256**
std::uint64_t Random::next() {
  const std::uint64_t result = rotl(s_[1] * 5, 7) * 9;
  const std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = rotl(s_[3], 45);
  return result;
}

int Random::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const std::uint64_t span = std::uint64_t(std::int64_t(maxExclusive) - minInclusive);
  // Rejection sampling: no modulo bias.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  // limit is a multiple of span: for span 10 the top six values are redrawn.
  std::uint64_t r;
  do r = next(); while (r >= limit);
  return int(std::int64_t(minInclusive) + std::int64_t(r % span));
}

float Random::value() { return float(next() >> 40) * (1.0f / 16777216.0f); }

float Random::range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  const float u = float(next() >> 40) * (1.0f / 16777215.0f);  // [0, 1]
  return minInclusive + (maxInclusive - minInclusive) * u;
}

}  // namespace ll
