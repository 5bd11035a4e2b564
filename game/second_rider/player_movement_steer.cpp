// player_movement: steering by tilt or by the horizontal axis, and the craft's lean.
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/services.h"
#include "engine/core/smoothing.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "game/second_rider/player_movement.h"

namespace game {

namespace {
constexpr float kTiltDeadZone = 0.1f;
constexpr float kTurnGain = 1.75f;
}  // namespace

void player_movement::steer(bool againstRails) {
  if (use_axis_input)
    steerByAxis(againstRails);
  else
    steerByTilt();
}

// The device's tilt; without one (a desktop), the steer keys glide a tilt of their own
// toward full lock, and whichever of it and the stand-in tilt (the stick) is stronger wins.
float player_movement::tilt() {
  const engine::Input* input = services().get<engine::Input>();
  if (!input) return 0.f;
  const float device = input->acceleration().x;
  if (input->hasTilt()) return device;
  const auto held = [input](const std::vector<std::string>& keys) {
    return std::any_of(keys.begin(), keys.end(),
                       [input](const std::string& k) { return input->key(k); });
  };
  const float target = (held(steerRightKeys) ? 1.f : 0.f) - (held(steerLeftKeys) ? 1.f : 0.f);
  keyTilt_ = engine::moveTowards(keyTilt_, target, engine::Input::kAxisSensitivity * frameTime());
  return std::fabs(keyTilt_) > std::fabs(device) ? keyTilt_ : device;
}

void player_movement::steerByTilt() {
  const float x = tilt();
  if (std::fabs(x) <= kTiltDeadZone) {
    leanToward(0.f, frameTime() * 3.f);
    return;
  }
  turn(x);
  const float c = std::clamp(x, -0.18f, 0.18f);
  const float bend = bend_angle * std::fabs(5.f * c);
  leanToward(x > 0.f ? 360.f - bend : bend, frameTime() * 1.75f);
}

void player_movement::steerByAxis(bool againstRails) {
  const engine::Input* input = services().get<engine::Input>();
  const float a = input ? input->axis("Horizontal") : 0.f;
  if (a == 0.f) {
    leanToward(0.f, (againstRails ? frameTime() : time().fixedDeltaTime()) * 5.f);
    return;
  }
  turn(a);
  // Reversing keeps the lean it had.
  if (!againstRails && (playing("back_walk") || playing("back_walk2"))) return;
  const float c = std::clamp(a, -0.5f, 0.5f);
  const float bend = bend_angle * std::fabs(2.5f * c);
  leanToward(a > 0.f ? 360.f - bend : bend, frameTime() * 1.5f);
}

void player_movement::turn(float amount) {
  const float degrees = turn_angle * std::clamp(amount, -0.5f, 0.5f) * kTurnGain * frameTime();
  transform().rotate({0.f, degrees, 0.f}, engine::Space::World);
}

void player_movement::leanToward(float target, float t) {
  if (!bike) return;
  engine::Transform& craft = bike->transform();
  const engine::Vec3 e = craft.localEulerAngles();
  craft.setLocalEulerAngles({e.x, e.y, engine::lerpAngle(e.z, target, t)});
}

float player_movement::frameTime() const {
  return time().deltaTime();
}

}  // namespace game
