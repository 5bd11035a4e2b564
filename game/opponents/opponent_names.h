// The clips of the computer riders' rider animation. The tags they look for and the
// waypoint names that set their speed are in game/facts.
#pragma once

#include <string_view>

namespace game::opponent {

// Clips on the rider's animation player.
inline constexpr std::string_view kSlowRun = "slow_run";  // riding
inline constexpr std::string_view kDeath = "death";       // the crash

}  // namespace game::opponent
