// How the race shows times: the running clock "03:07" and the record "03m:07s", each
// with the whole minutes and whole seconds of a time in seconds (minutes wrap at an hour).
#pragma once

#include <string>

namespace game {

// "{0:D2}:{1:D2}": the race timer and the standings' time column.
std::string formatClock(float seconds);
// "{0:D2}m:{1:D2}s": the player's record.
std::string formatRecord(float seconds);

}  // namespace game
