#include "content/scenes.h"

#include <string>
#include <string_view>

#include "content/scenes/demo_scene.h"
#include "content/scenes/race_scene.h"
#include "engine/core/scene_registry.h"
#include "game/state/vocabulary.h"

namespace content {

void registerScenes(engine::SceneRegistry& registry) {
  // The scenes the game loads by name, in build order. Those without a builder yet load
  // empty; every race scene is built from its track's data.
  for (const char* name : {"Splash", "MainMenu", "store", "Selection", "GamePlay", "GamePlay 1",
                           "GamePlay 2", "GamePlay 3", "GamePlay 4", "Loading"}) {
    if (const auto track = game::trackForScene(name)) {
      registry.add(name, raceSceneBuilder(*track));
    } else {
      registry.add(name, {});
    }
  }
  // Shown by the window in place of a scene with nothing in it yet.
  registry.add(std::string(kDemoSceneName), buildDemoScene);
}

}  // namespace content
