#include "app/headless.h"

#include <iostream>

#include "app/game_runtime.h"
#include "engine/core/scene.h"

namespace app {

int runHeadless(const Options& options) {
  GameRuntime runtime(options);
  engine::Engine& engine = runtime.engine();
  const std::string scene = runtime.startScene();
  if (!engine.scenes().find(scene)) {
    std::cerr << "spindrift: unknown scene \"" << scene
              << "\"; known scenes: " << runtime.knownScenes() << "\n";
    return 2;
  }
  runtime.openSavedGame();
  engine.loadSceneNow(scene);
  constexpr float kFrame = 1.f / 60.f;
  for (long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
    if (engine.quitRequested()) break;
    engine.frame(kFrame);
  }
  return 0;
}

}  // namespace app
