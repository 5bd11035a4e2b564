#include "content/scenes/second_rides.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "content/files/data_file_error.h"
#include "content/prefabs/opponent.h"
#include "content/procedural/colour.h"
#include "content/procedural/image.h"
#include "content/procedural/mesh_builder.h"
#include "content/procedural/outfits.h"
#include "content/procedural/paints.h"
#include "content/procedural/stroke_font.h"
#include "content/scenes/classic_texts.h"
#include "content/scenes/race_scene.h"
#include "content/scenes/race_track.h"
#include "content/scenes/render_helpers.h"
#include "content/scenes/second_ride_ui.h"
#include "content/tracks/track_error.h"
#include "content/tracks/track_layout.h"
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
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/texture.h"
#include "engine/store/save_store.h"
#include "engine/ui/ui_text.h"
#include "game/classic/computer_car_script.h"
#include "game/classic/general_end_of_race_cs.h"
#include "game/classic/lap_script.h"
#include "game/classic/player_pos_gui.h"
#include "game/classic/position_sensor.h"
#include "game/classic/storage.h"
#include "game/facts/layers.h"
#include "game/facts/object_names.h"
#include "game/facts/path_riders.h"
#include "game/facts/scenes.h"
#include "game/facts/tags.h"
#include "game/opponents/enemy_colission_detection.h"
#include "game/opponents/set_bike_to_start_move.h"
#include "game/opponents/set_positions_at_start.h"
#include "game/opponents/show_turning_heavy.h"
#include "game/opponents/start_moving.h"
#include "game/second_race/classic_finish.h"
#include "game/second_race/level_laps.h"
#include "game/second_race/ride_camera.h"
#include "game/second_race/second_race_flow.h"
#include "game/second_rider/distance_between_player_position_and_waypoints.h"
#include "game/second_rider/player_movement.h"
#include "game/second_rider/regular_raycast.h"
#include "game/state/keys.h"
#include "game/tracking/get_covered_laps.h"
#include "game/tracking/get_covered_waypoints.h"

namespace content {
namespace {

using engine::Vec3;
using engine::Vec4;

// ---- the rides --------------------------------------------------------------------------------

// Which track's water each ride is laid over, and how its field lines up.
struct Ride {
  std::string_view scene;
  std::string_view track;
  int riders;      // path-following riders (computer craft on the circuit)
  int playerSlot;  // the player's place on the grid, from the front
  bool classic;    // ranked by the classic kit rather than the second tracker
};
constexpr Ride kRides[] = {
    {"Level_1", "First", 5, 3, false},      {"Level_2", "Second", 5, 4, false},
    {"Level_3", "Three", 5, 2, false},      {"Level_4", "Four", 5, 5, false},
    {"ClassicCircuit", "Five", 4, 4, true},
};

// Two hundred waypoints a lap: the second tracker's indicator ranges run to 200 and its
// wide reach covers 69 to 92, so every course needs them all.
constexpr int kRideWaypoints = 200;
constexpr int kSensorEvery = 8;  // waypoints between the classic kit's sensors
// Turn markers: the heading change over the next stretch, in degrees.
constexpr int kMarkerLookAhead = 4;  // waypoints
constexpr float kSharpTurn = 28.f;
constexpr float kLightTurn = 12.f;
// The grid: two columns, rows this far apart, the front row this far behind the line.
constexpr float kGridFront = 10.f;
constexpr float kGridRow = 9.f;
constexpr float kGridLane = 3.f;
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

float wrapDegrees(float d) {
  while (d > 180.f) d -= 360.f;
  while (d < -180.f) d += 360.f;
  return d;
}

float headingOf(const Vec3& d) {
  return std::atan2(d.x, d.z) * 57.2957795f;
}

// ---- the course ---------------------------------------------------------------------------------

struct Course {
  std::vector<Vec3> points;  // the ride's waypoints, from the finish line
  std::vector<float> yaws;
  engine::GameObject* waypoints = nullptr;
  engine::GameObject* finish = nullptr;
  Vec3 line{0.f};
  float lineYaw = 0.f;
  Vec3 forward{0.f, 0.f, 1.f}, right{1.f, 0.f, 0.f};
  float water = 0.f;
};

// The track's centre line, walked from the point nearest its finish line in even steps.
void resample(const TrackLayout& layout, Course& c) {
  std::vector<Vec3> line;
  for (const Waypoint& w : layout.waypoints) line.push_back({w.position.x, c.water, w.position.z});
  const int n = static_cast<int>(line.size());
  std::vector<float> at(n + 1, 0.f);
  for (int i = 0; i < n; ++i) at[i + 1] = at[i] + glm::distance(line[i], line[(i + 1) % n]);
  const float length = at[n];
  int nearest = 0;
  for (int i = 1; i < n; ++i)
    if (glm::distance(line[i], c.line) < glm::distance(line[nearest], c.line)) nearest = i;
  int segment = nearest;
  for (int k = 0; k < kRideWaypoints; ++k) {
    float s = std::fmod(at[nearest] + length * float(k) / kRideWaypoints, length);
    while (!(at[segment] <= s && s <= at[segment + 1])) segment = (segment + 1) % n;
    const float t = (s - at[segment]) / std::max(at[segment + 1] - at[segment], 1e-3f);
    c.points.push_back(glm::mix(line[segment], line[(segment + 1) % n], t));
  }
  for (int k = 0; k < kRideWaypoints; ++k)
    c.yaws.push_back(headingOf(c.points[(k + 1) % kRideWaypoints] - c.points[k]));
}

// How the course bends over the next stretch names the waypoint for the riders.
std::string markerAt(const Course& c, int k) {
  const float bend = wrapDegrees(c.yaws[(k + kMarkerLookAhead) % kRideWaypoints] - c.yaws[k]);
  const bool right = bend > 0.f;  // headings turn clockwise
  if (std::abs(bend) > kSharpTurn)
    return right ? game::path_rider::kSharpRight : game::path_rider::kSharpLeft;
  if (std::abs(bend) > kLightTurn)
    return right ? game::path_rider::kLightRight : game::path_rider::kLightLeft;
  return "Waypoint";
}

Course buildCourse(engine::Scene& scene, const TrackLayout& layout) {
  Course c;
  c.water = layout.waterLevel;
  c.line = {layout.finishLine.position.x, c.water, layout.finishLine.position.z};
  resample(layout, c);
  c.line = c.points[0];
  c.lineYaw = c.yaws[0];
  const engine::Quat turn = engine::fromEuler({0.f, c.lineYaw, 0.f});
  c.forward = turn * Vec3(0.f, 0.f, 1.f);
  c.right = turn * Vec3(1.f, 0.f, 0.f);
  c.waypoints = &scene.createObject(game::object_name::kRideWaypoints);
  for (int k = 0; k < kRideWaypoints; ++k) {
    engine::GameObject& w = scene.createObject(markerAt(c, k), c.waypoints);
    w.transform().setPosition(c.points[k]);
    w.transform().setRotation(engine::fromEuler({0.f, c.yaws[k], 0.f}));
  }
  // The riders' finish line: a trigger across the course on the line.
  c.finish = &scene.createObject(kRideFinishName);
  c.finish->setTag(game::path_rider::kRaceOver);
  c.finish->transform().setPosition(c.line);
  c.finish->transform().setRotation(turn);
  auto& trigger = c.finish->addComponent<engine::BoxCollider>();
  trigger.setSize({layout.finishWidth + 20.f, 8.f, 3.f});
  trigger.setTrigger(true);
  return c;
}

// The track as the main races have it, its gantry standing on the line from the start,
// and its banks grass to the second rider (who slows there).
void buildGround(engine::Scene& scene, const TrackLayout& layout) {
  buildEnvironment(scene, layout);
  const RaceTrack track = buildTrackObjects(scene, layout);
  if (track.finishLine) track.finishLine->setActive(true);
  if (engine::GameObject* banks = scene.find("Banks")) banks->setTag(game::path_rider::kGrass);
}

// Slot s of the grid: front row first, left then right.
Vec3 slotPosition(const Course& c, int s, float behind = 0.f) {
  const float back = kGridFront + kGridRow * float(s / 2) + behind;
  const float side = s % 2 == 0 ? -kGridLane : kGridLane;
  return c.line - c.forward * back + c.right * side;
}

// ---- the riders ---------------------------------------------------------------------------------

// The clips the path-following rider and the second rider play beyond the riding loop
// and the fall: short holds of the riding pose, enough to time their steps by.
void addHeldClips(engine::Animation& anim,
                  std::initializer_list<std::pair<const char*, float>> clips) {
  for (const auto& [name, seconds] : clips)
    anim.addClip(std::make_shared<engine::AnimationClip>(name, seconds, engine::WrapMode::Once));
}

struct Field {
  std::vector<engine::GameObject*> bikes;  // the riders' "Bike" objects
  std::vector<engine::GameObject*> grid;   // every rider in grid order, the player's too
  std::vector<game::get_covered_laps*> laps;
};

engine::GameObject& buildRider(engine::Scene& scene, const Course& c, engine::GameObject& frame,
                               int slot, int index, Field& field) {
  const float back = kGridFront + kGridRow * float(slot / 2);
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
  bike.transform().setLocalPosition({slot % 2 == 0 ? -kGridLane : kGridLane, 0.2f, 0.f});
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

// ---- the player ---------------------------------------------------------------------------------

struct Player {
  engine::GameObject* root = nullptr;
  game::player_movement* pm = nullptr;
};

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

// ---- the grid and the start ---------------------------------------------------------------------

Field buildField(engine::Scene& scene, const Course& c, const Ride& ride,
                 engine::GameObject& player) {
  Field field;
  engine::GameObject& frame = scene.createObject("Grid");
  frame.transform().setPosition(c.line);
  frame.transform().setRotation(engine::fromEuler({0.f, c.lineYaw + 90.f, 0.f}));
  const int slots = ride.riders + 1;
  for (int slot = 0, index = 0; slot < slots; ++slot) {
    if (slot == ride.playerSlot - 1) {
      field.grid.push_back(&player);
      continue;
    }
    field.grid.push_back(&buildRider(scene, c, frame, slot, index++, field));
  }
  return field;
}

void wireStart(engine::Scene& scene, const Field& field, game::SecondRaceFlow& flow,
               const SecondRideUi& ui) {
  auto& release = scene.createObject("StartMoving").addComponent<game::start_moving>();
  for (engine::GameObject* bike : field.bikes) release.opponents_bikes.emplace_back(bike);
  flow.riders = &release;
  if (!ui.gridPlace) return;
  auto& places = scene.createObject("GridPositions").addComponent<game::set_positions_at_start>();
  for (engine::GameObject* rider : field.grid) places.all_bikes.emplace_back(rider);
  places.player_pos = ui.gridPlace;
  places.current_race_num = ui.raceNumber;
}

// ---- the second tracker (the "Level_" courses)
// ----------------------------------------------------

void wireTracker(const Course& c, const Player& p, const Field& field, const SecondRideUi& ui,
                 game::SecondRaceFlow& flow) {
  auto& tracker = p.root->addComponent<game::distance_between_player_position_and_waypoints>();
  tracker.waypoint_parent = c.waypoints;
  tracker.wrong_way = ui.wrongWay;
  tracker.race_over_obj = c.finish;
  tracker.left_turn_45 = ui.turns[0];
  tracker.right_turn_45 = ui.turns[1];
  tracker.left_turn_90 = ui.turns[2];
  tracker.right_turn_90 = ui.turns[3];
  tracker.left_turn_180 = ui.turns[4];
  tracker.right_turn_180 = ui.turns[5];
  tracker.current_lap_text = ui.lapText;
  tracker.show_turn_indigator = true;
  flow.tracker = &tracker;
  auto& laps = p.root->addComponent<game::LevelLaps>();
  laps.finishLine = c.finish;
  laps.tracker = &tracker;
  for (game::get_covered_laps* l : field.laps) laps.riders.emplace_back(l);
}

// ---- the classic kit (the circuit)
// -----------------------------------------------------------------

std::shared_ptr<engine::Texture> placeTexture(int place) {
  static std::shared_ptr<engine::Texture> made[12];
  auto& t = made[place];
  if (t) return t;
  Image img(256, 128);
  const Rgba top = place == 0   ? hex(0xFFD84A)
                   : place == 1 ? hex(0xD9E2EA)
                   : place == 2 ? hex(0xD9904A)
                                : hex(0x3C7BD0);
  fillRoundedRect(img, {4.f, 4.f, 252.f, 124.f}, 22.f, top, hex(0x0A1424));
  strokeRoundedRect(img, {4.f, 4.f, 252.f, 124.f}, 22.f, 5.f, hex(0xFFFFFF));
  // The place's number in a medal's colour: the picture's font has the digits only.
  const std::string word = std::to_string(place + 1);
  Mask m(256, 128);
  const float h = 84.f;
  strokeText(m, word, {128.f - strokeTextWidth(word, h) * 0.5f, 22.f}, h, 9.f);
  paintMask(img, m, hex(0xFFFFFF));
  t = toTexture(img, "Place " + word);
  return t;
}

void wireClassicKit(engine::Scene& scene, const Course& c, const Player& p, const Field& field,
                    const SecondRideUi& ui, const Ride& ride) {
  const int sensors = kRideWaypoints / kSensorEvery;
  engine::GameObject& parent = scene.createObject("PositionSensors");
  for (int k = 0; k < sensors; ++k) {
    engine::GameObject& o = scene.createObject(game::kPositionSensorName, &parent);
    o.transform().setPosition(c.points[k * kSensorEvery]);
    o.addComponent<game::position_sensor>().positionnumber = k;
  }
  const int places = ride.riders + 1;
  std::vector<std::shared_ptr<engine::Material>> markers;
  for (int i = 0; i < places; ++i) {
    auto m = std::make_shared<engine::Material>(engine::shaders::kUnlit, "Place marker");
    m->setMainTexture(placeTexture(i));
    markers.push_back(m);
  }
  MeshBuilder plate;
  plate.box({0.f, 0.f, 0.f}, {1.6f, 0.8f, 0.06f});
  const auto plateMesh = toMesh(plate.data(), "Place plate");
  std::vector<game::Computer_Car_Script*> cars;
  for (engine::GameObject* bike : field.bikes) {
    auto& car = bike->addComponent<game::Computer_Car_Script>();
    car.playercar = p.root;
    car.numberofpositions = sensors - 1;
    car.positionTextures = markers;
    engine::GameObject& marker = scene.createObject("PlaceMarker", bike);
    marker.transform().setLocalPosition({0.f, 2.6f, 0.f});
    addModel(marker, plateMesh, markers[0]);
    car.objecttochangetexture = &marker;
    cars.push_back(&car);
  }
  for (game::Computer_Car_Script* car : cars)
    for (game::Computer_Car_Script* other : cars)
      if (other != car) car->othercomputercars.emplace_back(other);

  auto& gui = p.root->addComponent<game::player_pos_gui>();
  gui.numberofpositions = sensors - 1;
  for (int i = 0; i < places; ++i) gui.PosTextures.push_back(placeTexture(i));
  gui.position_x = 24;
  gui.position_y = 22;
  gui.position_width = 192;
  gui.position_height = 96;
  auto& store = scene.createObject(game::kStorageName).addComponent<game::storage>();
  for (game::Computer_Car_Script* car : cars) {
    gui.computercars.emplace_back(car);
    store.allcomputercars.emplace_back(car);
  }
  engine::GameObject& end = scene.createObject("RaceEnd");
  end.addComponent<game::GeneralEndOfRaceCS>();
  end.addComponent<game::ClassicFinish>().placePicture = &gui;
  auto& board = scene.createObject("LapBoard").addComponent<game::lap_script>();
  board.PlayerCar = &gui;
  board.lapDisplay = ui.lapBoard;
  // The laps the menu stored, as the second tracker reads them.
  const engine::SaveStore* saved = scene.engine().services().get<engine::SaveStore>();
  board.numberOfLaps = saved ? game::get(*saved, game::keys::Laps, game::keys::kSecondTrackerLaps)
                             : game::keys::kSecondTrackerLaps;
  board.finishedFontSize = 36;
  board.useCs = true;
  board.CsObject = &end;
}

// ---- the scene ----------------------------------------------------------------------------------

void buildRide(engine::Scene& scene, const Ride& ride, const TrackLayout& layout) {
  buildGround(scene, layout);
  const Course course = buildCourse(scene, layout);
  // The flow comes first, so it starts first and its instance is there for the rest.
  auto& flow = scene.createObject("RideFlow").addComponent<game::SecondRaceFlow>();
  flow.menuScene = game::scene::kMainMenu;
  const Player player = buildPlayer(scene, course, ride.playerSlot - 1);
  flow.rider = player.pm;
  const Field field = buildField(scene, course, ride, *player.root);
  const SecondRideUi ui = buildSecondRideUi(scene, flow, *player.pm,
                                            ride.classic ? RideHud::kClassic : RideHud::kLevel);
  wireStart(scene, field, flow, ui);
  if (ride.classic) {
    wireClassicKit(scene, course, player, field, ui, ride);
  } else {
    wireTracker(course, player, field, ui, flow);
  }
  buildCamera(scene, *player.root);
}

}  // namespace

engine::SceneRegistry::Builder secondRideBuilder(std::string_view sceneName) {
  const Ride* found = &kRides[0];
  for (const Ride& r : kRides)
    if (r.scene == sceneName) found = &r;
  return [ride = *found](engine::Scene& scene) {
    try {
      const auto layout = trackLayout(ride.track);
      buildRide(scene, ride, *layout);
    } catch (const TrackError& e) {
      scene.engine().log().error(std::string("track \"") + std::string(ride.track) +
                                 "\": " + e.what());
    } catch (const DataFileError& e) {
      scene.engine().log().error(e.what());
    }
  };
}

}  // namespace content
