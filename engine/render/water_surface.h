// A water surface on its object: a flat sheet of `size` centred on the object, moved by
// its waves (`engine::WaterWaves`: the swell and the riders' wakes), coloured from shallow
// to deep with foam at the banks. The GL backend draws those waves; heightAt() gives the
// same ones to game code and the physics, with time = the scene's time since load.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/water_waves.h"

namespace engine {

class WaterSurface : public ComponentOf<WaterSurface> {
 public:
  using Wave = WaterWaves::Wave;
  static constexpr int kWaveCount = WaterWaves::kWaveCount;

  Vec2 size{200.f, 200.f};  // world x, z extent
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

  // The waves, shared with whatever rides on them (the water's collider, wake sources).
  WaterWaves& field() { return *field_.waves; }
  const WaterWaves& field() const { return *field_.waves; }
  std::shared_ptr<const WaterWaves> sharedField() const { return field_.waves; }
  void setSwell(const Swell& swell) { field().setSwell(swell); }
  const Swell& swell() const { return field().swell(); }

  // The swell's waves in world space.
  const std::array<Wave, kWaveCount>& waves() const { return field().waves(); }
  // Surface height (world y) at world x, z after `time` seconds.
  float heightAt(float x, float z, float time) const;
  // Surface normal there.
  Vec3 normalAt(float x, float z, float time) const;

 protected:
  void onCreate() override;

 private:
  // A copied surface gets waves of its own, so riders on one never stir the other.
  struct OwnWaves {
    OwnWaves();
    OwnWaves(const OwnWaves& other) : waves(std::make_shared<WaterWaves>(*other.waves)) {}
    OwnWaves& operator=(const OwnWaves&) = delete;
    std::shared_ptr<WaterWaves> waves;
  };
  OwnWaves field_;
};

}  // namespace engine
