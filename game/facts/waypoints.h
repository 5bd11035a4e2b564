// The waypoints round a lap: their names say how the course bends there (the computer
// riders set their speed by them), and a rider reaches one by coming within the reach.
#pragma once

namespace game::waypoint {

inline constexpr const char* kStart = "WaypointStart";  // first of the lap
inline constexpr const char* kEnd = "WaypointEnd";      // last of the lap
inline constexpr const char* kStraight = "Waypoint";
inline constexpr const char* kLeftTurn = "left_turn";
inline constexpr const char* kRightTurn = "right_turn";

// Metres: a waypoint counts as reached this close, for the player and the computer riders.
inline constexpr float kReach = 15.f;

}  // namespace game::waypoint
