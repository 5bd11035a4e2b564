/*
 * Chooses between an automation session, an autopilot race and a plain frame loop, and passes the
 * outcome back as the process's exit status.
 */
#include "app/headless.h"

#include <iostream>

#include "app/automation_session.h"
#include "app/autopilot_run.h"
#include "app/game_runtime.h"
#include "app/launch_trace.h"
#include "engine/core/scene.h"

namespace app {

namespace {

// Twenty minutes of frames: far more than any race the autopilot rides takes.
constexpr long kAutopilotFrames = 20L * 60L * 60L;

}  // namespace

int runHeadless(const Options& options) {
  GameRuntime runtime(options);
  engine::Engine& engine = runtime.engine();
  if (options.automation && options.scene.empty()) return runAutomationSession(options, runtime);
  const std::string scene = runtime.startScene();
  // Checked before the saved game is opened, so a mistyped scene name exits with 2 and leaves the
  // save untouched.
  if (!engine.scenes().find(scene)) {
    std::cerr << "spindrift: unknown scene \"" << scene
              << "\"; known scenes: " << runtime.knownScenes() << "\n";
    return 2;
  }
  if (options.automation) return runAutomationSession(options, runtime);
  // Opening provides the store to the engine's services and stores the race set-up, so it has to
  // come before the scene loads.
  runtime.openSavedGame();
  engine.loadSceneNow(scene);
  if (runtime.failed()) return 1;
  traceLaunch("scene built");
  if (options.autopilot)
    return runAutopilotRace(runtime, options.frames >= 0 ? options.frames : kAutopilotFrames,
                            std::cout, std::cerr);
  constexpr float kFrame = 1.f / 60.f;
  // A negative count runs until a quit or an error; 0 builds the scene and steps no frame.
  for (long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
    if (engine.quitRequested() || runtime.failed()) break;
    engine.frame(kFrame);
    if (frame == 0) traceLaunch("first frame");
  }
  return runtime.exitStatus();
}

}  // namespace app
