// Automation commands on the screen's UI: read a text, press, release or click a button,
// focus a button or entry field and type into it, each object found by name or path.
#pragma once

namespace engine {

class AutomationServer;

void addUiCommands(AutomationServer& server);

}  // namespace engine
