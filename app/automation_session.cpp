/*
 * Runs a tester's commands against a runtime the caller owns. The saved game opens before the
 * scene loads, and the server starts last, so commands find both in place. The runtime must have
 * been built with automation on: only then is recordingHost(), which "host" dereferences, not
 * null.
 */
#include "app/automation_session.h"

#include <iostream>

#include "app/game_runtime.h"
#include "engine/automation/automation.h"
#include "engine/host/recording_host.h"

namespace app {

int runAutomationSession(const Options& options, GameRuntime& runtime,
                         const std::function<void(engine::AutomationServer&)>& addCommands) {
  runtime.openSavedGame();
  if (!options.scene.empty()) runtime.engine().loadSceneNow(options.scene);
  engine::AutomationServer server(runtime.engine());
  server.addCommand("host", [&runtime](const nlohmann::json&) {
    nlohmann::json calls = nlohmann::json::array();
    for (const auto& call : runtime.recordingHost()->takeCalls()) {
      nlohmann::json args = nlohmann::json::array();
      // Visiting the variant pushes the alternative it holds, so the JSON value follows the
      // argument's own type.
      for (const auto& a : call.args) std::visit([&args](const auto& v) { args.push_back(v); }, a);
      calls.push_back({{"method", call.method}, {"args", args}, {"ok", call.status.ok}});
    }
    return nlohmann::json{{"calls", calls}};
  });
  if (addCommands) addCommands(server);
  return server.run(std::cin, std::cout);
}

}  // namespace app
