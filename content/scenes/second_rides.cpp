/*
 * Turns a scene name into a builder for one of the classic rides. The name picks a row of the
 * table, and the returned function loads that row's track, builds ground, course, flow, player,
 * field and screen in that order, then joins them by handing pointers from one to another. After
 * the start and the engine sounds are wired, the ride takes one of two ways: the classic kit ranks
 * it, or the waypoint tracker with its lap counter does. Track and data file errors end in the
 * engine's log rather than leaving the builder.
 */
#include "content/scenes/second_rides.h"

#include <string>

#include "content/files/data_file_error.h"
#include "content/scenes/race_scene.h"
#include "content/scenes/second_ride_course.h"
#include "content/scenes/second_ride_field.h"
#include "content/scenes/second_ride_kit.h"
#include "content/scenes/second_ride_ui.h"
#include "content/tracks/track_error.h"
#include "content/tracks/track_layout.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "game/classic/player_pos_gui.h"
#include "game/facts/scenes.h"
#include "game/facts/tracks.h"
#include "game/opponents/set_positions_at_start.h"
#include "game/opponents/show_turning_heavy.h"
#include "game/opponents/start_moving.h"
#include "game/second_race/level_laps.h"
#include "game/second_race/place_picture_frame.h"
#include "game/second_race/ride_engine_note.h"
#include "game/second_race/second_race_flow.h"
#include "game/second_rider/distance_between_player_position_and_waypoints.h"
#include "game/second_rider/player_movement.h"
#include "game/tracking/get_covered_laps.h"

namespace content {
namespace {

// Which course each ride is raced on (the "Level_" scenes on their own, the circuit over
// the Five's water), and how its field lines up.
struct Ride {
  std::string_view scene;
  std::string_view track;  // a ride course or a catalogue track
  // Does not count the player, so 5 here means six craft on the grid.
  int riders;              // path-following riders (computer craft on the circuit)
  // Counted from 1, while buildPlayer counts from 0, so buildRide takes one off.
  int playerSlot;          // the player's place on the grid, from the front
  // Also picks the screen: the classic one has the lap board and place picture, the other the
  // figures, the wrong-way sign and the turn signs.
  bool classic;            // ranked by the classic kit rather than the second tracker
};
// The first row doubles as the fallback for a scene name that matches none.
constexpr Ride kRides[] = {
    {game::scene::kLevel1, game::scene::kLevel1, 5, 3, false},
    {game::scene::kLevel2, game::scene::kLevel2, 5, 4, false},
    {game::scene::kLevel3, game::scene::kLevel3, 5, 2, false},
    {game::scene::kLevel4, game::scene::kLevel4, 5, 5, false},
    {game::scene::kClassicCircuit, game::track::kFive, 4, 4, true},
};

// Gives the flow the object that holds the waiting bikes, then sets up the grid figures if the
// screen has them.
void wireStart(engine::Scene& scene, const Field& field, game::SecondRaceFlow& flow,
               const SecondRideUi& ui) {
  auto& release = scene.createObject("StartMoving").addComponent<game::start_moving>();
  for (engine::GameObject* bike : field.bikes) release.opponents_bikes.emplace_back(bike);
  flow.riders = &release;
  // The classic screen leaves gridPlace null, so its rides get no "GridPositions" object.
  if (!ui.gridPlace) return;
  auto& places = scene.createObject("GridPositions").addComponent<game::set_positions_at_start>();
  // The grid list includes the player and is in grid order, unlike `bikes` above, which holds the
  // path-following riders.
  for (engine::GameObject* rider : field.grid) places.all_bikes.emplace_back(rider);
  places.player_pos = ui.gridPlace;
  places.current_race_num = ui.raceNumber;
}

// For rides with the level screen only: the classic one leaves the wrong-way sign, the turn signs
// and the lap text null.
void wireTracker(const Course& c, const Player& p, const Field& field, const SecondRideUi& ui,
                 game::SecondRaceFlow& flow) {
  auto& tracker = p.root->addComponent<game::distance_between_player_position_and_waypoints>();
  tracker.waypoint_parent = c.waypoints;
  tracker.wrong_way = ui.wrongWay;
  tracker.race_over_obj = c.finish;
  // `turns` alternates left and right for 45, 90 and 180 degrees, so even indices are left turns.
  // A change of order in the screen's sign table must be matched here.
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
  // The same finish object the tracker has as race_over_obj, so both work from one line.
  laps.finishLine = c.finish;
  laps.tracker = &tracker;
  for (game::get_covered_laps* l : field.laps) laps.riders.emplace_back(l);
}

// Each craft's engine loop (its "EngineSound", idling as built) follows its speed; the
// riders' quieter, under the player's own.
void wireEngineNotes(const Player& p, const Field& field) {
  // Gives null when the craft has no "EngineSound" child or the child has no audio source, and the
  // note's `sound` is then null.
  const auto soundOf = [](engine::GameObject& craft) -> engine::AudioSource* {
    engine::Transform* t = craft.transform().find("EngineSound");
    return t ? t->gameObject().getComponent<engine::AudioSource>() : nullptr;
  };
  // The player's sound hangs under the root's "bike" child, while a rider's hangs straight under
  // its own object. Without that child the player gets no engine note.
  if (engine::Transform* bike = p.root->transform().find("bike")) {
    auto& note = p.root->addComponent<game::RideEngineNote>();
    note.sound = soundOf(bike->gameObject());
    note.player = p.pm;
  }
  for (engine::GameObject* bike : field.bikes) {
    auto& note = bike->addComponent<game::RideEngineNote>();
    note.sound = soundOf(*bike);
    note.rider = bike->getComponent<game::Show_turning_heavy>();
    // These four replace the component's defaults for the riders, while the player's note keeps
    // them. A rider's loop runs from pitch 0.2 at volume 0.03 up to 0.9 at 0.3.
    note.idlePitch = 0.2f;
    note.topPitch = 0.9f;
    note.idleVolume = 0.03f;
    note.topVolume = 0.3f;
  }
}

// The order follows what each step takes: the field is laid out round the player's root, the
// screen binds its pedals to the player's controller, and the wiring needs the screen's objects.
// Both player pointers are dereferenced here, so buildPlayer must fill them.
void buildRide(engine::Scene& scene, const Ride& ride, const TrackLayout& layout) {
  buildGround(scene, layout);
  const Course course = buildCourse(scene, layout);
  // The flow comes first, so it starts first and its instance is there for the rest.
  auto& flow = scene.createObject("RideFlow").addComponent<game::SecondRaceFlow>();
  flow.menuScene = game::scene::kMainMenu;
  // Slot 3 in the table becomes index 2 here; buildField takes the number as it stands.
  const Player player = buildPlayer(scene, course, ride.playerSlot - 1);
  flow.rider = player.pm;
  const Field field = buildField(scene, course, ride.riders, ride.playerSlot, *player.root);
  const SecondRideUi ui = buildSecondRideUi(scene, flow, *player.pm,
                                            ride.classic ? RideHud::kClassic : RideHud::kLevel);
  wireStart(scene, field, flow, ui);
  wireEngineNotes(player, field);
  if (ride.classic) {
    wireClassicKit(scene, course, player, field, ui.lapBoard);
    auto& frame = player.root->addComponent<game::PlacePictureFrame>();
    // The display is added to the player's root inside wireClassicKit, so this lookup has to come
    // after that call or it would find nothing.
    frame.picture = player.root->getComponent<game::player_pos_gui>();
    frame.area = ui.placeArea;
  } else {
    wireTracker(course, player, field, ui, flow);
  }
  buildCamera(scene, *player.root);
}

}  // namespace

// An unknown name gives the first ride and reports nothing.
engine::SceneRegistry::Builder secondRideBuilder(std::string_view sceneName) {
  const Ride* found = &kRides[0];
  for (const Ride& r : kRides)
    if (r.scene == sceneName) found = &r;
  // The row is copied into the function and sceneName is not kept, so the caller's text may go
  // once this returns.
  return [ride = *found](engine::Scene& scene) {
    try {
      // Loaded when the scene is built, not when the builder is made. If this throws, nothing of
      // the ride exists yet; a later throw leaves the objects made so far in the scene. Other
      // kinds of exception pass through to the caller.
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
