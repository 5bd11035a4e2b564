#include "game/opponents/rider_recovery.h"

#include "engine/anim/animation.h"
#include "engine/core/clone_map.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/nav/nav_agent.h"
#include "game/opponents/opponent_names.h"
#include "game/opponents/opponents_bike_ai.h"

namespace game {

void RiderRecovery::onStart() {
  start_ = {transform().position(), transform().rotation()};
  stall_.restart(start_.position);
}

void RiderRecovery::fixedStep() {
  const OpponentsBikeAI* ai = rider.get();
  if (!ai) return;
  const float dt = engine::Time::kFixedStep;
  const engine::Vec3 at = transform().position();
  // Riding: launched, not crashed, with a top speed to go for. On the grid, crashed or
  // waiting to revive the rider stands still by rule.
  const engine::Animation* clips = ai->myAnim.get();
  const bool riding =
      !ai->isDeath && ai->maxSpeed > 0.f && clips && clips->isPlaying(opponent::kSlowRun);
  const bool fallen = fallen_.hold(at.y < waterLevel - kFallenDepth, dt, kFallenSeconds);
  const bool stalled = stall_.stalled(at, riding, dt, kStallReach, kStallSeconds);
  if (fallen || stalled) resetRider();
}

// The waypoint before the one it rides for; before the first of the race, the start.
CoursePose RiderRecovery::lastPassed(const OpponentsBikeAI& ai) const {
  if (!ai.waypoint_parent || (ai.cur_wp == 0 && ai.curr_lap == 1)) return start_;
  const int count = ai.level_wps > 0 ? ai.level_wps : ai.waypoint_parent->transform().childCount();
  const int passed = ai.cur_wp == 0 ? count - 1 : ai.cur_wp - 1;
  return poseAtWaypoint(ai.waypoint_parent->transform(), passed);
}

void RiderRecovery::resetRider() {
  const OpponentsBikeAI* ai = rider.get();
  if (!ai) return;
  const CoursePose pose = lastPassed(*ai);
  engine::NavAgent* agent = ai->navigator.get();
  if (!agent || !agent->warp(pose.position)) transform().setPosition(pose.position);
  transform().setRotation(pose.rotation);
  fallen_ = {};
  stall_.restart(transform().position());
  ++resets;
}

const engine::StepTable& RiderRecovery::steps() const {
  static const engine::StepTable table =
      engine::StepTable::of<RiderRecovery>().add("resetRider", &RiderRecovery::resetRider);
  return table;
}

void RiderRecovery::remapReferences(const engine::CloneMap& map) {
  rider = map.map(rider.get());
}

}  // namespace game
