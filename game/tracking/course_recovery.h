// What the player's craft and the computer riders share when they are put back on the
// course: the pose at the last waypoint passed, facing the next, and the clocks that say
// how long a rider has been off the water, stuck or fallen.
#pragma once

#include "engine/core/math.h"

namespace engine {
class Transform;
}

namespace game {

struct CoursePose {
  engine::Vec3 position{0.f};
  engine::Quat rotation{1.f, 0.f, 0.f, 0.f};
};

// At waypoint `index` of the lap (wrapping round), level, facing the waypoint after it.
CoursePose poseAtWaypoint(const engine::Transform& waypoints, int index);

// Seconds a condition has held without a break; it starts again from 0 once it lapses.
struct TroubleClock {
  float seconds = 0.f;
  // True once the condition has held for `limit` seconds.
  bool hold(bool troubled, float dt, float limit) {
    seconds = troubled ? seconds + dt : 0.f;
    return seconds >= limit;
  }
};

// "Not getting anywhere": the seconds a rider trying to move has stayed within `reach`
// metres of where it was when it last got that far.
class StallWatch {
 public:
  // True once the rider has tried for `limit` seconds without leaving the reach. Time
  // spent not trying (no throttle, the rider off) neither counts nor clears the watch.
  bool stalled(const engine::Vec3& at, bool trying, float dt, float reach, float limit);
  void restart(const engine::Vec3& at);

 private:
  engine::Vec3 anchor_{0.f};
  float seconds_ = 0.f;
  bool anchored_ = false;
};

}  // namespace game
