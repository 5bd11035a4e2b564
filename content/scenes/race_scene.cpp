#include "content/scenes/race_scene.h"

#include <map>
#include <mutex>
#include <string>

#include "content/files/data_file_error.h"
#include "content/prefabs/complete_panel.h"
#include "content/prefabs/craft_tuning.h"
#include "content/prefabs/race_tuning.h"
#include "content/prefabs/standings_panel.h"
#include "content/scenes/race_costume.h"
#include "content/scenes/race_field.h"
#include "content/scenes/race_mini_map.h"
#include "content/scenes/race_player.h"
#include "content/scenes/race_riders.h"
#include "content/scenes/race_track.h"
#include "content/scenes/race_ui.h"
#include "content/scenes/store_pages.h"
#include "content/tracks/data_dir.h"
#include "content/tracks/track_cache.h"
#include "content/tracks/track_error.h"
#include "content/tracks/track_layout.h"
#include "engine/core/disk_cache.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/nav/nav_world.h"
#include "engine/physics/hull_cache.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "game/craft/bike_control.h"
#include "game/facts/object_names.h"
#include "game/race/game_controller.h"
#include "game/tracking/bike_auto_move.h"
#include "game/tracking/craft_recovery.h"
#include "game/tracking/pos_calculator.h"

namespace content {
namespace {

void wireRaceFlow(game::GameController& race, const RaceUi& ui, const RaceRiders& riders,
                  const RaceField& field) {
  race.nitroBar = ui.nitroBar;
  race.control = ui.control;
  race.pausePanel = ui.pausePanel;
  race.compPanel = ui.compPanel;
  race.failPanel = ui.failPanel;
  race.countAtResume = ui.countAtResume;
  race.timerText = ui.timerText;
  race.recordText = ui.recordText;
  race.EliminatedNameText = ui.eliminatedName;
  race.statPanel = ui.statPanel;
  race.playerObject = riders.player;
  race.playerCamera = riders.playerCamera;
  race.playerCopyObj = field.playerCopy;
  race.copyCam = field.copyCamera;
  race.miniMapCam = riders.miniMapCamera;
  race.opponentSplashes.assign(field.splashes.begin(), field.splashes.end());
  for (int i = 0; i < 4; ++i) race.Count[i] = ui.count[i];
  race.bestTime = ui.bestTime;
  race.playerName1 = ui.playerName1;
  race.playerName2 = ui.playerName2;
  race.storePageUrl = storePages().game;
}

engine::GameObject& wirePositions(engine::Scene& scene, const RaceUi& ui, const RaceRiders& riders,
                                  const RaceField& field) {
  engine::GameObject& holder = scene.createObject("PosCalculator");
  auto& positions = holder.addComponent<game::PosCalculator>();
  // Every rider of the table is a candidate; the stored "Opponents" says how many race.
  for (engine::GameObject* rider : field.opponents) positions.rider_obj.push_back(rider);
  positions.player = riders.player;
  positions.posShow = ui.posShow;
  positions.compPos = ui.compPos;
  positions.failPos = ui.failPos;
  return holder;
}

// The standings fill the start list's panel; the race's cash and the complete panel's
// layout are the results filler's, which the race flow calls at the end of the race.
void wireResults(engine::Scene& scene, RaceUi& ui, engine::GameObject& positions) {
  const StandingsPanel standings = buildStandingsPanel(scene, *ui.statPanel, &positions);
  ui.startBtn = standings.startBtn;
  addCompFailSet(scene.createObject("CompFailSet"), *ui.compPanel);
}

void wireLapTracker(const RaceRiders& riders, const RaceTrack& track, const RaceUi& ui,
                    float waterLevel) {
  auto& tracker = riders.player->addComponent<game::BikeAutoMove>();
  tracker.waypoint_parent = track.waypoints;
  tracker.compDlg = ui.compPanel;
  tracker.wrongWayObj = ui.wrongWay;
  tracker.finishLine = track.finishLine;
  tracker.curr_lapsText = ui.lapsText;
  // The recovery puts the craft back where the tracker last saw it; the pause panel's
  // reset button puts it back, then resumes.
  auto& recovery = riders.player->addComponent<game::CraftRecovery>();
  recovery.tracker = &tracker;
  recovery.waterLevel = waterLevel;
  recovery.resetKeys = boundKeys(riders.player->scene(), kRecoverAction);
  if (engine::Transform* reset = ui.pausePanel->transform().find(kResetCraftButton))
    if (auto* button = reset->gameObject().getComponent<engine::UiButton>())
      button->onClick.add(recovery, "resetCraft");
}

}  // namespace

std::shared_ptr<const TrackLayout> trackLayout(std::string_view nameOrScene) {
  static std::mutex mutex;
  static std::map<std::string, std::shared_ptr<const TrackLayout>, std::less<>> built;
  const std::lock_guard lock(mutex);
  auto it = built.find(nameOrScene);
  if (it != built.end()) return it->second;
  // The first race of a process reads the ground, water and wall from the disk cache.
  const std::filesystem::path cache = engine::diskCacheFolder();
  auto made = std::make_shared<TrackLayout>(
      buildCachedTrack(nameOrScene, cache.empty() ? cache : cache / "tracks"));
  made->keeper = made;
  // The scenes never read the water's triangle sheet (the water collides as a box over
  // the track, and is drawn by its own grid); it was needed only to fill the disk cache.
  made->water = {};
  std::shared_ptr<const TrackLayout> layout = std::move(made);
  built.emplace(std::string(nameOrScene), layout);
  return layout;
}

void buildRaceScene(engine::Scene& scene, const TrackLayout& layout) {
  buildEnvironment(scene, layout);
  const RaceTrack track = buildTrackObjects(scene, layout);
  // The race flow comes first, so it starts first and its instance is there for the rest.
  auto& race =
      scene.createObject(game::object_name::kController).addComponent<game::GameController>();
  const RaceRiders riders = buildRiders(scene, layout);
  const RaceField field = buildRaceField(scene, layout, *track.waypoints);
  RaceUi ui = buildRaceUi(scene, race);
  wireRaceFlow(race, ui, riders, field);
  wireResults(scene, ui, wirePositions(scene, ui, riders, field));
  wireLapTracker(riders, track, ui, layout.waterLevel);
  wirePlayerSide(scene, layout, race, ui, riders);
  wirePlayerCostume(scene, riders, field);
  wireMiniMap(scene, ui, riders, field);
  // The riders' nav mesh is made while the loading screen shows, not in the first frame.
  scene.system<engine::NavWorld>().prepare();
}

engine::SceneRegistry::Builder raceSceneBuilder(std::string_view trackName) {
  return [track = std::string(trackName)](engine::Scene& scene) {
    // Every data file of a race is read before anything is built, so a missing or broken
    // one leaves the scene empty, not half made; the log's error says which, and the app
    // ends the run on it.
    try {
      // The course's wall slabs and boulders are hundreds of hulls: kept on disk too.
      const std::filesystem::path cache = engine::diskCacheFolder();
      engine::keepHullsIn(cache.empty() ? cache : cache / "hulls" / (track + ".hulls"));
      const auto layout = trackLayout(track);
      loadCraftTuning();
      raceTuning();
      buildRaceScene(scene, *layout);
    } catch (const TrackError& e) {
      scene.engine().log().error(std::string("track \"") + track + "\": " + e.what());
    } catch (const DataFileError& e) {
      // The craft's and the race's tuning: the message names the file.
      scene.engine().log().error(e.what());
    }
  };
}

}  // namespace content
