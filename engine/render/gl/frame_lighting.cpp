/*
 * Boils lights, settings and projectors down to the plain values a frame is lit with.
 * gatherLighting() fills one FrameLighting through three helpers that each write their own fields,
 * so their order is free. The light list is fetched once and shared by sun and point lights.
 */
#include "engine/render/gl/frame_lighting.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/projector.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_world.h"
#include "engine/render/view_math.h"

namespace engine {
namespace {

// The brightest directional light is the sun; at equal intensity the earlier one stays. Ambient
// comes from the settings whether or not there is such a light.
void gatherSun(FrameLighting& out, const std::vector<Light*>& lights,
               const RenderSettings& settings) {
  const Light* sun = nullptr;
  for (const Light* l : lights)
    if (l->type == Light::Type::Directional && (!sun || l->intensity > sun->intensity)) sun = l;
  if (sun) {
    out.sunDirection = -sun->transform().forward();
    out.sunColor = Vec3(sun->color) * sun->intensity;
  } else {
    out.sunDirection = -glm::normalize(settings.sunDirection);
    out.sunColor = Vec3(settings.sunColor) * settings.sunIntensity;
  }
  const Vec3 ambient = Vec3(settings.ambientColor) * settings.ambientIntensity;
  out.ambientSky = ambient;
  // Halfway to the ground colour, then darkened: ambient 0.4 and ground 0.2 give 0.3 * 0.7 = 0.21.
  out.ambientGround =
      glm::mix(ambient, Vec3(settings.groundColor) * settings.ambientIntensity, 0.5f) * 0.7f;
}

void gatherPoints(FrameLighting& out, const std::vector<Light*>& lights, const Vec3& eye) {
  struct Scored {
    const Light* light;
    float score;
  };
  std::vector<Scored> points;
  for (const Light* l : lights) {
    if (l->type != Light::Type::Point || l->intensity <= 0.01f || l->range <= 0.f) continue;
    const float d = glm::distance(l->transform().position(), eye);
    // A strong light can beat a nearer one: intensity 2, range 20 at distance 9 scores 4, while
    // intensity 1, range 6 at distance 2 scores 2. The added 1 keeps the score finite for a light
    // at the eye.
    points.push_back({l, l->intensity * l->range / (1.f + d)});
  }
  std::sort(points.begin(), points.end(), [](auto& a, auto& b) { return a.score > b.score; });
  // Sorted best first, so the cut drops the lowest scores.
  if (points.size() > std::size_t(kMaxPointLights)) points.resize(kMaxPointLights);
  for (const Scored& s : points)
    out.pointLights.push_back(
        {Vec4(s.light->transform().position(), s.light->range),
         Vec4(Vec3(s.light->color) * s.light->intensity * kPointLightScale, 1.f)});
}

// The first projector with a caustics material wins; without one, caustics.on stays false.
void gatherCaustics(FrameLighting& out, const std::vector<Projector*>& projectors) {
  for (const Projector* p : projectors) {
    const Material* m = p->material.get();
    if (!m || m->shader() != shaders::kCaustics) continue;
    CausticsData& c = out.caustics;
    c.on = true;
    c.view = viewMatrixOf(p->transform());
    c.projection = p->projectionMatrix();
    c.texture = m->getTexture("_Caustic");
    c.scale = m->getFloat("_CausticsScale", 0.33f);
    // The material is made with "_CausticIntensity" and updated every frame under
    // "_CausticsIntensity"; the later name wins when both are there.
    c.intensity = m->hasProperty("_CausticsIntensity") ? m->getFloat("_CausticsIntensity")
                                                       : m->getFloat("_CausticIntensity", 1.f);
    c.color = Vec3(m->getColor("_CausticColor", Vec4(1.f)));
    // The projector's own height stands in when the material sets no cut.
    c.heightCut = m->getFloat("_HeightCut", p->transform().position().y);
    c.underwaterCut = m->getFloat("_UnderwaterCut", 10.f);
    return;
  }
}

}  // namespace

FrameLighting gatherLighting(RenderWorld& world, const RenderSettings& settings,
                             const Vec3& cameraPosition) {
  FrameLighting out;
  const std::vector<Light*> lights = world.lights.live();
  gatherSun(out, lights, settings);
  gatherPoints(out, lights, cameraPosition);
  gatherCaustics(out, world.projectors.live());
  return out;
}

}  // namespace engine
