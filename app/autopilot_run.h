// A headless race ridden by the autopilot: frames until the race flow reports the race
// over (or the frame budget runs out), then one line with the player's stored record.
#pragma once

#include <iosfwd>

namespace app {

class GameRuntime;

// Exit status: 0 when the race ended, 1 when it did not within `maxFrames` or an error
// stopped it.
int runAutopilotRace(GameRuntime& runtime, long maxFrames, std::ostream& out, std::ostream& err);

}  // namespace app
