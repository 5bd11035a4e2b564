// Deterministic hashing and 3D value noise for the rock shapes, so every rock comes out the
// same on every machine and run. Tileable noise is the engine's (engine/core/tile_noise.h),
// streams of numbers are engine::Random.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace content {

std::uint32_t hash32(std::uint32_t x);
std::uint32_t hash3(std::int32_t x, std::int32_t y, std::uint32_t seed);
// Uniform in [0, 1) for a lattice point.
float hashUnit(std::int32_t x, std::int32_t y, std::uint32_t seed);

// Smooth 3D value noise in 0..1, for displacing shapes.
float valueNoise3(const engine::Vec3& p, std::uint32_t seed);

}  // namespace content
