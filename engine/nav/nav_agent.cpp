/*
 * Forwards path queries and crowd membership to the scene's NavWorld, keeping here only the
 * arithmetic of speed and turning. In each fixed step NavWorld asks for the allowed speed before
 * the crowd moves, then passes the resulting velocity to turnTowards.
 */
#include "engine/nav/nav_agent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/smoothing.h"
#include "engine/nav/heading.h"
#include "engine/nav/nav_world.h"

namespace engine {

NavWorld& NavAgent::world() const {
  return scene().system<NavWorld>();
}

bool NavAgent::setDestination(const Vec3& target) {
  return world().setDestination(*this, target);
}
bool NavAgent::hasPath() const {
  return world().hasPath(*this);
}
bool NavAgent::pathPending() const {
  return world().pathPending(*this);
}
float NavAgent::remainingDistance() const {
  return world().remainingDistance(*this);
}
Vec3 NavAgent::velocity() const {
  return world().velocity(*this);
}
bool NavAgent::warp(const Vec3& position) {
  return world().warp(*this, position);
}

void NavAgent::onEnabled() {
  world().attach(*this);
}
void NavAgent::onDisabled() {
  world().detach(*this);
}

// An infinite remaining, passed while no path is known, gives full speed.
float NavAgent::stepSpeed(float remaining) const {
  if (stopped_ || speed <= 0.f) return 0.f;
  if (!hasDestination_) return speed;
  const float room = remaining - stoppingDistance;
  if (room <= 0.f) return 0.f;
  if (!autoBraking) return speed;
  // v^2 = 2 a d: the speed from which braking at `acceleration` ends right at the stop.
  return std::min(speed, std::sqrt(2.f * std::max(acceleration, 0.f) * room));
}

float NavAgent::brakingReach() const {
  if (stopped_ || speed <= 0.f) return 0.f;
  if (!autoBraking) return stoppingDistance;
  // The braking formula of stepSpeed solved for distance: 10 * 10 / (2 * 8) = 6.25 units at the
  // defaults. Farther out the speed is capped at the top anyway, so a lower bound on the distance
  // will do.
  return stoppingDistance + speed * speed / (2.f * std::max(acceleration, 1e-3f));
}

void NavAgent::turnTowards(const Vec3& motion, float dt) {
  // Below a crawl the direction of motion is noise from the crowd's collision pushes.
  constexpr float kMinTurnSpeed = 0.1f;
  if (motion.x * motion.x + motion.z * motion.z < kMinTurnSpeed * kMinTurnSpeed) return;
  Transform& t = transform();
  const float current = headingOf(t);
  // At 120 degrees per second a 0.02 s step allows 2.4 degrees; a negative angularSpeed counts as
  // zero.
  const float heading =
      moveTowardsAngle(current, headingOf(motion), std::max(angularSpeed, 0.f) * dt);
  setHeading(t, current, heading);
}

}  // namespace engine
