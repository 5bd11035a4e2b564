// Seedable random source. The draws are our own arithmetic on a xoshiro256** stream,
// so a seed gives the same race on every compiler and standard library.
#pragma once

#include <cstdint>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0x5eedf00dULL);
  void seed(std::uint64_t seed);
  // Whole number in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int range(int minInclusive, int maxExclusive);
  // Real number in [minInclusive, maxInclusive].
  float range(float minInclusive, float maxInclusive);
  // Real number in [0, 1].
  float value();
  std::uint64_t next();

 private:
  std::uint64_t s_[4];
};

}  // namespace engine
