// Automation commands that need only the engine core, input and the store: scenes, time,
// objects, input, saved values, the debug log.
#pragma once

namespace engine {

class AutomationServer;

void addCoreCommands(AutomationServer& server);

}  // namespace engine
