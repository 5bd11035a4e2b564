/*
 * Turns lattice points and a seed into repeatable numbers by integer hashing, then blends the
 * hashed corners around a position into noise. hash3 feeds hashUnit, which valueNoise and
 * valueNoise3 sample at the corners of a cell, and fractalNoise sums layers of valueNoise. These
 * keep no state, whereas each Rng draw depends on the draws before it.
 */
#include "content/procedural/noise.h"

#include <cmath>

namespace content {

namespace {

// The slope is 0 at t = 0 and t = 1, so neighbouring cells meet without a crease.
float smooth(float t) {
  return t * t * (3.f - 2.f * t);
}

// C++ remainders take the sign of i, so negatives are shifted up: -1 with period 4 gives 3.
int wrap(int i, int period) {
  if (period <= 0) return i;
  const int m = i % period;
  return m < 0 ? m + period : m;
}

}  // namespace

std::uint32_t hash32(std::uint32_t x) {
  // A well-mixed integer finaliser; cheap and good enough for art.
  x ^= x >> 16;
  x *= 0x7feb352dU;
  x ^= x >> 15;
  x *= 0x846ca68bU;
  x ^= x >> 16;
  return x;
}

std::uint32_t hash3(std::int32_t x, std::int32_t y, std::uint32_t seed) {
  return hash32(std::uint32_t(x) * 0x9E3779B1U ^ hash32(std::uint32_t(y) + 0x85EBCA77U + seed));
}

float hashUnit(std::int32_t x, std::int32_t y, std::uint32_t seed) {
  // Keeps 24 bits, which a float holds exactly; the full 32 could round up to 1.0.
  return float(hash3(x, y, seed) >> 8) / float(1u << 24);
}

float valueNoise(float x, float y, std::uint32_t seed, int period) {
  const float fx = std::floor(x), fy = std::floor(y);
  const int ix = int(fx), iy = int(fy);
  const float tx = smooth(x - fx), ty = smooth(y - fy);
  auto at = [&](int dx, int dy) {
    return hashUnit(wrap(ix + dx, period), wrap(iy + dy, period), seed);
  };
  const float top = at(0, 0) + (at(1, 0) - at(0, 0)) * tx;
  const float bottom = at(0, 1) + (at(1, 1) - at(0, 1)) * tx;
  return top + (bottom - top) * ty;
}

float fractalNoise(float x, float y, std::uint32_t seed, int octaves, int period) {
  float sum = 0.f, weight = 1.f, total = 0.f, scale = 1.f;
  for (int o = 0; o < octaves; ++o) {
    // The period grows with the frequency, so each octave still repeats over the same distance in
    // x and y. The seed step gives each octave its own lattice values.
    sum += weight * valueNoise(x * scale, y * scale, seed + std::uint32_t(o) * 131u,
                               period > 0 ? int(period * scale) : 0);
    total += weight;
    weight *= 0.5f;
    scale *= 2.f;
  }
  // Dividing by the summed weights (1.75 for three octaves) keeps the result in 0..1; octaves must
  // be at least 1.
  return sum / total;
}

float valueNoise3(const engine::Vec3& p, std::uint32_t seed) {
  const engine::Vec3 f = glm::floor(p);
  const int ix = int(f.x), iy = int(f.y), iz = int(f.z);
  const engine::Vec3 t = p - f;
  const float tx = smooth(t.x), ty = smooth(t.y), tz = smooth(t.z);
  auto at = [&](int dx, int dy, int dz) {
    // hash3 takes two coordinates, so the z layer is hashed into the seed.
    return hashUnit(ix + dx, iy + dy, seed + hash32(std::uint32_t(iz + dz)));
  };
  auto plane = [&](int dz) {
    const float a = at(0, 0, dz) + (at(1, 0, dz) - at(0, 0, dz)) * tx;
    const float b = at(0, 1, dz) + (at(1, 1, dz) - at(0, 1, dz)) * tx;
    return a + (b - a) * ty;
  };
  const float lo = plane(0), hi = plane(1);
  return lo + (hi - lo) * tz;
}

// The state must not be 0, which xorshift maps to itself; the constructor sets the lowest bit to
// rule that out.
std::uint32_t Rng::next() {
  // xorshift32: short period but plenty for placing petals and drum hits.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

float Rng::unit() {
  return float(next() >> 8) / float(1u << 24);
}

float Rng::range(float lo, float hi) {
  return lo + (hi - lo) * unit();
}

}  // namespace content
