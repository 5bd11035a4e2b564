/*
 * Wires the classic ranking onto a ride that already has its craft and riders. Numbered sensors go
 * down along the waypoints, then the riders' scripts get the player's craft, the place pictures
 * and one another, and the player's place display and the storage object get the finished list of
 * scripts. The lap board comes last, since it points at the place display and at the race-end
 * object made before it. Place numbers start at 0 in the code, and the pictures show them one
 * higher.
 */
#include "content/scenes/second_ride_kit.h"

#include <memory>
#include <string>
#include <vector>

#include "content/procedural/colour.h"
#include "content/procedural/image.h"
#include "content/procedural/mesh_builder.h"
#include "content/procedural/stroke_font.h"
#include "content/scenes/render_helpers.h"
#include "content/scenes/second_ride_course.h"
#include "content/scenes/second_ride_field.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/store/save_store.h"
#include "engine/ui/ui_text.h"
#include "game/classic/computer_car_script.h"
#include "game/classic/general_end_of_race_cs.h"
#include "game/classic/lap_script.h"
#include "game/classic/player_pos_gui.h"
#include "game/classic/position_sensor.h"
#include "game/classic/storage.h"
#include "game/second_race/classic_finish.h"
#include "game/state/keys.h"

namespace content {
namespace {

// Waypoints 0, 8, 16 and so on each get a sensor.
constexpr int kSensorEvery = 8;  // waypoints between the sensors

// Paints a place's picture on first request and keeps it for the process, so the riders' plates
// and the player's display share one texture. `place` must be 0 to 11, the bounds of the cache,
// which leaves room for at most eleven bikes beside the player.
std::shared_ptr<engine::Texture> placeTexture(int place) {
  static std::shared_ptr<engine::Texture> made[12];
  // A reference into the cache, so the assignment at the end fills the slot for later calls.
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
  // A height of 84 starting 22 down leaves 22 below in the 128 pixel picture, so the digits sit in
  // the middle. Across, a word 50 wide would start at 128 - 25 = 103.
  const float h = 84.f;
  strokeText(m, word, {128.f - strokeTextWidth(word, h) * 0.5f, 22.f}, h, 9.f);
  paintMask(img, m, hex(0xFFFFFF));
  t = toTexture(img, "Place " + word);
  return t;
}

}  // namespace

void wireClassicKit(engine::Scene& scene, const Course& c, const Player& p, const Field& field,
                    engine::UiText* lapBoard) {
  // The division drops any remainder, so the highest index read below, (sensors - 1) * 8, stays
  // under kRideWaypoints. With 100 waypoints it would give 12 sensors, the last at waypoint 88.
  const int sensors = kRideWaypoints / kSensorEvery;
  engine::GameObject& parent = scene.createObject("PositionSensors");
  for (int k = 0; k < sensors; ++k) {
    engine::GameObject& o = scene.createObject(game::kPositionSensorName, &parent);
    o.transform().setPosition(c.points[k * kSensorEvery]);
    o.addComponent<game::position_sensor>().positionnumber = k;
  }
  // The player takes a place too: four bikes make five places, numbered 0 to 4.
  const int places = static_cast<int>(field.bikes.size()) + 1;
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
    // The highest sensor number, not the count, because numbering starts at 0; the player's
    // display gets the same value.
    car.numberofpositions = sensors - 1;
    car.positionTextures = markers;
    engine::GameObject& marker = scene.createObject("PlaceMarker", bike);
    // The marker is the bike's child, so this offset is from the bike and the plate travels with
    // it.
    marker.transform().setLocalPosition({0.f, 2.6f, 0.f});
    addModel(marker, plateMesh, markers[0]);
    car.objecttochangetexture = &marker;
    cars.push_back(&car);
  }
  // A second pass, because each script needs the others to exist already. Four cars end up with
  // three others each, never themselves.
  for (game::Computer_Car_Script* car : cars)
    for (game::Computer_Car_Script* other : cars)
      if (other != car) car->othercomputercars.emplace_back(other);

  auto& gui = p.root->addComponent<game::player_pos_gui>();
  gui.numberofpositions = sensors - 1;
  for (int i = 0; i < places; ++i) gui.PosTextures.push_back(placeTexture(i));
  // The same corner and size as the screen's "placePicture" box, and the same 2:1 shape as the
  // painted picture.
  gui.position_x = 24;
  gui.position_y = 22;
  gui.position_width = 192;
  gui.position_height = 96;
  auto& store = scene.createObject(game::kStorageName).addComponent<game::storage>();
  // The player's craft has no Computer_Car_Script, so neither list includes it.
  for (game::Computer_Car_Script* car : cars) {
    gui.computercars.emplace_back(car);
    store.allcomputercars.emplace_back(car);
  }
  engine::GameObject& end = scene.createObject("RaceEnd");
  end.addComponent<game::GeneralEndOfRaceCS>();
  end.addComponent<game::ClassicFinish>().placePicture = &gui;
  auto& board = scene.createObject("LapBoard").addComponent<game::lap_script>();
  board.PlayerCar = &gui;
  board.lapDisplay = lapBoard;
  // The laps the menu stored, as the second tracker reads them.
  const engine::SaveStore* saved = scene.engine().services().get<engine::SaveStore>();
  // Without a save store the board falls back to the same constant that is handed to the lookup.
  board.numberOfLaps = saved ? game::get(*saved, game::keys::Laps, game::keys::kSecondTrackerLaps)
                             : game::keys::kSecondTrackerLaps;
  board.finishedFontSize = 36;
  board.useCs = true;
  board.CsObject = &end;
}

}  // namespace content
