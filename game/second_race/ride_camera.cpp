/*
 * Holds a chase view behind its target, easing only the heading; position and pitch are set
 * outright each frame. The first placement takes the target's heading directly, so the view does
 * not swing in.
 */
#include "game/second_race/ride_camera.h"

#include "engine/core/game_object.h"
#include "engine/core/smoothing.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

namespace game {

void RideCamera::onStart() {
  if (target) heading_ = target->transform().eulerAngles().y;
  place();
}

void RideCamera::frameStep() {
  if (!target) return;
  // Real time: the view still settles while the race is paused.
  heading_ = engine::lerpAngle(heading_, target->transform().eulerAngles().y,
                               time().unscaledDeltaTime() * turnRate);
  place();
}

void RideCamera::place() {
  if (!target) return;
  // The rotation must be set first, as the backward direction is read from it.
  transform().setEulerAngles({pitch, heading_, 0.f});
  const engine::Vec3 back = transform().rotation() * engine::Vec3(0.f, 0.f, -1.f);
  const engine::Vec3 flatBack = glm::normalize(engine::Vec3(back.x, 0.f, back.z));
  transform().setPosition(target->transform().position() + engine::Vec3(0.f, height, 0.f) +
                          flatBack * distance);
}

}  // namespace game
