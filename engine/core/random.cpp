/*
 * Draws repeatable numbers from four words of state that seed fills and next advances. The range
 * and value calls take their bits from next, so an extra draw shifts the results of later ones.
 */
#include "engine/core/random.h"

namespace engine {
namespace {

std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}

}  // namespace

Random::Random(std::uint64_t seedValue) {
  seed(seedValue);
}

void Random::seed(std::uint64_t seedValue) {
  // splitmix advances seedValue by reference, so the four words differ. Even seed 0 avoids the
  // all-zero state, which next could never leave.
  for (auto& word : s_) word = splitmix(seedValue);
}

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
  // An empty range returns without drawing, so the stream does not move.
  if (maxExclusive <= minInclusive) return minInclusive;
  const std::uint64_t span =
      static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Rejection keeps every value equally likely.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  // With span 10 the limit ends in 610 and the top six draws are thrown away.
  std::uint64_t draw = next();
  while (draw >= limit) draw = next();
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

float Random::value() {
  // 24 random bits over 2^24 - 1 so that both ends can come up.
  return static_cast<float>(next() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace engine
