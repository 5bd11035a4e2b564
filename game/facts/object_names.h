// Names of the objects the game's components look up (or are looked up by) in a race scene.
#pragma once

namespace game::object_name {

// A computer rider's name tag, found under the first child of the rider's root object.
inline constexpr const char* kNameTag = "displayInfo";
// The slab the crafts ride on, tagged tag::kWater like the water's surface.
inline constexpr const char* kWaterCollider = "WaterCollider";
// The race flow's object, with its GameController.
inline constexpr const char* kController = "GameController";

// The race screen's drive buttons and the start list's start button: the autopilot
// presses them by name as a finger would, and the desktop keys work them.
inline constexpr const char* kStartButton = "startBtn";  // on the start list and standings
inline constexpr const char* kAccelerateButton = "accelBtn";
inline constexpr const char* kBrakeButton = "brakeBtn";
inline constexpr const char* kHandBrakeButton = "handBrakeBtn";
inline constexpr const char* kLeftButton = "leftSteer";
inline constexpr const char* kRightButton = "rightSteer";
inline constexpr const char* kBoostButton = "boostBtn";
inline constexpr const char* kNitroButton = "nitroBtn";

// The classic rides' own waypoints round the lap, from the finish line: the second
// tracker's, the path-following riders' and the second rider's autopilot's course.
inline constexpr const char* kRideWaypoints = "RideWaypoints";

}  // namespace game::object_name
