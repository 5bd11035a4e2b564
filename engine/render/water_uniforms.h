// What the water shader is handed of a surface's waves, packed on the CPU: the swell as
// direction, wave number, amplitude and motion, and the wake rings nearest the eye. The
// shader's height is a function of these alone, so tests can check it against heightAt.
#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/water_waves.h"

namespace engine {

class WaterSurface;

struct WaterWaveUniforms {
  static constexpr int kMaxRings = 48;               // the shader's array; far rings are drawn flat
  std::array<Vec4, WaterWaves::kWaveCount> waves{};  // direction x, z; wave number; amplitude
  std::array<Vec4, WaterWaves::kWaveCount> motion{};  // angular speed; phase
  std::vector<WaterWaves::Ring> rings;                // centre x, z; radius; height
  float ringWidth = 1.f;
};

WaterWaveUniforms waterWaveUniforms(const WaterSurface& surface, Vec2 eye, float time);

}  // namespace engine
