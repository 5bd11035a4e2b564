#include "content/scenes.h"

#include <string>
#include <string_view>

#include "content/files/game_texts.h"
#include "content/scenes/craft_garage_scene.h"
#include "content/scenes/menu_scene.h"
#include "content/scenes/race_scene.h"
#include "content/scenes/rider_garage_preview.h"
#include "content/scenes/second_rides.h"
#include "content/scenes/selection_scene.h"
#include "content/tracks/track_cache.h"
#include "engine/core/disk_cache.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_registry.h"
#include "game/facts/scenes.h"
#include "game/facts/tracks.h"

namespace content {
namespace {

// Every scene's game components read their texts from the engine's services: the scene
// hands the process's table over before it builds (a table a test gave first stays).
engine::SceneRegistry::Builder withTexts(engine::SceneRegistry::Builder build) {
  return [build = std::move(build)](engine::Scene& scene) {
    provideGameTexts(scene.engine());
    build(scene);
  };
}

}  // namespace

void registerScenes(engine::SceneRegistry& registry) {
  // What is slow to make and the same every run (a track's ground, its nav mesh) is kept
  // in the user's cache folder.
  engine::setDiskCacheFolder(userCacheFolder());
  // The scenes the game loads by name, in build order: the splash (the start scene), the
  // menu, the two garage scenes, every track's race scene, built from its data, then the
  // loading scene.
  registry.add(game::scene::kSplash, withTexts(buildSplashScene));
  registry.add(game::scene::kMainMenu, withTexts(buildMainMenuScene));
  registry.add(game::scene::kStore, withTexts(buildCraftGarageScene));
  registry.add(game::scene::kSelection, withTexts(buildSelectionScene));
  for (const game::Track& track : game::track::kAll)
    registry.add(std::string(track.scene), withTexts(raceSceneBuilder(track.name)));
  registry.add(game::scene::kLoading, withTexts(buildLoadingScene));
  // The rider garage panel on a scene of its own, to look at and test outside the menu.
  registry.add(kRiderGaragePreviewName, withTexts(buildRiderGaragePreview));
  // The classic rides, listed from the main menu's "Classic rides".
  for (std::string_view ride : game::scene::kClassicRides)
    registry.add(std::string(ride), withTexts(secondRideBuilder(ride)));
}

}  // namespace content
