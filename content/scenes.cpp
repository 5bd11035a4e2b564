#include "content/scenes.h"

#include "engine/core/scene_registry.h"

namespace content {

void registerScenes(engine::SceneRegistry& registry) {
  // The scenes the game loads by name. Until their builders exist they load empty.
  for (const char* name : {"Splash", "MainMenu", "store", "Selection", "GamePlay", "GamePlay 1",
                           "GamePlay 2", "GamePlay 3", "GamePlay 4", "Loading"}) {
    registry.add(name, {});
  }
}

}  // namespace content
