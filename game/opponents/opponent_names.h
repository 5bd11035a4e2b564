// The names the computer riders read in their scene: tags of the bodies they touch, the
// clips of their rider animation and the waypoint names that set their speed.
#pragma once

#include <string_view>

namespace game::opponent {

inline constexpr std::string_view kPlayerTag = "Player";
inline constexpr std::string_view kOpponentBikeTag = "OpponentBike";
inline constexpr std::string_view kPlayerCopyTag = "playerCopy";
inline constexpr std::string_view kRampTag = "ramp";

// Clips on the rider's animation player.
inline constexpr std::string_view kSlowRun = "slow_run";  // riding
inline constexpr std::string_view kDeath = "death";       // the crash

// Waypoint names: straights run at the top speed, turns at half of it; any other name
// leaves speed and brake light as they are.
inline constexpr std::string_view kWaypoint = "Waypoint";
inline constexpr std::string_view kWaypointStart = "WaypointStart";
inline constexpr std::string_view kWaypointEnd = "WaypointEnd";
inline constexpr std::string_view kLeftTurn = "left_turn";
inline constexpr std::string_view kRightTurn = "right_turn";

}  // namespace game::opponent
