#include "content/tracks/waypoints.h"

#include <algorithm>
#include <cmath>

#include "content/tracks/placements.h"
#include "content/tracks/track_rules.h"
#include "game/facts/waypoints.h"

namespace content {

std::string turnName(float curvature, float turnRadius) {
  if (std::fabs(curvature) * turnRadius <= 1.f) return game::waypoint::kStraight;
  // Positive curvature turns clockwise seen from above: to the right.
  return curvature > 0.f ? game::waypoint::kRightTurn : game::waypoint::kLeftTurn;
}

bool nearTheGrid(const CentreLine& line, const GridData& grid, const engine::Vec2& at) {
  for (const Pose& slot : gridSlots(line, grid))
    if (glm::distance(engine::Vec2(slot.position.x, slot.position.z), at) <
        game::waypoint::kReach + kGridClearOfWaypoints)
      return true;
  return false;
}

// The riders wait on the grid behind the finish line: the waypoints that would be within
// reach of a slot are left out (the trackers take the highest waypoint in reach, so one
// there would count a lap on the grid). The finish's own stays; the rules keep the grid
// out of its reach.
std::vector<Waypoint> buildWaypoints(const CentreLine& line, const WaypointData& waypoints,
                                     const GridData& grid, float waterLevel) {
  const int count = waypointCount(waypoints, line.length());
  const float spacing = line.length() / float(std::max(count, 1));
  // Curvature over two spacings, so one kink between waypoints does not name a turn.
  const float window = std::max(2.f * spacing, 20.f);
  std::vector<Waypoint> out;
  for (int k = 0; k < count; ++k) {
    // The first is one spacing past the start line; the last lands on it.
    const CourseSample c = line.at(spacing * float(k + 1));
    if (k + 1 < count && nearTheGrid(line, grid, c.position)) continue;
    Waypoint w;
    w.position = {c.position.x, waterLevel, c.position.y};
    w.yaw = headingOf(c.forward);
    w.width = c.width;
    w.distance = c.distance;
    w.curvature = line.curvature(c.distance, window);
    if (k == 0) {
      w.name = game::waypoint::kStart;
    } else if (k == count - 1) {
      w.name = game::waypoint::kEnd;
      w.distance = line.length();
    } else {
      w.name = turnName(w.curvature, waypoints.turnRadius);
    }
    out.push_back(std::move(w));
  }
  return out;
}

}  // namespace content
