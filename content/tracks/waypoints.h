// The waypoints riders follow: evenly spaced round the lap, the last on the finish line,
// each named by how the course bends there; none within the trackers' reach of the grid.
#pragma once

#include <string>
#include <vector>

#include "content/tracks/centre_line.h"
#include "content/tracks/track_data.h"

namespace content {

struct Waypoint {
  std::string name;  // "WaypointStart", "WaypointEnd", "left_turn", "right_turn", "Waypoint"
  engine::Vec3 position{0.f};
  float yaw = 0.f;        // heading along the course, degrees clockwise seen from above
  float width = 0.f;      // course width there
  float distance = 0.f;   // metres past the start line
  float curvature = 0.f;  // 1/m, positive turning right
};

// Name of a waypoint in the middle of the lap with this signed curvature.
std::string turnName(float curvature, float turnRadius);
std::vector<Waypoint> buildWaypoints(const CentreLine& line, const WaypointData& waypoints,
                                     const GridData& grid, float waterLevel);
// Whether a start slot of `grid` lies within the trackers' reach (and a margin) of `at`.
bool nearTheGrid(const CentreLine& line, const GridData& grid, const engine::Vec2& at);

}  // namespace content
