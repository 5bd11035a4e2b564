/*
 * Hashes integer lattice coordinates and a seed into repeatable values, and blends the eight
 * corner values of a unit cell into smooth 3D noise. No state is kept between calls, so equal
 * inputs give equal results.
 */
#include "content/procedural/noise.h"

#include <cmath>

namespace content {

namespace {

float smooth(float t) {
  return t * t * (3.f - 2.f * t);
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
  // Dropping to 24 bits lets a float hold the integer exactly, so the quotient stays below 1.
  return float(hash3(x, y, seed) >> 8) / float(1u << 24);
}

float valueNoise3(const engine::Vec3& p, std::uint32_t seed) {
  // Floor, not a plain cast, keeps t in 0..1 below zero: -0.25 gives cell -1 and t 0.75.
  const engine::Vec3 f = glm::floor(p);
  const int ix = int(f.x), iy = int(f.y), iz = int(f.z);
  const engine::Vec3 t = p - f;
  const float tx = smooth(t.x), ty = smooth(t.y), tz = smooth(t.z);
  auto at = [&](int dx, int dy, int dz) {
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

}  // namespace content
