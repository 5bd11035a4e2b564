#include "game/tracking/craft_recovery.h"

#include <algorithm>

#include "engine/core/clone_map.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_wheel.h"
#include "engine/physics/rigidbody.h"
#include "game/craft/bike_control.h"
#include "game/craft/craft_race_links.h"
#include "game/facts/tags.h"
#include "game/tracking/bike_auto_move.h"

namespace game {

void CraftRecovery::onStart() {
  start_ = {transform().position(), transform().rotation()};
  stall_.restart(start_.position);
}

// Only once the race has handed the controls over: on the grid and in the countdown the
// craft waits, and that is no trouble.
bool CraftRecovery::raceRunning() const {
  const CraftRaceLinks* race = CraftRaceLinks::race.get();
  return race && !race->waitingForStart();
}

void CraftRecovery::fixedStep() {
  const BikeControl* bike = BikeControl::instance.get();
  if (!bike || !raceRunning()) {
    offWater_ = fallen_ = {};
    lastGround_ = Ground::kWater;
    stall_.restart(transform().position());
    return;
  }
  const float dt = engine::Time::kFixedStep;
  const engine::Vec3 at = transform().position();
  // While the rider is off, the craft lies where the crash left it until the rider is
  // back on; only a fall through the world is no time to wait.
  const bool riding = !bike->crash;
  const bool fallen = fallen_.hold(at.y < waterLevel - kFallenDepth, dt, kFallenSeconds);
  lastGround_ = groundUnder(*bike, lastGround_);
  const bool offWater =
      offWater_.hold(riding && lastGround_ == Ground::kLand, dt, kOffWaterSeconds);
  const bool trying = riding && (bike->accel != 0.f || bike->brake);
  const bool stuck = stall_.stalled(at, trying, dt, kStuckReach, kStuckSeconds);
  if (fallen || offWater || stuck) resetCraft();
}

void CraftRecovery::frameStep() {
  const engine::Input* input = services().get<engine::Input>();
  if (input && raceRunning() &&
      std::any_of(resetKeys.begin(), resetKeys.end(),
                  [&](const std::string& key) { return input->keyDown(key); }))
    resetCraft();
}

// What the wheels stand on; in the air, what they last stood on, so a craft bouncing up
// a beach is off the water all the way. A ramp is part of the course.
CraftRecovery::Ground CraftRecovery::groundUnder(const BikeControl& bike, Ground last) {
  bool grounded = false, ramp = false;
  for (const WheelComponent& w : bike.wheels) {
    engine::WheelHit hit;
    if (!w.collider || !w.collider->getGroundHit(hit) || !hit.collider) continue;
    const engine::GameObject& ground = hit.collider->gameObject();
    if (ground.compareTag(tag::kWater)) return Ground::kWater;
    grounded = true;
    ramp = ramp || ground.compareTag(tag::kRamp);
  }
  if (!grounded) return last;
  return ramp ? Ground::kRamp : Ground::kLand;
}

// The lap tracker's last waypoint reached; before the first, the start.
CoursePose CraftRecovery::lastPassed() const {
  const BikeAutoMove* lap = tracker.get();
  if (!lap || !lap->waypoint_parent || (lap->cur_wp == 0 && lap->curr_laps == 1)) return start_;
  const int passed = lap->cur_wp == 0 ? lap->total_wps : lap->cur_wp;
  CoursePose pose = poseAtWaypoint(lap->waypoint_parent->transform(), passed - 1);
  pose.position.y = start_.position.y;  // the start's height over the same water
  return pose;
}

void CraftRecovery::resetCraft() {
  const CoursePose pose = lastPassed();
  transform().setPosition(pose.position);
  transform().setRotation(pose.rotation);
  if (BikeControl* bike = BikeControl::instance.get()) {
    if (engine::Rigidbody* body = bike->myRigidbody.get()) {
      body->setVelocity(engine::Vec3(0.f));
      body->setAngularVelocity(engine::Vec3(0.f));
      body->wakeUp();
    }
  }
  offWater_ = fallen_ = {};
  lastGround_ = Ground::kWater;
  stall_.restart(pose.position);
  ++resets;
}

const engine::StepTable& CraftRecovery::steps() const {
  static const engine::StepTable table =
      engine::StepTable::of<CraftRecovery>().add("resetCraft", &CraftRecovery::resetCraft);
  return table;
}

void CraftRecovery::remapReferences(const engine::CloneMap& map) {
  tracker = map.map(tracker.get());
}

}  // namespace game
