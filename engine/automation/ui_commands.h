// Automation commands on the screen's UI: read a text, press, release or click a button,
// each found by its object's name.
#pragma once

namespace engine {

class AutomationServer;

void addUiCommands(AutomationServer& server);

}  // namespace engine
