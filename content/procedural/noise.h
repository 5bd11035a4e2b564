// Deterministic hashing and value noise shared by the textures, the rock shapes and
// the synthesiser, so every asset comes out the same on every machine and run.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace content {

std::uint32_t hash32(std::uint32_t x);
std::uint32_t hash3(std::int32_t x, std::int32_t y, std::uint32_t seed);
// Uniform in [0, 1) for a lattice point.
float hashUnit(std::int32_t x, std::int32_t y, std::uint32_t seed);

// Smooth value noise in 0..1. With period > 0 it tiles every `period` units.
float valueNoise(float x, float y, std::uint32_t seed, int period = 0);
// Octaves of value noise, each twice the frequency and half the weight; 0..1.
float fractalNoise(float x, float y, std::uint32_t seed, int octaves, int period = 0);
// Smooth 3D value noise in 0..1, for displacing shapes.
float valueNoise3(const engine::Vec3& p, std::uint32_t seed);

// A tiny deterministic generator for places that need a stream of numbers.
class Rng {
 public:
  explicit Rng(std::uint32_t seed) : state_(hash32(seed) | 1u) {}
  std::uint32_t next();
  float unit();                     // [0, 1)
  float range(float lo, float hi);  // [lo, hi)
  float signedUnit() { return range(-1.f, 1.f); }

 private:
  std::uint32_t state_;
};

}  // namespace content
