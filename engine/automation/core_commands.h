// Automation commands that need only the engine core, input, the store and the master
// volume: scenes, time, objects, input, saved values, the debug log.
#pragma once

namespace engine {

class AutomationServer;

void addCoreCommands(AutomationServer& server);

}  // namespace engine
