#include "game/craft/cam_movements.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/services.h"
#include "engine/core/smoothing.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/craft/bike_control.h"
#include "game/race/game_controller.h"

namespace game {

void CamMovements::frameStep() {
  const engine::Input* input = services().get<engine::Input>();
  const BikeControl* bike = BikeControl::instance.get();
  if (!input || !bike) return;
  const float dt = time().deltaTime();
  if (waitingForStart()) {
    holdLevel();
    return;
  }
  const float a = input->acceleration().x;
  tempAcc = a;
  distance = a;
  // The roll keeps the horizon level in a phone that is held askew. Without a real sensor
  // the steering keys or the stick stand in for the tilt; nothing is held askew then, so
  // rolling the view by them would only tip the picture over while the craft stands.
  if (bike->speed < kRollBelowSpeed && input->hasTilt() && std::abs(a) > kDeadZone) {
    roll(a * kRollPerTilt, dt);
    return;
  }
  roll(0.f, dt);
  slide(a, bike->speed, dt);
}

// On the grid the view sits level behind the craft: a phone held askew while the start list
// and the countdown are on, or the steering keys standing in for its tilt, would roll it.
bool CamMovements::waitingForStart() {
  const GameController* race = GameController::instance.get();
  if (!race) return false;
  const RacePhase phase = race->phase();
  return phase == RacePhase::kWaiting || phase == RacePhase::kStartList ||
         phase == RacePhase::kCountdown;
}

void CamMovements::holdLevel() {
  engine::Transform& rig = transform();
  const engine::Vec3 angles = rig.localEulerAngles();
  const engine::Vec3 local = rig.localPosition();
  tempAcc = distance = x_lerp_pos = 0.f;
  rig.setLocalEulerAngles({angles.x, angles.y, 0.f});
  rig.setLocalPosition({0.f, local.y, local.z});
}

void CamMovements::roll(float target, float dt) {
  engine::Transform& rig = transform();
  const engine::Vec3 angles = rig.localEulerAngles();
  tempAcc = engine::lerpAngle(angles.z, target, dt * kRollRate);
  rig.setLocalEulerAngles({angles.x, angles.y, tempAcc});
}

// At speed the rig leans out of the turn, -|tilt| either way; it glides back to the
// middle when slow or level. At exactly 30 with a tilt it stays where it is.
void CamMovements::slide(float tilt, float speed, float dt) {
  engine::Transform& rig = transform();
  const engine::Vec3 local = rig.localPosition();
  if (speed > kSlideAboveSpeed) {
    if (tilt > kDeadZone) x_lerp_pos = engine::lerp(local.x, -tilt, dt * kSlideRate);
    if (tilt < -kDeadZone) x_lerp_pos = engine::lerp(local.x, tilt, dt * kSlideRate);
  }
  if (speed < kSlideAboveSpeed || std::abs(tilt) < kDeadZone)
    x_lerp_pos = engine::lerp(local.x, 0.f, dt * kSlideBackRate);
  rig.setLocalPosition({x_lerp_pos, local.y, local.z});
}

}  // namespace game
