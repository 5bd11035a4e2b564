// A tester's automation session (docs/automation.md): the saved game opened, the scene
// --scene names loaded, then JSON commands read from standard input until it ends. The
// headless runner and the window share it; the window adds its own commands.
#pragma once

#include <functional>

#include "app/options.h"

namespace engine {
class AutomationServer;
}

namespace app {

class GameRuntime;

int runAutomationSession(const Options& options, GameRuntime& runtime,
                         const std::function<void(engine::AutomationServer&)>& addCommands = {});

}  // namespace app
