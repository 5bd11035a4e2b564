// The one tileable noise: smooth value noise on a lattice that wraps every `period` cells
// across u, v in 0..1, and octaves of it. The renderer's built-in textures and the
// procedural art's grain share it. Inline, as the built-in textures call it a million times
// at launch.
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/core/math.h"

namespace engine {

// A lattice point's value, uniform in [0, 1].
inline float latticeValue(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
  std::uint32_t h = x * 0x8da6b343u ^ y * 0xd8163841u ^ seed * 0xcb1ab31fu;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return float(h & 0xffffffu) / float(0xffffff);
}

// i modulo period, never negative.
inline int wrapCell(int i, int period) {
  const int r = i % period;
  return r < 0 ? r + period : r;
}

// Value noise in 0..1 with `period` cells across u, v in 0..1, so it tiles there.
inline float tileNoise(float u, float v, int period, std::uint32_t seed) {
  const float x = u * float(period), y = v * float(period);
  const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
  const float fx = x - float(x0), fy = y - float(y0);
  const float sx = fx * fx * (3.f - 2.f * fx), sy = fy * fy * (3.f - 2.f * fy);
  // Wrapped once per corner row and column: the modulo was most of the cost.
  const auto i0 = std::uint32_t(wrapCell(x0, period)), j0 = std::uint32_t(wrapCell(y0, period));
  const auto i1 = std::uint32_t(wrapCell(x0 + 1, period));
  const auto j1 = std::uint32_t(wrapCell(y0 + 1, period));
  const float a = glm::mix(latticeValue(i0, j0, seed), latticeValue(i1, j0, seed), sx);
  const float b = glm::mix(latticeValue(i0, j1, seed), latticeValue(i1, j1, seed), sx);
  return glm::mix(a, b, sy);
}

// Octaves from `cells` across, each twice as fine and half the weight; 0..1, tiling.
inline float tileFbm(float u, float v, int cells, std::uint32_t seed, int octaves = 4) {
  float sum = 0.f, weight = 0.5f, total = 0.f;
  for (int octave = 0; octave < octaves; ++octave) {
    sum += tileNoise(u, v, cells << octave, seed + std::uint32_t(octave) * 17u) * weight;
    total += weight;
    weight *= 0.5f;
  }
  return sum / total;
}

}  // namespace engine
