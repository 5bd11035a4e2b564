#include "content/scenes.h"

#include <string>
#include <string_view>

#include "content/scenes/demo_scene.h"
#include "content/scenes/race_scene.h"
#include "engine/core/scene_registry.h"
#include "game/facts/scenes.h"
#include "game/facts/tracks.h"

namespace content {

void registerScenes(engine::SceneRegistry& registry) {
  // The scenes the game loads by name, in build order: the menus (no builder yet, so they
  // load empty), every track's race scene, built from its data, then the loading scene.
  for (const char* name :
       {game::scene::kSplash, game::scene::kMainMenu, game::scene::kStore, game::scene::kSelection})
    registry.add(name, {});
  for (const game::Track& track : game::track::kAll)
    registry.add(std::string(track.scene), raceSceneBuilder(track.name));
  registry.add(game::scene::kLoading, {});
  // Shown by the window in place of a scene with nothing in it yet.
  registry.add(std::string(kDemoSceneName), buildDemoScene);
}

}  // namespace content
