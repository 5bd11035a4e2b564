/*
 * Assembles computer riders, and the player's copy, from scene objects, shared art and game
 * components. buildRider runs the steps in order: root with navigation, body, craft, figure, then
 * light, sound and spray, and finally the wiring that gives the riding logic pointers to what the
 * earlier steps made. Each step records its results in one OpponentParts, which carries data from
 * step to step and is returned to the caller. Meshes and clips live in function-local statics and
 * are shared between riders, while materials are made for each rider.
 */
#include "content/prefabs/opponent.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "content/prefabs/craft_assets.h"
#include "content/prefabs/look_textures.h"
#include "content/prefabs/race_tuning.h"
#include "content/prefabs/rider_clips.h"
#include "content/prefabs/spray_look.h"
#include "content/procedural/craft_model.h"
#include "content/procedural/outfits.h"
#include "content/procedural/rider_rig.h"
#include "content/tracks/track_layout.h"
#include "engine/anim/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/nav/nav_agent.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/light.h"
#include "engine/render/lod_group.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/texture.h"
#include "engine/render/wake_source.h"
#include "game/craft/rider_clip_names.h"
#include "game/facts/tags.h"
#include "game/opponents/opp_collision_detection.h"
#include "game/opponents/opponent_names.h"
#include "game/opponents/opponents_bike_ai.h"
#include "game/opponents/ride_the_swell.h"
#include "game/opponents/rider_recovery.h"

namespace content {
namespace {

using engine::Vec3;
using engine::Vec4;

static_assert(game::clips::kSlowRun == game::opponent::kSlowRun,
              "the riding clip is shared with the player's rider");

constexpr const char* kBikeName = "Bike";
constexpr const char* kRiderPrefix = "Rider/";  // from the Bike's clip player to the figure
constexpr float kBodyMass = 250.f;
constexpr float kIdlePitch = 0.2f;
constexpr float kIdleVolume = 0.05f;
const Vec4 kBrakeLightColour{1.f, 0.08f, 0.05f, 1.f};
const Vec4 kSprayColour{0.9f, 0.95f, 1.f, 0.85f};

// A null texture is allowed and leaves the material with its colour alone.
std::shared_ptr<engine::Material> lit(const Vec4& colour, std::shared_ptr<engine::Texture> texture,
                                      std::string name) {
  auto m = std::make_shared<engine::Material>(engine::shaders::kLit, std::move(name));
  m->setColor(colour);
  if (texture) m->setMainTexture(std::move(texture));
  return m;
}

engine::GameObject& child(engine::Scene& scene, engine::GameObject& parent, std::string name,
                          const Vec3& at = Vec3(0.f)) {
  engine::GameObject& o = scene.createObject(std::move(name), &parent);
  o.transform().setLocalPosition(at);
  return o;
}

// ---- Art made once per process and shared by every rider -------------------------------------

// Beyond this distance from the camera a rider and craft is a figure a few dozen pixels
// tall: its distant meshes (a third of the triangles) draw the same picture.
constexpr float kDistantRider = 30.f;

using LimbMeshes = std::array<std::shared_ptr<engine::Mesh>, kLimbCount>;

// Meshes are stored by limb role and not by their order in riderLimbs(), so a role can be used
// directly as the index later.
LimbMeshes makeLimbMeshes(bool distant) {
  LimbMeshes out;
  for (const LimbInfo& info : riderLimbs())
    out[std::size_t(info.role)] =
        std::make_shared<engine::Mesh>(riderLimbMesh(info.role, distant), std::string(info.name));
  return out;
}

// The static is filled on the first call, and the language guarantees that this happens once even
// if threads arrive together.
const LimbMeshes& limbMeshes() {
  static const LimbMeshes meshes = makeLimbMeshes(false);
  return meshes;
}

const LimbMeshes& distantLimbMeshes() {
  static const LimbMeshes meshes = makeLimbMeshes(true);
  return meshes;
}

struct DistantCraft {
  std::shared_ptr<engine::Mesh> hull, seat, handlebar;
};

const DistantCraft& distantCraft() {
  static const DistantCraft craft = [] {
    CraftModel model = buildCraftModel(true);
    return DistantCraft{
        std::make_shared<engine::Mesh>(std::move(model.hull), "CraftHullDistant"),
        std::make_shared<engine::Mesh>(std::move(model.seat), "CraftSeatDistant"),
        std::make_shared<engine::Mesh>(std::move(model.handlebar), "CraftHandlebarDistant")};
  }();
  return craft;
}

// The renderer keeps its near mesh; this adds one level that takes over from kDistantRider units.
void addDistantMesh(engine::GameObject& o, std::shared_ptr<engine::Mesh> mesh) {
  o.addComponent<engine::LodGroup>().addLevel(kDistantRider, std::move(mesh));
}

std::shared_ptr<engine::Mesh> brakeLightMesh() {
  static const auto mesh =
      std::make_shared<engine::Mesh>(buildCraftModel().brakeLight, "BrakeLight");
  return mesh;
}

// Thrown off to the right: the figure rolls over the side and settles low in the water,
// held there until the revive plays "slow_run" again. It bends only the limbs that
// "slow_run" keys, so the riding loop puts the whole figure back.
engine::ClipPtr deathClip() {
  static const engine::ClipPtr clip = [] {
    auto c = std::make_shared<engine::AnimationClip>(std::string(game::opponent::kDeath), 0.8f,
                                                     engine::WrapMode::ClampForever);
    const std::string pelvis = kRiderPrefix + riderLimbPath(Limb::Pelvis);
    const std::string spine = kRiderPrefix + riderLimbPath(Limb::Spine);
    const std::string head = kRiderPrefix + riderLimbPath(Limb::Head);
    // Position keys are absolute within the parent, so the offsets are added to the pelvis's
    // resting joint. Without it the figure would jump to its parent's origin.
    const Vec3 seat = riderLimb(Limb::Pelvis).joint;
    c->addPositionKey(pelvis, 0.f, seat).addEulerKey(pelvis, 0.f, Vec3(0.f));
    // The pelvis first rises by 0.2 while moving sideways, then drops to 0.45 below the seat by
    // 0.8 s, which makes an arc over the side instead of a straight slide.
    c->addPositionKey(pelvis, 0.3f, seat + Vec3(0.3f, 0.2f, 0.f));
    c->addEulerKey(pelvis, 0.3f, {-10.f, 0.f, -55.f});
    c->addPositionKey(pelvis, 0.8f, seat + Vec3(0.75f, -0.45f, -0.2f));
    c->addEulerKey(pelvis, 0.8f, {-20.f, 15.f, -95.f});
    for (float t : {0.f, 0.3f, 0.8f}) {
      // The bend grows in step with time: k is 0, 0.375 and 1 at the three keys, so the spine's
      // pitch goes 0, 9.375, 25 degrees. The head pitches by the same amount the other way,
      // offsetting the spine's lean.
      const float k = t / 0.8f;
      c->addEulerKey(spine, t, {25.f * k, 0.f, 20.f * k});
      c->addEulerKey(head, t, {-25.f * k, 0.f, 15.f * k});
    }
    return engine::ClipPtr(std::move(c));
  }();
  return clip;
}

// Builds the rider's whole clip set once and keeps the one with the matching name; the rest are
// released. If no name matches, the result is a null clip, so a renamed clip must be changed in
// both places.
engine::ClipPtr slowRunClip() {
  static const engine::ClipPtr clip = [] {
    for (engine::ClipPtr& c : buildRiderClips(kRiderPrefix))
      if (c->name() == game::opponent::kSlowRun) return c;
    return engine::ClipPtr();
  }();
  return clip;
}

// ---- The parts ---------------------------------------------------------------------------------

engine::GameObject& buildRoot(engine::Scene& scene, std::string name, const OpponentSetup& setup,
                              OpponentParts& parts) {
  engine::GameObject& root = scene.createObject(std::move(name));
  // The root carries the grid position and heading. The parts below are placed relative to it, so
  // moving the root moves the rider and craft together.
  root.transform().setPosition(setup.position);
  root.transform().setEulerAngles({0.f, setup.heading, 0.f});
  auto& agent = root.addComponent<engine::NavAgent>();
  agent.speed = 0.f;  // on the grid until the launch
  agent.acceleration = kOpponentAcceleration;
  agent.angularSpeed = kOpponentTurnRate;
  agent.autoBraking = false;
  agent.radius = kOpponentAgentRadius;
  // Riders steer round each other: without it a bunched field crashes into itself every
  // few seconds, and a touch is still a crash when lanes bring two together.
  agent.avoidance = engine::NavAgent::Avoidance::Low;
  parts.root = &root;
  parts.agent = &agent;
  return root;
}

// The body rides at its riding height, fully frozen: it follows the root, and only a ramp
// frees its height for a moment.
engine::GameObject& buildBody(engine::Scene& scene, engine::GameObject& root, bool crashes,
                              OpponentParts& parts) {
  engine::GameObject& bike =
      child(scene, root, kBikeName, {0.f, game::OppCollisionDetection::kRidingHeight, 0.f});
  // The rigid body sits on the child and not on the root, which the navigation agent moves.
  auto& body = bike.addComponent<engine::Rigidbody>();
  body.setMass(kBodyMass);
  body.setConstraints(game::OppCollisionDetection::kAllFrozen);
  body.setSleepAllowed(false);
  auto& box = bike.addComponent<engine::BoxCollider>();
  box.setSize({kCraftWidth, 0.6f, kCraftLength});
  // Half the box's height, so the box reaches from the bike's origin up to 0.6 above it.
  box.setCenter({0.f, 0.3f, 0.f});
  bike.addComponent<engine::WakeSource>();
  // The same height as the bike's starting position, so the two must be changed together.
  bike.addComponent<game::RideTheSwell>().ridingHeight = game::OppCollisionDetection::kRidingHeight;
  // A rider built without crashes gets neither the opponent tag nor the collision component, and
  // parts.collision is left as it was.
  if (crashes) {
    bike.setTag(game::tag::kOpponentBike);
    parts.collision = &bike.addComponent<game::OppCollisionDetection>();
  }
  parts.bike = &bike;
  return bike;
}

void buildCraft(engine::Scene& scene, engine::GameObject& bike, const CraftAssets& art,
                OpponentParts& parts) {
  engine::GameObject& model = child(scene, bike, "Model");
  engine::GameObject& hull = child(scene, model, "Hull");
  // The hull's renderer is recorded because its material holds the paint. That material belongs to
  // this rider alone, so changing it does not repaint the others, although the mesh is shared.
  parts.hull =
      &hull.addComponent<engine::MeshRenderer>(art.hull, lit(Vec4(1.f), art.paint, "Paint"));
  engine::GameObject& seat = child(scene, model, "Seat");
  seat.addComponent<engine::MeshRenderer>(art.seat, lit(Vec4(1.f), nullptr, "Seat"));
  // The bar's object stands at the steering pivot, so turning the object swings the bar about that
  // point and not about the craft's origin.
  engine::GameObject& bar = child(scene, model, "Handlebar", craftLayout().handlebarPivot);
  bar.addComponent<engine::MeshRenderer>(art.handlebar, lit(Vec4(1.f), nullptr, "Handlebar"));
  // Only the procedural model has distant meshes of its own shape.
  if (!art.modelFrame) return;
  // Art without a modelFrame has already left the function: these meshes have the procedural
  // craft's shape and would swap in a different craft at a distance.
  addDistantMesh(hull, distantCraft().hull);
  addDistantMesh(seat, distantCraft().seat);
  addDistantMesh(bar, distantCraft().handlebar);
}

void buildRiderFigure(engine::Scene& scene, engine::GameObject& bike, int outfit,
                      OpponentParts& parts) {
  RiderRig rig = buildRiderRig(scene, &bike);
  rig.root->transform().setLocalPosition(craftLayout().riderMount);
  // One material serves all the limbs, so a new suit texture set on it changes the whole figure.
  const auto suit = lit(Vec4(1.f), outfitTexture(outfit), "RiderSuit");
  for (const LimbInfo& info : riderLimbs()) {
    const std::size_t i = std::size_t(info.role);
    // Overwritten on each pass, so it ends as the last limb's renderer. That is enough to reach
    // the suit, since the limbs share its material.
    parts.suit = &rig[info.role]->addComponent<engine::MeshRenderer>(limbMeshes()[i], suit);
    addDistantMesh(*rig[info.role], distantLimbMeshes()[i]);
  }
  // The clip player sits on the bike and not on the figure, which is why the clips' paths begin
  // with kRiderPrefix.
  auto& anim = bike.addComponent<engine::Animation>();
  anim.addClip(slowRunClip());
  anim.addClip(deathClip());
  anim.setPlayAutomatically(false);  // "slow_run" starts at the launch
  // Nothing of the race reads the figure's limbs (its body is the box on "Bike"), so a
  // run that nobody watches may leave them unposed.
  anim.setCullWhenUnwatched(true);
  parts.anim = &anim;
}

void buildLightSoundSpray(engine::Scene& scene, engine::GameObject& bike, const CraftAssets& art,
                          OpponentParts& parts) {
  const CraftLayout& layout = craftLayout();
  // The lamp goes midway between the two brake light positions: at x = -0.2 and 0.2 with the rest
  // equal, it would sit at x = 0.
  const Vec3 stern = (layout.brakeLightPositions[0] + layout.brakeLightPositions[1]) * 0.5f;
  engine::GameObject& lightObject = child(scene, bike, "BrakeLight", stern);
  lightObject.addComponent<engine::MeshRenderer>(brakeLightMesh(),
                                                 lit(kBrakeLightColour, nullptr, "BrakeLight"));
  auto& light = lightObject.addComponent<engine::Light>();
  light.type = engine::Light::Type::Point;
  light.color = kBrakeLightColour;
  // The point light starts dark and is handed to the riding logic through parts; the lamp's mesh
  // is drawn either way.
  light.intensity = 0.f;
  light.range = 3.f;
  parts.brakeLight = &light;

  auto& sound = child(scene, bike, "EngineSound").addComponent<engine::AudioSource>();
  sound.setClip(art.lowEngine);
  sound.loop = true;
  // Idling on the grid as the launch finds it: the lowest note, nearly silent.
  sound.setPitch(kIdlePitch);
  sound.setVolume(kIdleVolume);
  parts.engineSound = &sound;

  // Placed at the stern, half the craft's length behind the origin and just above it.
  engine::GameObject& sprayObject = child(scene, bike, "Spray", {0.f, 0.1f, -kCraftLength * 0.5f});
  auto& spray = sprayObject.addComponent<engine::ParticleEmitter>();
  spray.startColor = kSprayColour;
  // A wake by the way travelled: a rider crashed, reviving or waiting on the grid
  // leaves none, while a rider at speed throws about as much as the player's splash.
  spray.emissionRate = 0.f;
  // Emission counts distance and not time: 10 units travelled give about 12 particles, however
  // long they take.
  spray.emissionPerUnit = 1.2f;
  spray.startLifetime = 0.7f;
  spray.direction = {0.f, 0.6f, -1.f};
  spray.spread = 30.f;
  dressAsSpray(spray);
  parts.spray = &spray;
}

// Must run last among the steps, because it copies the pointers the others left in parts; a step
// added after it would not reach the riding logic.
void wireRider(const OpponentSetup& setup, OpponentParts& parts) {
  auto& ai = parts.root->addComponent<game::OpponentsBikeAI>();
  ai.waypoint_parent = setup.waypoints;
  const int children = setup.waypoints ? setup.waypoints->transform().childCount() : 0;
  // A negative levelWps means "count the waypoints", so -1 with 40 children gives 40, while an
  // explicit 0 stays 0. Without a waypoint parent the count is 0.
  ai.level_wps = setup.levelWps >= 0 ? setup.levelWps : children;
  ai.navigator = parts.agent;
  ai.Bike = parts.bike;
  // The lane limit loses its fraction before the sign is applied, so both sides stay equal: a lane
  // of 4.7 gives -4 and 4.
  ai.extreme_left = -static_cast<int>(setup.lane);
  ai.extreme_right = static_cast<int>(setup.lane);
  ai.myAnim = parts.anim;
  ai.brakeLight = parts.brakeLight;
  ai.myEngineSound = parts.engineSound;
  ai.topSpeeds = raceTuning().opponentTopSpeeds;
  parts.ai = &ai;
  // The grid stands on the water line.
  auto& recovery = parts.root->addComponent<game::RiderRecovery>();
  recovery.rider = &ai;
  recovery.waterLevel = setup.position.y;
  parts.recovery = &recovery;
}

OpponentParts buildRider(engine::Scene& scene, std::string name, bool crashes, int paint,
                         int outfit, const OpponentSetup& setup) {
  OpponentParts parts;
  // Fetched once and passed on, since both the craft step and the engine sound take from it.
  const CraftAssets art = proceduralCraftAssets(paint);
  engine::GameObject& root = buildRoot(scene, std::move(name), setup, parts);
  engine::GameObject& bike = buildBody(scene, root, crashes, parts);
  buildCraft(scene, bike, art, parts);
  buildRiderFigure(scene, bike, outfit, parts);
  buildLightSoundSpray(scene, bike, art, parts);
  wireRider(setup, parts);
  return parts;
}

}  // namespace

// Adds the visible and audible parts to a bike that already exists, without a navigation agent, a
// body or riding logic. It fills just the matching fields of parts and leaves the rest, such as
// root and agent, to the caller.
void buildRiderLooks(engine::Scene& scene, engine::GameObject& bike, int paintIndex,
                     int outfitIndex, OpponentParts& parts) {
  const CraftAssets art = proceduralCraftAssets(paintIndex);
  buildCraft(scene, bike, art, parts);
  buildRiderFigure(scene, bike, outfitIndex, parts);
  buildLightSoundSpray(scene, bike, art, parts);
}

OpponentParts buildOpponent(engine::Scene& scene, const RiderEntry& rider, int paintIndex,
                            int outfitIndex, const OpponentSetup& setup) {
  return buildRider(scene, std::string(rider.name), true, paintIndex, outfitIndex, setup);
}

std::vector<OpponentParts> buildOpponentField(engine::Scene& scene, const TrackLayout& layout,
                                              engine::GameObject& waypoints) {
  std::vector<OpponentParts> field;
  for (int i = 0; i < kRiderCount; ++i) {
    // Slot 0 is passed over, so rider 0 starts from slot 1. The grid therefore needs at least
    // kRiderCount + 1 places.
    const Pose& slot = layout.grid[static_cast<std::size_t>(i + 1)];
    OpponentSetup setup;
    setup.waypoints = &waypoints;
    setup.lane = layout.tuning.opponentLane;
    setup.position = slot.position;
    setup.heading = slot.yaw;
    const RiderLook look = riderLook(i);
    // The same index picks the rider's entry and the look, so a rider keeps the same paint and
    // outfit from race to race as long as the tables do.
    field.push_back(buildOpponent(scene, riderTable()[static_cast<std::size_t>(i)], look.paint,
                                  look.outfit, setup));
    // Switched off only after the rider is complete, so the field stands ready but idle until
    // something activates it.
    field.back().root->setActive(false);
    // The spray's object is switched off by itself as well as through the root, so it has to be
    // switched on separately.
    field.back().spray->gameObject().setActive(false);
  }
  return field;
}

OpponentParts buildPlayerCopy(engine::Scene& scene, int paintIndex, int outfitIndex,
                              const OpponentSetup& setup) {
  const std::string tag(game::tag::kPlayerCopy);
  // Built by the same steps as an opponent but with crashes off, so it has no
  // OppCollisionDetection and its bike is not tagged as an opponent's.
  OpponentParts parts = buildRider(scene, tag, false, paintIndex, outfitIndex, setup);
  parts.root->setTag(tag);
  // Root and bike both carry the tag, so a check on either object recognises the copy; the bike is
  // the one with the collider.
  parts.bike->setTag(tag);
  parts.root->setActive(false);
  return parts;
}

}  // namespace content
