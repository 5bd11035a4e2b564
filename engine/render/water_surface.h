// A water surface on its object: a flat sheet of `size` centred on the object, moved by a
// few directional waves, coloured from shallow to deep with foam at the banks. The GL
// backend draws it; heightAt() gives the same waves to game code (bobbing, spray), with
// time = the scene's time since load. Far from the camera the drawn waves flatten out.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class WaterSurface : public ComponentOf<WaterSurface> {
 public:
  struct Wave {
    Vec2 direction{1.f, 0.f};  // unit, in world x, z
    float amplitude = 0.f;
    float wavelength = 1.f;
    float speed = 1.f;  // crest speed, units per second
    float phase = 0.f;
  };
  static constexpr int kWaveCount = 4;

  Vec2 size{200.f, 200.f};  // world x, z extent
  float waveAmplitude = 0.12f;
  float waveLength = 9.f;
  float waveSpeed = 1.6f;
  float waveDirection = 35.f;  // heading of the main swell, degrees clockwise from +z
  Vec4 deepColor{0.03f, 0.2f, 0.3f, 1.f};
  Vec4 shallowColor{0.12f, 0.55f, 0.55f, 1.f};
  float clarity = 2.5f;  // depth, world units, at which the bed is no longer seen
  Vec4 foamColor{0.92f, 0.97f, 1.f, 1.f};
  float foamWidth = 0.7f;  // water depth below which foam shows at banks and ramps
  float foamIntensity = 1.f;
  float normalStrength = 0.55f;  // ripple detail on top of the waves
  float rippleScale = 7.f;       // world size of one ripple tile
  float rippleSpeed = 0.35f;     // ripple drift, units per second
  float reflectivity = 0.85f;    // how much sky the surface mirrors at grazing angles
  float specular = 1.4f;         // sun glint strength

  // The waves in world space, derived from the fields above.
  std::array<Wave, kWaveCount> waves() const;
  // Surface height (world y) at world x, z after `time` seconds.
  float heightAt(float x, float z, float time) const;
  // Surface normal there.
  Vec3 normalAt(float x, float z, float time) const;

 protected:
  void onCreate() override;
};

}  // namespace engine
