// The rules every track must keep, in code so the data cannot bend them: course widths,
// more than 50 waypoints, turns the water can follow, legs that stay apart, ramps on the
// water and off the grid, and a clear racing line.
#pragma once

#include <string>

#include "content/tracks/placements.h"
#include "content/tracks/track_data.h"
#include "game/facts/waypoints.h"

namespace content {

inline constexpr float kMinCourseWidth = 22.f;
// Twelve riders abreast at the start.
inline constexpr float kMinStartWidth = 30.f;
// A rider passing a centre-line waypoint must come within the trackers' reach
// (game::waypoint::kReach, 15 m).
inline constexpr float kMaxCourseWidth = 32.f;
// A start slot keeps this much further than the reach from every waypoint: on the grid a
// rider has reached none, so no lap is counted and no place is shown before the start.
inline constexpr float kGridClearOfWaypoints = 1.f;
inline constexpr int kMinWaypoints = 51;  // the lap arming and finish windows need > 50
inline constexpr float kMinWaypointSpacing = 5.f;
inline constexpr float kMaxWaypointSpacing = 25.f;
// Obstacles inside the course keep this far from the centre line (opponents' lanes).
inline constexpr float kRacingLineClearance = 5.f;
// Land between two legs of the course that pass each other.
inline constexpr float kMinLandBetweenLegs = 4.f;
// Half the width of a craft on a start slot.
inline constexpr float kSlotHalfWidth = 1.2f;
// Metres past the start line that stay clear of ramps and obstacles.
inline constexpr float kClearPastStart = 15.f;

// Seeds of the row draws, shared by the checks and the builder so both see the same rows.
inline constexpr std::uint64_t kBuoySeed = 11;
inline constexpr std::uint64_t kRockSeed = 23;
inline constexpr std::uint64_t kScenerySeed = 37;

// What a placement type is: its footprint and whether it floats.
struct PlacementKind {
  const char* type;
  float radius;  // metres at scale 1
  bool floats;   // sits on the water surface rather than the ground
};

const PlacementKind* placementKind(const std::string& type);
bool isKnownPlacementType(const std::string& type);
bool isKnownBankStyle(const std::string& style);

// Number of waypoints a track gets from its waypoint settings and lap length.
int waypointCount(const WaypointData& waypoints, float lapLength);

// Throws TrackError ("<source>: <problem>") on the first rule the track breaks.
void checkTrack(const TrackData& track);

}  // namespace content
