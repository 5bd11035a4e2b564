#include "engine/render/water_surface.h"

#include "engine/core/transform.h"
#include "engine/render/render_world.h"

namespace engine {

// The look water has always had where no one says otherwise: a light chop.
WaterSurface::OwnWaves::OwnWaves() : waves(std::make_shared<WaterWaves>()) {
  waves->setSwell({0.12f, 9.f, 35.f, 1.6f});
}

float WaterSurface::heightAt(float x, float z, float time) const {
  return transform().position().y + field().heightAt(x, z, time);
}

Vec3 WaterSurface::normalAt(float x, float z, float time) const {
  return field().normalAt(x, z, time);
}

void WaterSurface::onCreate() {
  renderWorld(scene()).waters.add(this);
}

}  // namespace engine
