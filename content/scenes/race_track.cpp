#include "content/scenes/race_track.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <string>

#include "content/procedural/colour.h"
#include "content/procedural/mesh_builder.h"
#include "content/procedural/mesh_tiles.h"
#include "content/procedural/props.h"
#include "content/procedural/ramp_art.h"
#include "content/procedural/scenery.h"
#include "content/scenes/race_scene.h"
#include "content/scenes/render_helpers.h"
#include "content/tracks/track_layout.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/colliders.h"
#include "engine/render/light.h"
#include "engine/render/lod_group.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_settings.h"
#include "engine/render/texture.h"
#include "engine/render/water_surface.h"
#include "game/facts/layers.h"
#include "game/facts/object_names.h"
#include "game/facts/tags.h"

namespace content {
namespace {

using engine::Vec3;
using engine::Vec4;

Vec4 opaque(const Vec3& c) {
  return {c, 1.f};
}

engine::GameObject& placed(engine::Scene& scene, std::string name, engine::GameObject* parent,
                           const Vec3& position, float yaw, float scale = 1.f) {
  engine::GameObject& o = scene.createObject(std::move(name), parent);
  o.transform().setPosition(position);
  o.transform().setRotation(engine::fromEuler({0.f, yaw, 0.f}));
  if (scale != 1.f) o.transform().setLocalScale(Vec3(scale));
  return o;
}

// A static triangle-mesh collider over world-space geometry of the layout's.
void addMeshCollider(engine::GameObject& o, const TrackLayout& layout, const engine::MeshData& mesh,
                     float friction) {
  auto& collider = o.addComponent<engine::MeshCollider>();
  collider.setMesh(layout.shared(mesh));
  collider.setFriction(friction);
}

// ---- water and ground ----------------------------------------------------------------------

// The track's swell and wakes on the surface; flat when the track has none or a
// FlatWater service asks for it.
void setWaves(engine::Scene& scene, const TrackLayout& layout, engine::WaterWaves& waves) {
  SwellData s = layout.waterLook.swell;
  if (scene.engine().services().get<FlatWater>()) s = {};
  // Deep water: crests travel at sqrt(g L / 2 pi).
  const float speed = s.speed > 0.f ? s.speed : std::sqrt(9.81f * s.wavelength / 6.2832f);
  waves.setSwell({s.amplitude, s.wavelength, s.direction, speed});
  engine::WakeShape wake;
  wake.height = s.wake;
  waves.setWake(wake);
}

void buildWater(engine::Scene& scene, const TrackLayout& layout) {
  const Bounds& box = layout.trackBounds;
  engine::GameObject& water = scene.createObject("Water");
  water.setTag(game::tag::kWater);
  water.setLayer(game::kWaterLayer);
  water.transform().setPosition(
      {(box.min.x + box.max.x) * 0.5f, layout.waterLevel, (box.min.z + box.max.z) * 0.5f});
  auto& surface = water.addComponent<engine::WaterSurface>();
  surface.size = {box.max.x - box.min.x, box.max.z - box.min.z};
  surface.deepColor = opaque(layout.waterLook.deep);
  surface.shallowColor = opaque(layout.waterLook.shallow);
  surface.clarity = layout.waterLook.depth;
  setWaves(scene, layout, surface.field());
  // The swell is long and low so the craft can ride it; the ripples carry the chop.
  surface.normalStrength = 0.8f;
  // The riders ride on a slab over the whole track, its top under the lowest trough (the
  // water line when flat): where the ground stands above the line it hides the slab. A box
  // costs the physics one cheap test a rider where the water's own mesh cost a walk of
  // its tree and a test of each triangle under the hull; and being solid, it pushes back
  // up a hull that nose-dives off a jump or a bank, which a sheet one triangle thick let
  // through to fall for ever. The wheels' rays that reach it meet the waves above it.
  constexpr float kSlabDepth = 1.f;
  const float top = layout.waterLevel + surface.field().lowest();
  engine::GameObject& slab = scene.createObject(game::object_name::kWaterCollider);
  slab.setTag(game::tag::kWater);
  slab.transform().setPosition(
      {(box.min.x + box.max.x) * 0.5f, top - kSlabDepth * 0.5f, (box.min.z + box.max.z) * 0.5f});
  auto& body = slab.addComponent<engine::BoxCollider>();
  body.setSize({box.max.x - box.min.x, kSlabDepth, box.max.z - box.min.z});
  body.setFriction(layout.tuning.waterFriction);
  if (!surface.field().flat()) body.setWaterSurface(surface.sharedField(), layout.waterLevel);

  engine::GameObject& nav = scene.createObject("NavSurface");
  nav.addComponent<engine::NavSurface>().mesh = layout.navSurface;
}

// The track's water as the mini-map shows it: its shallow and deep colours half and half,
// lifted until the brightest channel reads as water from above. The night lake's water is
// near black by design, and the lagoon's is already bright enough to stay as it is.
Vec3 mapWaterColour(const TrackLayout& layout) {
  constexpr float kBrightest = 0.62f;
  const Vec3 c = glm::mix(layout.waterLook.shallow, layout.waterLook.deep, 0.5f);
  const float top = std::max({c.r, c.g, c.b, 1e-3f});
  return top < kBrightest ? c * (kBrightest / top) : c;
}

// The map's water is one flat sheet at the water line, unlit, on the map's own layer, and
// the map leaves the real water out: seen from straight above, the water's shader showed
// its deep colour over every deep part (almost black on the night lake, darker still by
// night light), and made the map copy its depths each frame for it. The banks stand above
// the sheet and hide it, the sheet hides the bed.
void buildMapWater(engine::Scene& scene, const TrackLayout& layout) {
  const Bounds& box = layout.trackBounds;
  const float y = layout.waterLevel;
  MeshBuilder b;
  b.setColor(Rgba{255, 255, 255, 255});
  b.flatQuad({box.min.x, y, box.min.z}, {box.min.x, y, box.max.z}, {box.max.x, y, box.max.z},
             {box.max.x, y, box.min.z},
             {(box.min.x + box.max.x) * 0.5f, y - 1.f, (box.min.z + box.max.z) * 0.5f});
  engine::GameObject& water = scene.createObject("MapWater");
  water.setLayer(game::kMapGroundLayer);
  auto material = std::make_shared<engine::Material>(engine::shaders::kUnlit, "Map water");
  material->setColor(opaque(mapWaterColour(layout)));
  addModel(water, toMesh(b.take(), "MapWater"), material);
}

// Square tiles of the ground's render meshes, in metres: small enough that the view's
// culling drops most of the ground behind and beside the camera, large enough to keep the
// draws few.
constexpr float kGroundTile = 100.f;
constexpr float kBorderFriction = 0.5f;  // rough rock: a hull grinds along it, never sticks

// The ground is drawn in tiles on children of `parent` (at the origin, like the ground's
// world-space mesh); it collides as one mesh on `parent` itself.
void addGroundTiles(engine::Scene& scene, engine::GameObject& parent, const engine::MeshData& mesh,
                    const std::string& name, const std::shared_ptr<engine::Material>& material) {
  for (engine::MeshData& tile : splitIntoTiles(mesh, kGroundTile)) {
    engine::GameObject& o = scene.createObject(name + " tile", &parent);
    addModel(o, toMesh(std::move(tile), name), material);
  }
}

void buildGround(engine::Scene& scene, const TrackLayout& layout) {
  engine::GameObject& banks = scene.createObject("Banks");
  banks.setTag(game::tag::kBank);
  banks.setLayer(game::kBankLayer);
  addGroundTiles(scene, banks, layout.banks, "Banks", mattMaterial(Vec4(1.f), "Ground"));
  addMeshCollider(banks, layout, layout.banks, layout.tuning.grassFriction);

  engine::GameObject& bed = scene.createObject("LakeBed");
  addGroundTiles(scene, bed, layout.lakeBed, "LakeBed", mattMaterial(Vec4(1.f), "Lake bed"));

  engine::GameObject& map = scene.createObject("MapGround");
  map.setLayer(game::kMapGroundLayer);
  addModel(map, toMesh(layout.mapGround, "MapGround"), litMaterial(Vec4(1.f), "Map ground"));
  buildMapWater(scene, layout);
}

// The wall round the course stands in the view like a rock, so the chase camera pulls in
// rather than look through it; it collides as the solid slabs fitted behind it. Under
// everything a floor catches whatever might still fall, where the craft's recovery
// finds it.
void buildBorders(engine::Scene& scene, const TrackLayout& layout) {
  engine::GameObject& borders = scene.createObject("Borders");
  borders.setLayer(game::kLineOfSightLayer);
  addGroundTiles(scene, borders, layout.borders, "Borders", mattMaterial(Vec4(1.f), "Border"));
  for (const engine::MeshData& solid : layout.borderSolids) {
    engine::GameObject& block = scene.createObject("Border block", &borders);
    block.setLayer(game::kLineOfSightLayer);
    addMeshCollider(block, layout, solid, kBorderFriction);
    block.getComponent<engine::MeshCollider>()->setConvex(true);
  }

  constexpr float kFloorDepth = 10.f, kFloorMargin = 2000.f;
  const Bounds& box = layout.trackBounds;
  engine::GameObject& floor = scene.createObject("WorldFloor");
  floor.transform().setPosition({(box.min.x + box.max.x) * 0.5f,
                                 box.min.y - 1.f - kFloorDepth * 0.5f,
                                 (box.min.z + box.max.z) * 0.5f});
  floor.addComponent<engine::BoxCollider>().setSize({box.max.x - box.min.x + 2.f * kFloorMargin,
                                                     kFloorDepth,
                                                     box.max.z - box.min.z + 2.f * kFloorMargin});
}

void buildRamps(engine::Scene& scene, const TrackLayout& layout) {
  engine::GameObject& parent = scene.createObject("Ramps");
  auto rampMaterial = litMaterial(Vec4(1.f), "Ramp");
  auto rampTop = paintedTexture(rampTopImage, "Ramp top");
  rampTop->wrap = engine::Texture::Wrap::Repeat;  // the bands tile along the ramp
  rampMaterial->setMainTexture(rampTop);
  for (std::size_t i = 0; i < layout.ramps.size(); ++i) {
    const Ramp& ramp = layout.ramps[i];
    engine::GameObject& o =
        placed(scene, "Ramp " + std::to_string(i), &parent, ramp.pose.position, ramp.pose.yaw);
    o.setTag(ramp.tag);
    o.setLayer(game::kLineOfSightLayer);
    addModel(o, toMesh(ramp.mesh, "Ramp"), rampMaterial);
    // Each slice of the curve is convex, and colliding as convex pieces the ramp is solid:
    // as a sheet of triangles a craft that slid off its edge could end up inside it, held
    // by its faces from within.
    for (const engine::MeshData& slice : ramp.colliders) {
      auto& collider = o.addComponent<engine::MeshCollider>();
      collider.setMesh(std::make_shared<const engine::MeshData>(slice));
      collider.setFriction(layout.tuning.rampFriction);
      collider.setConvex(true);
    }
  }
}

// ---- buoys, rocks and scenery ------------------------------------------------------------------

// Beyond these distances from the camera a prop is a few pixels tall: it is drawn with
// its distant mesh.
constexpr float kDistantBuoy = 70.f;
constexpr float kDistantRock = 110.f;
constexpr float kDistantTree = 120.f;

struct PropMeshes {
  std::shared_ptr<engine::Mesh> near, distant;
};

void addDistantMesh(engine::GameObject& o, float distance, std::shared_ptr<engine::Mesh> mesh) {
  o.addComponent<engine::LodGroup>().addLevel(distance, std::move(mesh));
}

Rgba buoyBand(const std::string& type) {
  return type == "buoy_green"    ? hex(0x1FA34A)
         : type == "buoy_yellow" ? hex(0xF2C522)
                                 : hex(0xE5262E);
}

bool nightTrack(const TrackLayout& layout) {
  return layout.environment.timeOfDay == "night";
}

// Drawn unlit, lanterns and buoy lamps glow at night without a point light each: a draw
// is lit by at most eight lights, and a hundred lamps along the banks would cost every
// vertex a loop over them.
std::shared_ptr<engine::Material> glowMaterial(std::string name) {
  return std::make_shared<engine::Material>(engine::shaders::kUnlit, std::move(name));
}

engine::Mat4 poseOf(const Placement& p) {
  return glm::translate(engine::Mat4(1.f), p.position) *
         glm::mat4_cast(engine::fromEuler({0.f, p.yaw, 0.f})) *
         glm::scale(engine::Mat4(1.f), Vec3(p.scale));
}

const PropMeshes& buoyOf(const std::string& type) {
  static std::map<std::string, PropMeshes> made;
  auto& meshes = made[type];
  if (!meshes.near) {
    const Rgba band = buoyBand(type);
    meshes.near = toMesh(buoyMesh(band), type);
    meshes.distant = toMesh(distantBuoyMesh(band), type + " distant");
  }
  return meshes;
}

void buildBuoys(engine::Scene& scene, const TrackLayout& layout) {
  engine::GameObject& parent = scene.createObject("Buoys");
  const auto material = litMaterial(Vec4(1.f), "Buoy");
  static const auto shape = std::make_shared<const engine::MeshData>(buoyColliderMesh());
  for (const Placement& p : layout.buoys) {
    engine::GameObject& o = placed(scene, "Buoy", &parent, p.position, p.yaw, p.scale);
    const PropMeshes& meshes = buoyOf(p.type);
    addModel(o, meshes.near, material);
    addDistantMesh(o, kDistantBuoy * p.scale, meshes.distant);
    // Slick: a hull glances off a float rather than climbing it on friction.
    auto& collider = o.addComponent<engine::MeshCollider>();
    collider.setMesh(shape);
    collider.setConvex(true);
    collider.setFriction(0.f);
  }
}

void buildRocks(engine::Scene& scene, const TrackLayout& layout) {
  constexpr int kShapes = 4;
  static PropMeshes shapes[kShapes];
  static std::shared_ptr<const engine::MeshData> hulls[kShapes];
  engine::GameObject& parent = scene.createObject("Rocks");
  const auto material = litMaterial(Vec4(1.f), "Rock");
  for (std::size_t i = 0; i < layout.rocks.size(); ++i) {
    const Placement& p = layout.rocks[i];
    PropMeshes& meshes = shapes[i % kShapes];
    const auto seed = std::uint32_t(11 + i % kShapes);
    if (!meshes.near) {
      meshes.near = toMesh(rockMesh(seed), "Rock");
      meshes.distant = toMesh(rockMesh(seed, 1.5f, 1), "Rock distant");
    }
    // Every boulder of a shape collides with the same points (its hull needs no more), not
    // with a copy of the whole drawn mesh each.
    auto& outline = hulls[i % kShapes];
    if (!outline) {
      engine::MeshData points;
      points.positions = meshes.near->data().positions;
      points.indices = meshes.near->data().indices;
      outline = std::make_shared<const engine::MeshData>(std::move(points));
    }
    const auto& mesh = meshes.near;
    // Not "Rock": that is a rider's name, and riders are looked up by name.
    engine::GameObject& o = placed(scene, "Boulder", &parent, p.position, p.yaw, p.scale);
    o.setLayer(game::kLineOfSightLayer);
    addModel(o, mesh, material);
    addDistantMesh(o, kDistantRock * p.scale, meshes.distant);
    auto& collider = o.addComponent<engine::MeshCollider>();
    collider.setMesh(outline);
    collider.setConvex(true);
  }
}

// Scenery kinds with a model; the others (flags, tents, cranes …) are not drawn yet.
// Trees, the most numerous, have a distant mesh too.
const PropMeshes& sceneryOf(const std::string& type, std::size_t variant) {
  static std::map<std::string, PropMeshes> made;
  const std::uint32_t seed = std::uint32_t(variant % 3);
  const std::string key = type + "#" + std::to_string(seed);
  auto& meshes = made[key];
  if (meshes.near) return meshes;
  if (type == "palm") {
    meshes.near = toMesh(palmTree(seed), key);
    meshes.distant = toMesh(palmTree(seed, true), key + " distant");
  }
  if (type == "pine" || type == "tree") {
    meshes.near = toMesh(pineTree(seed), key);
    meshes.distant = toMesh(pineTree(seed, true), key + " distant");
  }
  if (type == "house" || type == "hut") meshes.near = toMesh(houseMesh(seed), key);
  if (type == "boathouse" || type == "warehouse") meshes.near = toMesh(boathouseMesh(), key);
  if (type == "pier") meshes.near = toMesh(pierMesh(), key);
  return meshes;
}

// Lamps are many and small: all of them go into one world-space mesh, drawn in tiles. At
// night the lanterns glow, and every buoy carries a lamp so the course's edges read far
// ahead; the buoys stand still, so their lamps join the lanterns in one unlit mesh, a
// single draw a tile.
void buildLamps(engine::Scene& scene, const TrackLayout& layout) {
  const bool night = nightTrack(layout);
  const engine::MeshData post = lampPost(), lantern = lampLantern();
  MeshBuilder posts, glows;
  for (const Placement& p : layout.scenery) {
    if (p.type != "lamp") continue;
    posts.append(post, poseOf(p));
    (night ? glows : posts).append(lantern, poseOf(p));
  }
  if (night)
    for (const Placement& p : layout.buoys) glows.append(buoyLamp(buoyBand(p.type)), poseOf(p));
  engine::GameObject& parent = scene.createObject("Lamps");
  if (!posts.data().positions.empty())
    addGroundTiles(scene, parent, posts.data(), "Lamp posts", litMaterial(Vec4(1.f), "Lamp post"));
  if (!glows.data().positions.empty())
    addGroundTiles(scene, parent, glows.data(), "Lamp glows", glowMaterial("Lamp glow"));
}

void buildScenery(engine::Scene& scene, const TrackLayout& layout) {
  engine::GameObject& parent = scene.createObject("Scenery");
  const auto material = litMaterial(Vec4(1.f), "Scenery");
  for (std::size_t i = 0; i < layout.scenery.size(); ++i) {
    const Placement& p = layout.scenery[i];
    const PropMeshes& meshes = sceneryOf(p.type, i);
    if (!meshes.near) continue;
    engine::GameObject& o = placed(scene, p.type, &parent, p.position, p.yaw, p.scale);
    addModel(o, meshes.near, material);
    if (meshes.distant) addDistantMesh(o, kDistantTree * p.scale, meshes.distant);
  }
  buildLamps(scene, layout);
}

// ---- what the riders follow ---------------------------------------------------------------------

engine::GameObject* buildWaypoints(engine::Scene& scene, const TrackLayout& layout) {
  engine::GameObject& parent = scene.createObject(kWaypointParentName);
  for (const Waypoint& w : layout.waypoints) placed(scene, w.name, &parent, w.position, w.yaw);
  return &parent;
}

engine::GameObject* buildStartGrid(engine::Scene& scene, const TrackLayout& layout) {
  engine::GameObject& parent = scene.createObject(kStartGridName);
  for (std::size_t i = 0; i < layout.grid.size(); ++i)
    placed(scene, "Slot " + std::to_string(i), &parent, layout.grid[i].position,
           layout.grid[i].yaw);
  return &parent;
}

engine::GameObject* buildFinishLine(engine::Scene& scene, const TrackLayout& layout) {
  engine::GameObject& line =
      placed(scene, kFinishLineName, nullptr, layout.finishLine.position, layout.finishLine.yaw);
  const GantryModel gantry = finishGantry(layout.finishWidth);
  addModel(line, toMesh(gantry.frame, "Gantry"), litMaterial(Vec4(1.f), "Gantry"));
  engine::GameObject& banner = scene.createObject("Banner", &line);
  addModel(banner, toMesh(gantry.banner, "Banner"), litMaterial(Vec4(1.f), "Banner"));
  line.setActive(false);  // the lap tracker shows it on the last lap
  return &line;
}

}  // namespace

void buildEnvironment(engine::Scene& scene, const TrackLayout& layout) {
  const Environment& env = layout.environment;
  auto& look = scene.system<engine::RenderSettings>();
  look.skyTopColor = opaque(env.skyTop);
  look.skyHorizonColor = opaque(env.skyHorizon);
  look.ambientColor = opaque(env.ambient);
  look.fog = engine::RenderSettings::Fog::Linear;
  look.fogColor = opaque(env.fogColour);
  look.fogStart = env.fogStart;
  look.fogEnd = env.fogEnd;

  // The sun shines from its yaw and elevation, so it points the other way.
  engine::GameObject& sun = scene.createObject("Sun");
  sun.transform().setRotation(engine::fromEuler({env.sun.elevation, env.sun.yaw + 180.f, 0.f}));
  auto& light = sun.addComponent<engine::Light>();
  light.type = engine::Light::Type::Directional;
  light.color = opaque(env.sun.colour);
  light.intensity = env.sun.intensity;
}

RaceTrack buildTrackObjects(engine::Scene& scene, const TrackLayout& layout) {
  buildWater(scene, layout);
  buildGround(scene, layout);
  buildBorders(scene, layout);
  buildRamps(scene, layout);
  buildBuoys(scene, layout);
  buildRocks(scene, layout);
  buildScenery(scene, layout);
  RaceTrack track;
  track.waypoints = buildWaypoints(scene, layout);
  track.startGrid = buildStartGrid(scene, layout);
  track.finishLine = buildFinishLine(scene, layout);
  return track;
}

}  // namespace content
