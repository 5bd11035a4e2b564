/*
 * Assembles the player's craft as one object tree under a root that carries the rigid body, the
 * hull colliders and the BikeControl. The tuning gives sizes, mass and settings, the assets give
 * meshes and clips, and partPlaces turns the two into positions before a visible part is made. The
 * build steps fill one PlayerCraft and, from the wheels on, the BikeControl as well, storing the
 * same pointers in both where both need them. The root and its control must exist first, and the
 * model must be built before its mount, handlebar and animations can be wired to the control.
 */
#include "content/prefabs/player_craft.h"

#include "content/prefabs/spray_look.h"
#include "content/procedural/craft_model.h"
#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shapes.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/wake_source.h"
#include "game/craft/bike_control.h"
#include "game/facts/tags.h"

namespace content {

namespace {

// Enters only the rest height in craftRideHeight. It has to agree with the gravity the physics
// applies, or the craft starts off its rest height.
constexpr float kGravity = 9.81f;
const engine::Vec4 kHullColour{0.95f, 0.8f, 0.1f, 1.f};  // the free yellow paint
const engine::Vec4 kTrimColour{0.12f, 0.12f, 0.14f, 1.f};
const engine::Vec4 kBrakeLightColour{1.f, 0.08f, 0.05f, 1.f};

// Each call makes a new material, so recolouring one part, such as the hull, leaves the others
// alone.
std::shared_ptr<engine::Material> material(const engine::Vec4& colour,
                                           std::shared_ptr<engine::Texture> texture = {}) {
  auto m = std::make_shared<engine::Material>(engine::shaders::kLit);
  m->setColor(colour);
  if (texture) m->setMainTexture(std::move(texture));
  return m;
}

std::shared_ptr<engine::Mesh> box(const engine::Vec3& size, const char* name) {
  return std::make_shared<engine::Mesh>(engine::makeBox(size), name);
}

engine::GameObject& child(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                          const engine::Vec3& at) {
  engine::GameObject& o = scene.createObject(name, &parent);
  o.transform().setLocalPosition(at);
  return o;
}

engine::MeshRenderer& addMesh(engine::GameObject& o, std::shared_ptr<engine::Mesh> mesh,
                              std::shared_ptr<engine::Material> mat) {
  return o.addComponent<engine::MeshRenderer>(std::move(mesh), std::move(mat));
}

// The source sits on its own child object at the parent's origin. `loop` also decides whether it
// plays as soon as it is enabled, so a looping sound that must wait has to reset playWhenEnabled
// afterwards.
engine::AudioSource& sound(engine::Scene& scene, engine::GameObject& parent, const char* name,
                           const engine::ClipRef& clip, bool loop, float volume) {
  auto& source = child(scene, parent, name, {0.f, 0.f, 0.f}).addComponent<engine::AudioSource>();
  source.setClip(clip);
  source.loop = loop;
  source.playWhenEnabled = loop;  // the engine layers run all the time; the rest on demand
  source.setVolume(volume);
  return source;
}

engine::ParticleEmitter& emitter(engine::GameObject& o, const engine::Vec4& colour, float rate,
                                 float lifetime) {
  auto& e = o.addComponent<engine::ParticleEmitter>();
  e.startColor = colour;
  e.emissionRate = rate;
  e.startLifetime = lifetime;
  return e;
}

// Where the visible parts go, in the craft root's frame.
struct PartPlaces {
  engine::Vec3 model{0.f}, hull{0.f}, seat{0.f}, handlebar{0.f}, riderMount{0.f};
  engine::Vec3 brakeLights[2];
};

// Two ways to place the parts: by the procedural craft's layout when the meshes share its frame,
// otherwise by proportions of the tuned hull box.
PartPlaces partPlaces(const CraftTuning& t, const CraftAssets& a) {
  PartPlaces p;
  if (a.modelFrame) {
    // The procedural craft's wheels sit in the hull at their radius above its bottom.
    const CraftLayout& l = craftLayout();
    // Shifts the model so that the layout's front wheel lands at axle height: with mountHeight 0.1
    // and frontWheel.y 0.3 the model sits at -0.2, and -0.2 + 0.3 is 0.1 again. Hull and seat stay
    // at zero, because their meshes are already drawn in the model's frame.
    p.model = {0.f, t.mountHeight - l.frontWheel.y, 0.f};
    p.handlebar = l.handlebarPivot;
    p.riderMount = l.riderMount;
    // The lights hang on the root and not on the model, so they need the model's offset added; the
    // handlebar and mount are the model's children and must not have it.
    for (int i = 0; i < 2; ++i) p.brakeLights[i] = p.model + l.brakeLightPositions[i];
    return p;
  }
  // The model offset stays zero on this path, so model and root coordinates agree. Forward is +z,
  // which puts the stern at the box's low z end.
  const float deck = t.hullCentre.y + t.hullSize.y * 0.5f;
  const float stern = t.hullCentre.z - t.hullSize.z * 0.5f;
  p.hull = t.hullCentre;
  p.seat = {0.f, deck + 0.08f, -0.35f};
  p.handlebar = {0.f, deck + 0.35f, 0.45f};
  p.riderMount = {0.f, deck + 0.16f, -0.3f};
  // The light boxes are 0.02 deep, so a centre 0.01 behind the stern puts their front face flush
  // with it.
  for (int i = 0; i < 2; ++i)
    p.brakeLights[i] = {(i == 0 ? -1.f : 1.f) * t.hullSize.x * 0.35f,
                        t.hullCentre.y + t.hullSize.y * 0.25f, stern - 0.01f};
  return p;
}

// Hull, seat, handlebar and rider mount all hang on "Model", so moving that object carries them
// together, while the wheels, lights, sounds and effects stay with the root.
void buildModel(engine::Scene& scene, const CraftTuning& t, const CraftAssets& a,
                const PartPlaces& at, PlayerCraft& c) {
  engine::GameObject& model = child(scene, *c.root, "Model", at.model);
  c.model = &model;
  // A painted hull gets white as its colour, so the yellow does not tint the texture; without a
  // paint the yellow is the whole look.
  c.hull =
      &addMesh(child(scene, model, "Hull", at.hull), a.hull ? a.hull : box(t.hullSize, "CraftHull"),
               material(a.paint ? engine::Vec4(1.f) : kHullColour, a.paint));
  addMesh(child(scene, model, "Seat", at.seat),
          a.seat ? a.seat : box({0.35f, 0.16f, 0.9f}, "CraftSeat"), material(kTrimColour));
  engine::GameObject& bar = child(scene, model, "Handlebar", at.handlebar);
  addMesh(bar, a.handlebar ? a.handlebar : box({0.7f, 0.05f, 0.05f}, "CraftHandlebar"),
          material(kTrimColour));
  c.handlebar = &bar;
  c.riderMount = &child(scene, model, "MainBody", at.riderMount);
  c.myAnim = &c.riderMount->addComponent<engine::Animation>();
  c.boatAnim = &model.addComponent<engine::Animation>();
}

// Axles on the centre line carry the visible wheels, whose colliders take over only while
// the rider is off; the physics wheels are made by BikeControl on creation.
void buildWheels(engine::Scene& scene, const CraftTuning& t, PlayerCraft& c,
                 game::BikeControl& bike) {
  // Builds one axle on the root with its wheel at the axle's origin and returns both. The two
  // calls put the axles half a wheelbase either side of the root: a wheelBase of 1.6 gives z 0.8
  // and -0.8.
  auto wheel = [&](const char* axleName, const char* wheelName, float z) {
    engine::GameObject& axle = child(scene, *c.root, axleName, {0.f, t.mountHeight, z});
    engine::GameObject& w = child(scene, axle, wheelName, {0.f, 0.f, 0.f});
    auto& collider = w.addComponent<engine::SphereCollider>();
    collider.setRadius(t.wheel.Radius);
    collider.setEnabled(false);
    return std::pair{&axle, &w};
  };
  auto [axleFront, front] = wheel("AxleFront", "WheelFront", t.wheelBase * 0.5f);
  auto [axleBack, back] = wheel("AxleBack", "WheelBack", -t.wheelBase * 0.5f);
  c.wheelFront = front;
  c.wheelBack = back;
  // Filled by position: both wheels first, then both axles, front before back. Swapping two of
  // them would still compile, since they are all object pointers.
  bike.bikeWheels.wheels = {front, back, axleFront, axleBack};
  bike.bikeWheels.setting = t.wheel;
}

void buildLights(engine::Scene& scene, const PartPlaces& at, PlayerCraft& c,
                 game::BikeControl& bike) {
  for (int i = 0; i < 2; ++i) {
    engine::GameObject& o =
        child(scene, *c.root, i == 0 ? "BrakeLightL" : "BrakeLightR", at.brakeLights[i]);
    addMesh(o, box({0.12f, 0.06f, 0.02f}, "CraftBrakeLight"), material(kBrakeLightColour));
    auto& light = o.addComponent<engine::Light>();
    light.type = engine::Light::Type::Point;
    light.color = kBrakeLightColour;
    // Starts dark. The red box is a separate mesh on the same object, so it stays in place
    // whatever the intensity is.
    light.intensity = 0.f;
    light.range = 3.f;
    c.brakeLights[i] = &light;
    bike.bikeLights.brakeLights.push_back(&light);
  }
}

void buildSounds(engine::Scene& scene, const CraftAssets& a, PlayerCraft& c,
                 game::BikeControl& bike) {
  engine::GameObject& audio = child(scene, *c.root, "Sounds", {0.f, 0.f, 0.f});
  // The three engine layers run together from the start, so a change of mix needs only their
  // volumes: idle begins at full, low at half and high silent.
  c.idleEngine = &sound(scene, audio, "IdleEngine", a.idleEngine, true, 1.f);
  c.lowEngine = &sound(scene, audio, "LowEngine", a.lowEngine, true, 0.5f);
  c.highEngine = &sound(scene, audio, "HighEngine", a.highEngine, true, 0.f);
  bike.bikeSounds.IdleEngine = c.idleEngine;
  bike.bikeSounds.LowEngine = c.lowEngine;
  bike.bikeSounds.HighEngine = c.highEngine;
  bike.bikeSounds.nitro = &sound(scene, audio, "Nitro", a.nitro, true, 0.f);
  // sound() turned this on because the clip loops; the nitro has to wait for its use.
  bike.bikeSounds.nitro->playWhenEnabled = false;
  bike.bikeSounds.switchGear = &sound(scene, audio, "SwitchGear", a.switchGear, false, 1.f);
  bike.bikeSounds.lowCrash = &sound(scene, audio, "LowCrash", a.lowCrash, false, 1.f);
}

// Additive, so overlapping flame particles glow; soft dots when the assets have no flame.
std::shared_ptr<engine::Material> flameMaterial(const CraftAssets& a) {
  // The empty pointer leaves the emitter without a material of its own.
  if (!a.flame) return {};
  auto m = std::make_shared<engine::Material>(engine::shaders::kParticles);
  m->setMainTexture(a.flame);
  m->setBlend(engine::Material::Blend::Additive);
  return m;
}

// The spray template is copied once per wheel on its first ground contact, so it waits
// hidden; the drops and the nitro flames are shown by the craft when their time comes.
void buildEffects(engine::Scene& scene, const CraftTuning& t, const CraftAssets& a, PlayerCraft& c,
                  game::BikeControl& bike) {
  engine::GameObject& spray = child(scene, *c.root, "SprayTemplate", {0.f, 0.f, 0.f});
  auto& wheelSpray = emitter(spray, engine::Vec4(1.f), 60.f, 0.6f);
  wheelSpray.setEmitting(false);
  // About world up (the copies keep the world's rotation of their first contact), wide
  // enough to read as spray thrown off the hull rather than a thin fountain.
  wheelSpray.startSize = 0.4f;
  wheelSpray.startSpeed = 3.5f;
  wheelSpray.spread = 45.f;
  dressAsSpray(wheelSpray);
  spray.setActive(false);
  bike.bikeParticles.brakeParticleTemplate = &spray;

  // The flames hang on the root, so their place comes from the tuned hull box for both kinds of
  // model. A centre at z 0 and a length of 3 put the stern at -1.5.
  const float stern = t.hullCentre.z - t.hullSize.z * 0.5f;
  for (int i = 0; i < 2; ++i) {
    engine::GameObject& flame = child(scene, *c.root, i == 0 ? "NitroFlameL" : "NitroFlameR",
                                      {(i == 0 ? -0.2f : 0.2f), t.hullCentre.y, stern});
    auto& e = emitter(flame, {0.5f, 0.7f, 1.f, 1.f}, 80.f, 0.25f);
    // Straight back, away from the craft's +z heading.
    e.direction = {0.f, 0.f, -1.f};
    e.material = flameMaterial(a);
    flame.setActive(false);
    (i == 0 ? bike.bikeParticles.shiftParticle1 : bike.bikeParticles.shiftParticle2) = &flame;
  }
  // The boost's flame: one hot orange jet from the middle of the stern.
  engine::GameObject& boost = child(scene, *c.root, "BoostFlame", {0.f, t.hullCentre.y, stern});
  auto& jet = emitter(boost, {1.f, 0.75f, 0.45f, 1.f}, 90.f, 0.22f);
  jet.direction = {0.f, 0.1f, -1.f};
  jet.spread = 8.f;
  jet.startSpeed = 6.f;
  jet.startSize = 0.6f;
  jet.endSizeScale = 0.4f;
  jet.gravity = 0.f;
  jet.space = engine::ParticleEmitter::SimulationSpace::Local;  // a jet, not a trail
  jet.material = flameMaterial(a);
  boost.setActive(false);
  bike.bikeParticles.boostFlame = &boost;
  // Speed streaks: specks born ahead of the craft that stay where they are, so the craft
  // and its camera rush through them.
  engine::GameObject& streaks = child(scene, *c.root, "SpeedStreaks", {0.f, 1.2f, 14.f});
  auto& specks = emitter(streaks, {1.f, 1.f, 1.f, 0.55f}, 160.f, 0.5f);
  specks.direction = {0.f, 0.f, 1.f};
  specks.spread = 60.f;
  specks.startSpeed = 4.f;
  specks.startSize = 0.09f;
  specks.endSizeScale = 1.f;
  specks.gravity = 0.f;
  streaks.setActive(false);
  bike.bikeParticles.speedStreaks = &streaks;

  engine::GameObject& drops = child(scene, *c.root, "Drops", {0.f, 0.2f, 0.f});
  // The landing: a ring of big drops thrown out and up round the hull, seen from the chase
  // camera over the craft.
  auto& burst = emitter(drops, {0.85f, 0.93f, 1.f, 0.9f}, 25.f, 0.9f);
  // The burst makes the splash, and the steady rate given above adds a thinner flow while the
  // object is shown.
  burst.burstCount = 70;
  burst.spread = 70.f;
  burst.startSpeed = 5.f;
  burst.startSize = 0.5f;
  burst.gravity = 1.2f;
  drops.setActive(false);
  c.drops = &drops;
  bike.drops = &drops;

  // One entry per tuned surface, in the tuning's order, appended to whatever the control already
  // lists. Surfaces differ in tag, grounding and brake colour but share the same two clips.
  for (const CraftSurface& s : t.surfaces) {
    game::HitGround entry;
    entry.tag = s.tag;
    entry.grounded = s.grounded;
    entry.brakeColor = s.brakeColor;
    entry.groundSound = a.spray;
    entry.brakeSound = a.skid;
    bike.bikeSetting.hitGround.push_back(std::move(entry));
  }
}

// Keeps the scene's references of a record while taking the tuning's numbers.
void applySetting(const game::BikeSetting& tuned, game::BikeSetting& s) {
  // The whole-record assignment below overwrites the references too, so they are saved first and
  // put back after it. A new reference field in BikeSetting must be added to this list, or the
  // tuning's value replaces it.
  auto refs = s;
  s = tuned;
  s.hitGround = refs.hitGround;
  s.bikerMan = refs.bikerMan;
  s.cameraSwitchView = refs.cameraSwitchView;
  s.MainBody = refs.MainBody;
  s.bikeSteer = refs.bikeSteer;
}

}  // namespace

float craftRideHeight(const CraftTuning& t) {
  // Each of the two wheels carries half the weight, and its spring gives way by that load over its
  // stiffness, measured from half the travel. Mass 200, springs 9810 and Distance 0.4 give 0.2 -
  // 0.1 = 0.1.
  const float restExtension =
      t.wheel.Distance * 0.5f - t.mass * kGravity * 0.5f / t.setting.springs;
  // Adds the wheel's radius and takes off the axle's height in the root: 0.1 from above with
  // Radius 0.3 and mountHeight 0.1 gives 0.3. Springs too soft for the load would give a negative
  // extension, which counts as zero.
  return -t.mountHeight + t.wheel.Radius + std::max(restExtension, 0.f);
}

PlayerCraft buildPlayerCraft(engine::Scene& scene, const CraftTuning& tuning,
                             const CraftPlacement& at, const CraftAssets& assets,
                             const std::string& name) {
  PlayerCraft c;
  c.root = &scene.createObject(name);
  c.root->setTag(game::tag::kPlayer);
  // The placement is a point on the water, so the root is lifted to where the wheels already bear
  // the craft; it then neither drops nor jumps at the start.
  c.root->transform().setPosition(at.position + engine::Vec3{0.f, craftRideHeight(tuning), 0.f});
  c.root->transform().setEulerAngles({0.f, at.heading, 0.f});
  c.body = &c.root->addComponent<engine::Rigidbody>();
  c.body->setMass(tuning.mass);
  c.body->setDrag(tuning.drag);
  c.body->setAngularDrag(tuning.angularDrag);
  // A body left at rest could otherwise be put to sleep by the physics.
  c.body->setSleepAllowed(false);
  std::vector<CraftTuning::HullBox> boxes = tuning.colliders;
  if (boxes.empty()) boxes.push_back({tuning.hullCentre, tuning.hullSize});
  for (const CraftTuning::HullBox& b : boxes) {
    auto& hull = c.root->addComponent<engine::BoxCollider>();
    hull.setSize(b.size);
    hull.setCenter(b.centre);
  }
  c.root->addComponent<engine::WakeSource>();

  auto& bike = c.root->addComponent<game::BikeControl>();
  c.control = &bike;
  // Runs before the mount and handlebar are wired below; the two are null until buildModel has
  // made them.
  applySetting(tuning.setting, bike.bikeSetting);
  // Only the exact word "simple" picks the simple mode; any other text gives touch.
  bike.controlMode =
      tuning.controlMode == "simple" ? game::ControlMode::simple : game::ControlMode::touch;
  bike.activeControl = true;

  const PartPlaces places = partPlaces(tuning, assets);
  buildModel(scene, tuning, assets, places, c);
  bike.bikeSetting.MainBody = c.riderMount;
  bike.bikeSetting.bikeSteer = c.handlebar;
  bike.myAnim = c.myAnim;
  bike.boatAnim = c.boatAnim;
  buildWheels(scene, tuning, c, bike);
  buildLights(scene, places, c, bike);
  buildSounds(scene, assets, c, bike);
  buildEffects(scene, tuning, assets, c, bike);
  return c;
}

}  // namespace content
