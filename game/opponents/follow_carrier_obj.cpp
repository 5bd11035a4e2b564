/*
 * Runs in two phases split by start_move: first only the carrier's x is watched, then the pose is
 * eased. The frame that sets the flag already trails, and nothing here clears it, so the carrier
 * is halted once.
 */
#include "game/opponents/follow_carrier_obj.h"

#include "engine/core/clone_map.h"
#include "engine/core/game_object.h"
#include "engine/core/smoothing.h"
#include "engine/core/time.h"
#include "engine/nav/path_follower.h"
#include "game/facts/path_riders.h"
#include "game/opponents/show_turning_heavy.h"

namespace game {
namespace {

constexpr float kTurnRate = 2.f;  // of the angle gap, per second
constexpr float kMoveRate = 3.f;  // of the ground gap, per second

}  // namespace

void follow_carrier_obj::frameStep() {
  // Checked every frame, as the reference is weak; without a carrier the rider keeps its pose.
  if (!carrier_to_follow) return;
  if (!start_move) waitForCarrier();
  if (start_move) trail(time().deltaTime());
}

void follow_carrier_obj::waitForCarrier() {
  // An equal x still waits; only a carrier strictly ahead in x starts the rider.
  if (carrier_to_follow->transform().position().x <= transform().position().x) return;
  if (auto* path = carrier_to_follow->getComponent<engine::PathFollower>()) path->setSpeed(0.f);
  start_move = true;
  if (engine::Transform* bike = transform().find(path_rider::kBike))
    if (auto* rider = bike->gameObject().getComponent<Show_turning_heavy>())
      rider->setEnabled(true);
}

// Height is the carrier's at once; the ground position and every angle ease in.
void follow_carrier_obj::trail(float dt) {
  const engine::Transform& to = carrier_to_follow->transform();
  const engine::Vec3 from = transform().eulerAngles();
  const engine::Vec3 target = to.eulerAngles();
  // The step is a share of the remaining gap, so it shrinks as the rider closes in: at dt 0.02 a
  // 90 degree gap closes by 3.6 and a ground gap of 10 by 0.6.
  const float t = dt * kTurnRate;
  transform().setEulerAngles({engine::lerpAngle(from.x, target.x, t),
                              engine::lerpAngle(from.y, target.y, t),
                              engine::lerpAngle(from.z, target.z, t)});
  const engine::Vec3 here = transform().position();
  const engine::Vec3 there = to.position();
  transform().setPosition({engine::lerp(here.x, there.x, dt * kMoveRate), there.y,
                           engine::lerp(here.z, there.z, dt * kMoveRate)});
}

void follow_carrier_obj::remapReferences(const engine::CloneMap& map) {
  carrier_to_follow = map.map(carrier_to_follow.get());
}

}  // namespace game
