#include "engine/render/water_surface.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/render_world.h"

namespace engine {
namespace {

// Each wave's heading offset, share of the length and share of the height. Uneven
// angles keep the crests from lining up into a grid.
constexpr float kTurn[WaterSurface::kWaveCount] = {0.f, 41.f, -67.f, 109.f};
constexpr float kLength[WaterSurface::kWaveCount] = {1.f, 0.61f, 0.39f, 0.23f};
constexpr float kHeight[WaterSurface::kWaveCount] = {1.f, 0.5f, 0.3f, 0.16f};
constexpr float kPhase[WaterSurface::kWaveCount] = {0.f, 1.7f, 4.1f, 2.6f};

}  // namespace

std::array<WaterSurface::Wave, WaterSurface::kWaveCount> WaterSurface::waves() const {
  std::array<Wave, kWaveCount> out;
  for (int i = 0; i < kWaveCount; ++i) {
    const float heading = glm::radians(waveDirection + kTurn[i]);
    out[i].direction = {std::sin(heading), std::cos(heading)};
    out[i].wavelength = std::max(waveLength * kLength[i], 0.05f);
    out[i].amplitude = waveAmplitude * kHeight[i];
    // Deep-water waves: shorter ones are slower, with the square root of the length.
    out[i].speed = waveSpeed * std::sqrt(kLength[i]);
    out[i].phase = kPhase[i];
  }
  return out;
}

float WaterSurface::heightAt(float x, float z, float time) const {
  float h = transform().position().y;
  for (const Wave& w : waves()) {
    const float k = glm::two_pi<float>() / w.wavelength;
    h += w.amplitude * std::sin(k * (glm::dot(w.direction, Vec2(x, z)) - w.speed * time) + w.phase);
  }
  return h;
}

Vec3 WaterSurface::normalAt(float x, float z, float time) const {
  Vec2 slope{0.f};
  for (const Wave& w : waves()) {
    const float k = glm::two_pi<float>() / w.wavelength;
    const float c = std::cos(k * (glm::dot(w.direction, Vec2(x, z)) - w.speed * time) + w.phase);
    slope += w.direction * (w.amplitude * k * c);
  }
  return glm::normalize(Vec3(-slope.x, 1.f, -slope.y));
}

void WaterSurface::onCreate() {
  renderWorld(scene()).waters.add(this);
}

}  // namespace engine
