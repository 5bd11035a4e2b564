#include "content/scenes/second_ride_field.h"

#include <algorithm>
#include <memory>
#include <string>

#include "content/prefabs/opponent.h"
#include "content/procedural/outfits.h"
#include "content/procedural/paints.h"
#include "content/scenes/second_ride_course.h"
#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/nav/path_follower.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/colliders.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/particle_emitter.h"
#include "engine/store/save_store.h"
#include "game/facts/layers.h"
#include "game/facts/path_riders.h"
#include "game/facts/tags.h"
#include "game/opponents/enemy_colission_detection.h"
#include "game/opponents/set_bike_to_start_move.h"
#include "game/opponents/show_turning_heavy.h"
#include "game/second_race/ride_camera.h"
#include "game/second_rider/player_movement.h"
#include "game/second_rider/regular_raycast.h"
#include "game/state/keys.h"
#include "game/tracking/get_covered_laps.h"
#include "game/tracking/get_covered_waypoints.h"

namespace content {
namespace {

using engine::Vec3;

constexpr float kCarrierRunUp = 12.f;  // carriers roll up this far to their slots
constexpr float kCarrierRunUpSpeed = 8.f;

// The second rider's handling: metres a second, degrees a second at full tilt, and so on.
void tune(game::player_movement& pm) {
  pm.max_speed = 40.f;
  pm.max_speed_at_grass = 14.f;
  pm.max_speed_at_stones = 20.f;
  pm.break_power = 20.f;
  pm.skid_break_intensity = 35.f;
  pm.max_acceleration = 14.f;
  pm.max_turn_angle = 90.f;
  pm.use_axis_input = false;  // tilt; on a desktop the keys and the stick tilt
}

// The riders' ranges, before the first seven's bonus.
void tune(game::Show_turning_heavy& r) {
  r.random_speed = {{13.f, 19.f}};
  r.random_acc = {{3.f, 5.f}};
  r.random_sharp_speed = {{12.f, 16.f}};
  r.random_sharp_de_acc = {{6.f, 9.f}};
  r.random_light_speed = {{16.f, 22.f}};
  r.random_light_acc = {{4.f, 6.f}};
  r.random_error = {{0.f, 0.6f}};
}

// The clips the path-following rider and the second rider play beyond the riding loop
// and the fall: short holds of the riding pose, enough to time their steps by.
void addHeldClips(engine::Animation& anim,
                  std::initializer_list<std::pair<const char*, float>> clips) {
  for (const auto& [name, seconds] : clips)
    anim.addClip(std::make_shared<engine::AnimationClip>(name, seconds, engine::WrapMode::Once));
}

engine::GameObject& buildRider(engine::Scene& scene, const Course& c, engine::GameObject& frame,
                               int slot, int index, Field& field) {
  const float back = slotBack(slot);
  engine::GameObject& carrier = scene.createObject("Rider " + std::to_string(index + 1), &frame);
  carrier.setTag(game::path_rider::kOpponents);
  // The grid frame's x runs back from the line: the carrier rolls up to its slot.
  carrier.transform().setLocalPosition({back + kCarrierRunUp, 0.f, 0.f});
  auto& path = carrier.addComponent<engine::PathFollower>();
  for (int k = 0; k < c.waypoints->transform().childCount(); ++k)
    path.points.emplace_back(&c.waypoints->transform().child(k).gameObject());
  path.startSpeed = kCarrierRunUpSpeed;
  path.turnRate = 6.f;
  auto& stop = carrier.addComponent<game::set_bike_to_start_move>();
  stop.greater_this_this = back;
  stop.in_negative_values = false;
  field.laps.push_back(&carrier.addComponent<game::get_covered_laps>());
  carrier.addComponent<game::get_covered_waypoints>();

  engine::GameObject& bike = scene.createObject(game::path_rider::kBike, &carrier);
  bike.transform().setLocalPosition({slotSide(slot), 0.2f, 0.f});
  // Frozen on every axis, the body rides where its carrier takes it; a dynamic body all
  // the same, so the riders' touches with each other and with the craft are contacts.
  auto& body = bike.addComponent<engine::Rigidbody>();
  body.setMass(250.f);
  body.setConstraints(game::enemy_colission_detection::kAllFrozen);
  body.setSleepAllowed(false);
  auto& box = bike.addComponent<engine::BoxCollider>();
  box.setSize({1.2f, 0.6f, 2.8f});
  box.setCenter({0.f, 0.3f, 0.f});
  OpponentParts looks;
  // Each its own paint; the suits come in two, each a texture to make at the build.
  buildRiderLooks(scene, bike, (index + 1) % kCraftPaintCount, 1 + index % 2, looks);
  addHeldClips(*looks.anim,
               {{game::path_rider::kStartRun, 1.2f}, {game::path_rider::kBackToBike, 1.5f}});
  auto& rider = bike.addComponent<game::Show_turning_heavy>();
  tune(rider);
  rider.anim_obj = &bike;
  rider.brakeLight = looks.brakeLight;
  rider.setEnabled(false);  // waits on the grid for start_movement
  bike.addComponent<game::enemy_colission_detection>();
  field.bikes.push_back(&bike);
  return carrier;
}

engine::GameObject& spray(engine::Scene& scene, engine::GameObject& parent, const char* name) {
  engine::GameObject& o = scene.createObject(name, &parent);
  o.transform().setLocalPosition({0.f, 0.2f, -1.4f});
  auto& e = o.addComponent<engine::ParticleEmitter>();
  e.startColor = {0.9f, 0.95f, 1.f, 0.85f};
  e.emissionRate = 40.f;
  e.startLifetime = 0.6f;
  e.startSpeed = 4.f;
  e.direction = {0.f, 0.7f, -1.f};
  e.spread = 30.f;
  o.setActive(false);
  return o;
}

}  // namespace

Player buildPlayer(engine::Scene& scene, const Course& c, int slot) {
  Player p;
  engine::GameObject& root = scene.createObject("PlayerRide");
  root.setTag(game::tag::kPlayer);
  root.transform().setPosition(slotPosition(c, slot) + Vec3(0.f, 0.05f, 0.f));
  root.transform().setRotation(engine::fromEuler({0.f, c.lineYaw, 0.f}));
  auto& body = root.addComponent<engine::CharacterController>();
  body.setRadius(0.9f);
  body.setHeight(2.4f);
  body.setCenter({0.f, 1.2f, 0.f});
  engine::GameObject& bike = scene.createObject("bike", &root);
  bike.transform().setLocalPosition({0.f, 0.2f, 0.f});
  // The paint and the outfit the garages last chose, as in the main races.
  const engine::SaveStore* saved = scene.engine().services().get<engine::SaveStore>();
  const int paint =
      saved ? std::clamp(game::get(*saved, game::keys::BikeCostume), 0, kCraftPaintCount - 1) : 0;
  const int outfit =
      saved ? std::clamp(game::get(*saved, game::keys::BikerCostume), 0, kRiderOutfitCount - 1) : 0;
  OpponentParts looks;
  buildRiderLooks(scene, bike, paint, outfit, looks);
  addHeldClips(*looks.anim, {{"stop_run", 0.5f},
                             {"back_walk", 1.f},
                             {"back_walk2", 1.f},
                             {"boost_enter", 0.4f},
                             {"boost", 1.f},
                             {"boost_exit", 0.4f}});
  auto& pm = root.addComponent<game::player_movement>();
  tune(pm);
  pm.animation_obj = &bike;
  pm.bike = &bike;
  pm.hard_break_particle = &spray(scene, root, "hardBreakSpray");
  if (looks.brakeLight) pm.backlight1 = &looks.brakeLight->gameObject();
  pm.setEnabled(false);  // the flow lets it go with the riders
  auto& ground = root.addComponent<game::regular_raycast>();
  ground.grass_particle = &spray(scene, root, "grassSpray");
  ground.stone_particles = &spray(scene, root, "stoneSpray");
  p.root = &root;
  p.pm = &pm;
  return p;
}

void buildCamera(engine::Scene& scene, engine::GameObject& craft) {
  engine::GameObject& o = scene.createObject("Camera");
  o.setTag(std::string(engine::Camera::kMainTag));
  auto& view = o.addComponent<engine::Camera>();
  view.cullingMask = game::kRidingViewLayers;
  view.fieldOfView = 65.f;
  view.farClip = 1200.f;
  o.addComponent<game::RideCamera>().target = &craft;
}

Field buildField(engine::Scene& scene, const Course& c, int riders, int playerSlot,
                 engine::GameObject& player) {
  Field field;
  engine::GameObject& frame = scene.createObject("Grid");
  frame.transform().setPosition(c.line);
  frame.transform().setRotation(engine::fromEuler({0.f, c.lineYaw + 90.f, 0.f}));
  const int slots = riders + 1;
  for (int slot = 0, index = 0; slot < slots; ++slot) {
    if (slot == playerSlot - 1) {
      field.grid.push_back(&player);
      continue;
    }
    field.grid.push_back(&buildRider(scene, c, frame, slot, index++, field));
  }
  return field;
}

}  // namespace content
