#include "content/scenes.h"

#include <string>
#include <string_view>

#include "content/scenes/menu_scene.h"
#include "content/scenes/race_scene.h"
#include "engine/core/scene_registry.h"
#include "game/facts/scenes.h"
#include "game/facts/tracks.h"

namespace content {

void registerScenes(engine::SceneRegistry& registry) {
  // The scenes the game loads by name, in build order: the splash (the start scene), the
  // menu, the two garage scenes (not built yet, so they load empty), every track's race
  // scene, built from its data, then the loading scene.
  registry.add(game::scene::kSplash, buildSplashScene);
  registry.add(game::scene::kMainMenu, buildMainMenuScene);
  for (const char* name : {game::scene::kStore, game::scene::kSelection}) registry.add(name, {});
  for (const game::Track& track : game::track::kAll)
    registry.add(std::string(track.scene), raceSceneBuilder(track.name));
  registry.add(game::scene::kLoading, buildLoadingScene);
}

}  // namespace content
