/*
 * Builds a level pose at a waypoint facing the next one, and times how long a position stays near
 * one spot while movement is being tried.
 */
#include "game/tracking/course_recovery.h"

#include "engine/core/transform.h"

namespace game {

CoursePose poseAtWaypoint(const engine::Transform& waypoints, int index) {
  const int count = waypoints.childCount();
  if (count == 0) return {};
  // Wraps negatives too: with 10 waypoints, -1 becomes 9 and 10 becomes 0.
  const auto wrap = [count](int i) { return ((i % count) + count) % count; };
  const engine::Vec3 here = waypoints.child(wrap(index)).position();
  const engine::Vec3 next = waypoints.child(wrap(index + 1)).position();
  engine::Vec3 ahead(next.x - here.x, 0.f, next.z - here.z);
  // Two waypoints on one spot (never in a built track): keep the waypoint's own heading.
  if (glm::dot(ahead, ahead) < 1e-6f) ahead = waypoints.child(wrap(index)).forward();
  // The fallback heading may tilt, so it is flattened too.
  ahead.y = 0.f;
  return {here, engine::lookRotation(glm::normalize(ahead))};
}

bool StallWatch::stalled(const engine::Vec3& at, bool trying, float dt, float reach, float limit) {
  if (!anchored_ || glm::distance(at, anchor_) > reach) {
    restart(at);
    return false;
  }
  // Not trying pauses the count; only a restart clears it.
  if (trying) seconds_ += dt;
  return seconds_ >= limit;
}

void StallWatch::restart(const engine::Vec3& at) {
  anchor_ = at;
  seconds_ = 0.f;
  anchored_ = true;
}

}  // namespace game
