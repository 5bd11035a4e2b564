// What the path-following riders' scenes are made of: the turn markers in the waypoint
// names, the riders' clips, and the tags their contacts and finish trigger look for.
#pragma once

namespace game::path_rider {

// Turn markers: a waypoint named so makes the rider brake, swerve and lean there.
inline constexpr const char* kLightLeft = "l_l";
inline constexpr const char* kLightRight = "l_r";
inline constexpr const char* kSharpLeft = "s_l";
inline constexpr const char* kSharpRight = "s_r";

// The rider's clips: pulling away, riding, climbing back on after a fall.
inline constexpr const char* kStartRun = "start_run";
inline constexpr const char* kSlowRun = "slow_run";
inline constexpr const char* kBackToBike = "back_to_bike";

// The child of a rider's root that is its visible craft.
inline constexpr const char* kBike = "Bike";

// Tags: the finish-line trigger, the track's surfaces (the stones' tag really ends in a
// space), and the object that holds the path-following riders.
inline constexpr const char* kRaceOver = "race_over_obj";
inline constexpr const char* kRoad = "road";
inline constexpr const char* kStones = "stones ";
inline constexpr const char* kGrass = "grass";
inline constexpr const char* kOpponents = "Opponents";

}  // namespace game::path_rider
