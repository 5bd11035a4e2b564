/*
 * Turns each swell wave's length and speed into radians, then gathers the wake rings around the
 * eye at `time`.
 */
#include "engine/render/water_uniforms.h"

#include "engine/render/water_surface.h"

namespace engine {

WaterWaveUniforms waterWaveUniforms(const WaterSurface& surface, Vec2 eye, float time) {
  WaterWaveUniforms u;
  const WaterWaves& field = surface.field();
  for (int i = 0; i < WaterWaves::kWaveCount; ++i) {
    const WaterWaves::Wave& w = field.waves()[size_t(i)];
    const float k = glm::two_pi<float>() / w.wavelength;
    u.waves[size_t(i)] = {w.direction, k, w.amplitude};
    // Radians per second: wavelength 2 at speed 3 gives k = 3.14 and 9.42 here.
    u.motion[size_t(i)] = {k * w.speed, w.phase, 0.f, 0.f};
  }
  field.nearestRings(eye, time, WaterWaveUniforms::kMaxRings, u.rings);
  u.ringWidth = field.wake().width;
  return u;
}

}  // namespace engine
