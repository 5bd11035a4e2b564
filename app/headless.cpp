#include "app/headless.h"

#include <iostream>

#include "app/autopilot_run.h"
#include "app/game_runtime.h"
#include "engine/automation/automation.h"
#include "engine/core/scene.h"

namespace app {

namespace {

// Twenty minutes of frames: far more than any race the autopilot rides takes.
constexpr long kAutopilotFrames = 20L * 60L * 60L;

// A tester's session: no scene until asked for, unless --scene names one.
int runAutomation(const Options& options, GameRuntime& runtime) {
  runtime.openSavedGame();
  if (!options.scene.empty()) runtime.engine().loadSceneNow(options.scene);
  engine::AutomationServer server(runtime.engine());
  server.addCommand("host", [&runtime](const nlohmann::json&) {
    nlohmann::json calls = nlohmann::json::array();
    for (const auto& call : runtime.recordingHost()->takeCalls()) {
      nlohmann::json args = nlohmann::json::array();
      for (const auto& a : call.args) std::visit([&args](const auto& v) { args.push_back(v); }, a);
      calls.push_back({{"method", call.method}, {"args", args}, {"ok", call.status.ok}});
    }
    return nlohmann::json{{"calls", calls}};
  });
  return server.run(std::cin, std::cout);
}

}  // namespace

int runHeadless(const Options& options) {
  GameRuntime runtime(options);
  engine::Engine& engine = runtime.engine();
  if (options.automation && options.scene.empty()) return runAutomation(options, runtime);
  const std::string scene = runtime.startScene();
  if (!engine.scenes().find(scene)) {
    std::cerr << "spindrift: unknown scene \"" << scene
              << "\"; known scenes: " << runtime.knownScenes() << "\n";
    return 2;
  }
  if (options.automation) return runAutomation(options, runtime);
  runtime.openSavedGame();
  engine.loadSceneNow(scene);
  if (options.race.autopilot)
    return runAutopilotRace(runtime, options.frames >= 0 ? options.frames : kAutopilotFrames,
                            std::cout, std::cerr);
  constexpr float kFrame = 1.f / 60.f;
  for (long frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
    if (engine.quitRequested()) break;
    engine.frame(kFrame);
  }
  return 0;
}

}  // namespace app
