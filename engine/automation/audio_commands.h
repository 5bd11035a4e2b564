// Automation commands on what sounds: the sources playing now, with their clips and
// volumes, for checking that a scene plays what it should at the loudness it should.
#pragma once

namespace engine {

class AutomationServer;

void addAudioCommands(AutomationServer& server);

}  // namespace engine
