/*
 * Builds a lake race whose bed, ramps, buoys and crafts are all laid out from one ellipse. The
 * height function cuts its channel along the same centre line the other objects are placed on, so
 * changing the two half axes moves both together. The camera is made first because craft 0 is
 * handed its transform; from then on that craft's runner sets the camera's pose, at start and on
 * each frame step. The layout follows from the options alone, with no randomness in the placing.
 */
#include "race_scene.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/procedural_textures.h"
#include "engine/render/projector.h"
#include "engine/render/render_settings.h"
#include "engine/render/water_surface.h"

namespace test {
namespace {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

constexpr float kCourseA = 60.f, kCourseB = 38.f;  // the course's centre line, an ellipse

Vec3 coursePoint(float angle) {
  return {kCourseA * std::cos(angle), 0.f, kCourseB * std::sin(angle)};
}

// Bed height: a channel round the course, an island inside it, banks outside.
float bedHeight(float x, float z) {
  // Scaled radius: 1 on the centre line, below 1 on the island side, above 1 towards the outer
  // banks.
  const float r = std::sqrt((x / kCourseA) * (x / kCourseA) + (z / kCourseB) * (z / kCourseB));
  // The factor 44 lies between the half axes 38 and 60, so the distance is overstated near the z
  // ends and understated near the x ends.
  const float off = std::abs(r - 1.f) * 44.f;  // roughly metres from the centre line
  const float wobble = std::sin(x * 0.21f) * std::cos(z * 0.17f) * 0.6f;
  // The wobble shifts the shoreline by at most 1.8, too little to reach the 9 where the slope
  // starts, so the centre line always keeps its full depth.
  const float t = glm::smoothstep(9.f, 24.f, off + wobble * 3.f);
  // On the centre line this gives -2.6, give or take 0.24. At the island's middle off is 44, t is
  // 1 and wobble is 0, so the height is -2.6 + 5.2 + 14 * 0.25 = 6.1.
  return -2.6f + t * 5.2f + wobble * 0.4f + std::max(off - 30.f, 0.f) * 0.25f;
}

// Neighbouring bands meet on the same colour, bed at -1.5 and sand at 0.35, so no hard edge shows.
// Sand is reached at height 0 already, which leaves a plain beach from 0 to 0.35.
Vec4 groundColor(float h) {
  const Vec4 bed{0.55f, 0.5f, 0.38f, 1.f}, sand{0.86f, 0.78f, 0.58f, 1.f};
  const Vec4 grass{0.33f, 0.52f, 0.22f, 1.f}, deep{0.32f, 0.36f, 0.3f, 1.f};
  if (h < -1.5f) return glm::mix(deep, bed, glm::smoothstep(-2.6f, -1.5f, h));
  if (h < 0.35f) return glm::mix(bed, sand, glm::smoothstep(-1.5f, 0.f, h));
  return glm::mix(sand, grass, glm::smoothstep(0.35f, 1.2f, h));
}

// One square of the ground; the ground comes in squares so that what is behind the
// camera is culled whole.
engine::MeshData terrainChunk(const Vec2& centre, const Vec2& size, int cellsX, int cellsZ) {
  // The grid comes centred on the origin. Each point is moved to its world place before its height
  // is taken, so the mesh holds world coordinates and its object must stay at the origin.
  engine::MeshData m = engine::makeGrid(size, cellsX, cellsZ);
  m.normals.clear();
  for (Vec3& p : m.positions) {
    p.x += centre.x;
    p.z += centre.y;
    p.y = bedHeight(p.x, p.z);
    m.colors.push_back(groundColor(p.y));
    // Texture coordinates come from world position, one repeat every 7.5 units, so the pattern
    // runs on across the seams between squares.
    m.uvs.push_back(Vec2(p.x, p.z) / 7.5f);
    const float e = 0.5f;
    const float dx = bedHeight(p.x + e, p.z) - bedHeight(p.x - e, p.z);
    const float dz = bedHeight(p.x, p.z + e) - bedHeight(p.x, p.z - e);
    // The slope is taken from the height function rather than from the mesh's triangles, so two
    // squares give the same normal along their shared edge and no lighting seam appears. A rise of
    // 1 across the 1 unit sampled gives (-1, 1, 0) before normalizing, a 45 degree slope.
    m.normals.push_back(glm::normalize(Vec3(-dx, 2.f * e, -dz)));
  }
  // The loop appended its coordinates behind the grid's own; dropping the first half leaves one
  // per vertex. This relies on the grid supplying exactly one per position.
  m.uvs.erase(m.uvs.begin(), m.uvs.begin() + std::ptrdiff_t(m.positions.size()));
  return m;
}

std::shared_ptr<engine::Material> lit(const Vec4& color, float gloss = 0.25f) {
  auto m = std::make_shared<engine::Material>();
  m->setColor(color);
  m->setFloat("_Glossiness", gloss);
  return m;
}

// Carries an object round the course; a chase camera may ride along behind it.
class LapRunner : public engine::ComponentOf<LapRunner> {
 public:
  float angle = 0.f;
  // Sideways offset from the centre line in units; positive is towards the outer bank.
  float lane = 0.f;
  float speed = 14.f;  // units per second
  // Not owned, and null for a craft no camera follows. While set, each frame step overwrites the
  // camera's pose, so a pose set by hand lasts only until the next step.
  engine::Transform* camera = nullptr;

 protected:
  void frameStep() override {
    const float radius = 0.5f * (kCourseA + kCourseB);
    // Dividing by the mean half axis, 49, makes the speed an average. With speed 14 the centre
    // line passes at about 14 * 38 / 49 = 10.9 at angle 0 and 14 * 60 / 49 = 17.1 a quarter turn
    // on.
    angle += speed * time().deltaTime() / radius;
    place();
  }
  void onStart() override { place(); }

 private:
  void place() {
    const Vec3 centre = coursePoint(angle);
    // The heading is a short chord to a point slightly further on, so it stays defined for a craft
    // with speed 0.
    const Vec3 ahead = glm::normalize(coursePoint(angle + 0.01f) - centre);
    const Vec3 side = glm::cross(engine::kUp, ahead);
    transform().setPosition(centre + side * lane + Vec3(0.f, 0.05f, 0.f));
    transform().setRotation(engine::lookRotation(ahead));
    if (camera) {
      camera->setPosition(transform().position() - ahead * 7.5f + Vec3(0.f, 2.6f, 0.f));
      // The view drops 1.7 for every 6 forward. From 2.6 up and 7.5 behind it has fallen 2.1 on
      // reaching the craft, so it passes about 0.5 above the craft's origin.
      camera->setRotation(engine::lookRotation(ahead * 6.f - Vec3(0.f, 1.7f, 0.f)));
    }
  }
};

void addCraft(engine::Scene& s, int index, const RaceSceneOptions& options,
              const std::shared_ptr<engine::Mesh>& hull, const std::shared_ptr<engine::Mesh>& seat,
              engine::Transform* camera) {
  static const Vec4 paints[] = {{0.9f, 0.15f, 0.1f, 1.f},   {0.95f, 0.75f, 0.1f, 1.f},
                                {0.15f, 0.35f, 0.9f, 1.f},  {0.1f, 0.75f, 0.3f, 1.f},
                                {0.95f, 0.95f, 0.95f, 1.f}, {0.6f, 0.2f, 0.8f, 1.f}};
  auto& craft = s.createObject("craft " + std::to_string(index));
  auto& body = s.createObject("hull", &craft);
  body.addComponent<engine::MeshRenderer>(hull, lit(paints[index % 6], 0.7f));
  auto& rider = s.createObject("rider", &craft);
  rider.transform().setLocalPosition({0.f, 0.75f, -0.3f});
  rider.addComponent<engine::MeshRenderer>(seat, lit({0.12f, 0.12f, 0.14f, 1.f}));

  auto& brake = s.createObject("brake light", &craft);
  brake.transform().setLocalPosition({0.f, 0.45f, -1.2f});
  auto& light = brake.addComponent<engine::Light>();
  light.color = {1.f, 0.15f, 0.1f, 1.f};
  // Crafts 0, 3, 6 and so on have the brake light lit; the others carry one of zero intensity.
  light.intensity = index % 3 == 0 ? 8.f : 0.f;
  light.range = 4.f;

  auto& spray = s.createObject("spray", &craft);
  spray.transform().setLocalPosition({0.f, 0.1f, -1.3f});
  auto& e = spray.addComponent<engine::ParticleEmitter>();
  e.direction = glm::normalize(Vec3(0.f, 1.f, -0.6f));
  e.spread = 20.f;
  e.startSpeed = 3.5f;
  e.startSize = 0.3f;
  e.endSizeScale = 2.2f;
  e.startLifetime = 0.6f;
  // At 40 a second, each living 0.6 seconds, a craft settles at about 24 particles, so a scene
  // needs over half a second of stepping before its spray is full.
  e.emissionRate = 40.f;
  e.startColor = {0.95f, 0.97f, 1.f, 0.55f};

  auto& runner = craft.addComponent<LapRunner>();
  // Integer division puts crafts in pairs, 0.09 radians apart along the course.
  runner.angle = -0.25f + float(index / 2) * 0.09f;
  // Even crafts take the outer side and odd ones the inner, 2 to 4 units off the line: craft 0
  // gets 3 + 0 - 1 = 2, craft 1 gets -3 + 1 - 1 = -3. That keeps them inside the buoys, which
  // stand 9 off.
  runner.lane = (index % 2 ? -3.f : 3.f) + float(index % 3) - 1.f;
  runner.speed = options.moving ? 13.f + float(index % 4) : 0.f;
  runner.camera = camera;
}

void addScenery(engine::Scene& s) {
  auto ground = lit(Vec4(1.f), 0.f);
  ground->setMainTexture(engine::noiseTexture({0.8f, 0.8f, 0.78f, 1.f}, Vec4(1.f), 64, 4, 9));
  const Vec2 area{300.f, 240.f}, chunk = area / 4.f;
  for (int j = 0; j < 4; ++j) {
    for (int i = 0; i < 4; ++i) {
      // Centres run from -112.5 to 112.5 in x and -90 to 90 in z, so the sixteen 75 by 60 squares
      // tile the area without gaps.
      const Vec2 centre = (Vec2(i, j) + 0.5f) * chunk - area * 0.5f;
      auto mesh = std::make_shared<engine::Mesh>(terrainChunk(centre, chunk, 20, 16), "lake bed");
      s.createObject("lake bed").addComponent<engine::MeshRenderer>(mesh, ground);
    }
  }

  auto ramp = std::make_shared<engine::Mesh>(engine::makeBox({4.f, 0.4f, 6.f}));
  auto rampPaint = lit({0.85f, 0.5f, 0.15f, 1.f}, 0.4f);
  for (float angle : {0.9f, 2.8f}) {
    auto& r = s.createObject("ramp");
    r.setTag("ramp");
    r.transform().setPosition(coursePoint(angle) + Vec3(0.f, 0.2f, 0.f));
    const Vec3 ahead = glm::normalize(coursePoint(angle + 0.01f) - coursePoint(angle));
    // The tilt is applied in the ramp's own axes, after the heading, and lifts its far end: the
    // middle line of the box runs from about 0.4 below the water to 0.8 above it.
    r.transform().setRotation(engine::lookRotation(ahead) * engine::fromEuler({-12.f, 0.f, 0.f}));
    r.addComponent<engine::MeshRenderer>(ramp, rampPaint);
  }

  auto buoy = std::make_shared<engine::Mesh>(engine::makeSphere(0.45f, 8, 12));
  auto red = lit({0.95f, 0.2f, 0.1f, 1.f}, 0.6f), yellow = lit({1.f, 0.8f, 0.1f, 1.f}, 0.6f);
  for (int i = 0; i < 24; ++i) {
    const float angle = float(i) / 24.f * glm::two_pi<float>();
    const Vec3 c = coursePoint(angle);
    // The ellipse's gradient gives the true outward normal; a line from the centre would set the
    // buoys askew except at the ends of the axes.
    const Vec3 out =
        glm::normalize(Vec3(c.x / (kCourseA * kCourseA), 0.f, c.z / (kCourseB * kCourseB)));
    auto& b = s.createObject("buoy");
    b.transform().setPosition(c + out * (i % 2 ? 9.f : -9.f));
    b.addComponent<engine::MeshRenderer>(buoy, i % 2 ? red : yellow);
  }
}

void addWater(engine::Scene& s) {
  auto& water = s.createObject("water");
  auto& w = water.addComponent<engine::WaterSurface>();
  w.size = {300.f, 240.f};

  // Caustics as the game feeds them: a projector looking down with the caustics material.
  auto& caustics = s.createObject("caustics");
  caustics.transform().setPosition({0.f, 6.f, 0.f});
  caustics.transform().setEulerAngles({90.f, 0.f, 0.f});
  auto& p = caustics.addComponent<engine::Projector>();
  p.orthographicSize = 130.f;
  p.aspectRatio = 1.25f;
  // From height 6 this reaches down to -14, well below the deepest bed at about -2.84.
  p.farClip = 20.f;
  auto m = std::make_shared<engine::Material>(engine::shaders::kCaustics, "Caustics Material");
  m->setTexture("_Caustic", engine::causticsTexture(128, 0.f));
  m->setFloat("_CausticsScale", 0.33f);
  m->setFloat("_CausticIntensity", 0.9f);
  m->setColor("_CausticColor", Vec4(1.f));
  m->setFloat("_HeightCut", 0.f);
  m->setFloat("_UnderwaterCut", 3.5f);
  p.material = m;
}

}  // namespace

void buildRaceScene(engine::Scene& s, const RaceSceneOptions& options) {
  auto& settings = s.system<engine::RenderSettings>();
  settings.fogStart = 70.f;
  // Fog is complete before the camera's far plane at 400, so distant ground fades out instead of
  // being cut off.
  settings.fogEnd = 320.f;

  auto& camera = s.createObject("camera");
  camera.setTag("MainCamera");
  auto& cam = camera.addComponent<engine::Camera>();
  cam.farClip = 400.f;
  cam.nearClip = 0.3f;

  addScenery(s);
  addWater(s);
  auto hull = std::make_shared<engine::Mesh>(engine::makeBox({1.1f, 0.55f, 2.6f}), "hull");
  auto seat = std::make_shared<engine::Mesh>(engine::makeBox({0.5f, 0.9f, 0.45f}), "rider");
  // The meshes are shared by all crafts, while paint is made per craft. With no crafts nothing
  // places the camera, and it keeps its default pose.
  for (int i = 0; i < options.crafts; ++i)
    addCraft(s, i, options, hull, seat, i == 0 ? &camera.transform() : nullptr);
}

}  // namespace test
