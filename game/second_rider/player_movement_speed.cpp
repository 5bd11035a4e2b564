// player_movement: the forward speed, the needle, the move and the turn-rate bands.
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/character_controller.h"
#include "game/second_rider/player_movement.h"

namespace game {

namespace {
constexpr float kGravity = 9.8f;
// At 0.3 a second, reaching this from a standstill takes 5 seconds.
constexpr float kReverseLimit = -1.5f;
constexpr float kReverseRate = 0.3f;
constexpr float kRoadCoast = 2.f;
constexpr float kRailsCrawl = 9.f;  // against the rails the accelerator pushes only this far
}  // namespace

// Full pull up to 1/2.5 of the top speed, none at it, a straight fall between.
void player_movement::updateAcceleration() {
  // With a top speed of 200, low is 80; at 140 the pull is (200 - 140) / (200 - 80), half of
  // max_acceleration.
  const float low = max_speed / 2.5f;
  if (current_speed >= max_speed)
    acceleration = 0.f;
  else if (current_speed <= low)
    acceleration = max_acceleration;
  else
    acceleration = max_acceleration * (max_speed - current_speed) / (max_speed - low);
}

void player_movement::updateNeedle() {
  const float nearest = std::nearbyint(current_speed);  // halves go to the even neighbour
  // The dial reads about one and a half times the speed: 41 gives 41 + 20.5, cut to 61, and a
  // needle angle of 238.5. The absolute value keeps it positive in reverse.
  mytempSpeed = int(std::fabs(nearest + 0.5f * current_speed));
  if (!needle) return;
  engine::Transform& t = needle->transform();
  const engine::Vec3 e = t.localEulerAngles();
  t.setLocalEulerAngles({e.x, e.y, 330.f - 1.5f * float(mytempSpeed)});
}

void player_movement::aliveSpeedStep() {
  // The first pedal that applies wins: skid, then brake, then accelerator. move comes last so that
  // it uses the new speed.
  if (skid_break)
    skid();
  else if (normal_breaks)
    brake();
  else if (speed_up)
    drive();
  else
    coast();
  move();
}

void player_movement::skid() {
  // Stops at zero, so a skid brings a reversing craft to rest at once.
  current_speed = std::max(0.f, current_speed - skid_break_intensity * frameTime());
  if (hard_break_particle) hard_break_particle->setActive(current_speed > 1.f);
}

void player_movement::brake() {
  if (current_speed > 0.f) {
    current_speed -= 0.5f * break_power * frameTime();
    return;
  }
  if (current_speed > kReverseLimit) current_speed -= kReverseRate * frameTime();
  startReversing();
}

void player_movement::drive() {
  // On road the acceleration itself ends at the top speed.
  if (!at_grass && !at_stones) {
    current_speed += acceleration * frameTime();
    return;
  }
  // Grass wins when both flags are set. With a cap of 40, the speed climbs below 40, holds from 40
  // to 50, and falls above 50.
  const float cap = at_grass ? max_speed_at_grass : max_speed_at_stones;
  if (current_speed < cap)
    current_speed += acceleration * frameTime();
  else if (current_speed > cap + 10.f)
    current_speed -= 0.2f * break_power * frameTime();
}

void player_movement::coast() {
  // Without a pedal a reversing craft stops at once; this also removes the small overshoot below
  // zero that the loss can leave.
  if (current_speed <= 0.f) {
    current_speed = 0.f;
    return;
  }
  const float loss = at_grass ? 0.25f * break_power : at_stones ? 0.5f * break_power : kRoadCoast;
  current_speed -= loss * frameTime();
}

void player_movement::railsSpeedStep() {
  // The accelerator makes the speed hover about 9: pulling below it, losing 1.25 times break_power
  // a second from there up. The brake flags are not read in this state.
  if (speed_up)
    current_speed +=
        (current_speed < kRailsCrawl ? acceleration : -1.25f * break_power) * frameTime();
  else if (current_speed > 0.f)
    current_speed -= 1.25f * break_power * frameTime();
  move();
}

void player_movement::slowDown(float perSecond) {
  current_speed = std::max(0.f, current_speed - perSecond * frameTime());
}

// Gravity first (the forward's own rise added, as the craft climbs), then the run.
void player_movement::move() {
  auto* controller = gameObject().getComponent<engine::CharacterController>();
  // With no enabled controller the craft stays put, though its speed still changes.
  if (!controller || !controller->enabled()) return;
  const engine::Vec3 forward = transform().forward();
  controller->move({0.f, forward.y - kGravity * frameTime(), 0.f});
  controller->move(forward * current_speed * frameTime());
}

// Some bands set one angle and leave the other as it was, so the result depends on the band come
// from. At 50, bend_angle is 50 when speeding up from 30, but 65 when slowing from 80.
void player_movement::speedBands() {
  const float s = current_speed;
  if (s > 150.f) {
    turn_angle = max_turn_angle - 70.f;
  } else if (s > 100.f) {
    turn_angle = max_turn_angle - 60.f;
  } else if (s > 75.f) {
    turn_angle = max_turn_angle - 45.f;
    bend_angle = 65.f;
  } else if (s > 40.f) {
    turn_angle = max_turn_angle - 30.f;
  } else if (s > 25.f) {
    turn_angle = max_turn_angle - 20.f;
    bend_angle = 50.f;
  } else if (s > 3.f) {
    bend_angle = 35.f;
  } else if (s > 1.f) {
    turn_angle = max_turn_angle;
  } else if (s >= 0.f) {
    // At rest without the accelerator both angles are 0, so the craft cannot turn or lean on the
    // spot.
    turn_angle = speed_up ? 20.f : 0.f;
    bend_angle = turn_angle;
  } else {
    turn_angle = 5.f;
  }
}

}  // namespace game
