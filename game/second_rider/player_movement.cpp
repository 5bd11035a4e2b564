/*
 * Drives the craft through four states, each with its own mix of speed change, steering and clips.
 * The pedal steps mostly set flags, and the next frameStep turns those into speed, so input and
 * movement meet only in the fields. Each frame works out the acceleration and needle from the
 * speed left by the frame before, runs the current state's branch, then lets commonTail settle the
 * running clip.
 */
#include "game/second_rider/player_movement.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"

namespace game {

// Static, so instances share it; onStart leaves it alone and speed_up_enter clears it.
bool player_movement::once = false;

namespace {
void show(const engine::Weak<engine::GameObject>& object, bool shown) {
  if (object) object->setActive(shown);
}
}  // namespace

void player_movement::onStart() {
  engine().time().setTimeScale(1.f);
  if (auto* body = gameObject().getComponent<engine::Rigidbody>()) body->setKinematic(false);
  current_state = alive;
  standing_flag = false;
  boosted_flag = false;
  play("slow_run");
}

void player_movement::frameStep() {
  updateAcceleration();
  updateNeedle();
  switch (current_state) {
    case alive:
      aliveSpeedStep();
      // Follows the speed change and precedes steer, which turns by the turn_angle set here.
      speedBands();
      steer(false);
      boostAndStandingChecks();
      break;
    case death:
      // Four times the finish's rate: a break_power of 20 loses 40 a second here and 10 after the
      // finish. A lean factor of 1 sets the craft upright in one frame.
      slowDown(2.f * break_power);
      move();
      leanToward(0.f, 1.f);
      break;
    case lap_complete:
      slowDown(0.5f * break_power);
      move();
      leanToward(0.f, 1.f);
      boostAndStandingChecks();
      break;
    case colliding_with_safety_rails:
      railsSpeedStep();
      steer(true);
      break;
  }
  commonTail();
}

void player_movement::speed_up_enter() {
  normal_breaks = false;
  show(AcclightImg, true);
  speed_up = true;
  once = false;
  stop("back_walk2");
  stop("back_walk");
  runUnlessRunning();
  cancel("backCamSwitch");
}

void player_movement::speed_up_exit() {
  speed_up = false;
  standing_flag = false;
  show(AcclightImg, false);
}

void player_movement::apply_break() {
  // While the craft still rolls forward speed_up stays set; aliveSpeedStep tests the brake first,
  // so a held accelerator takes over again once the brake is let go.
  if (current_speed <= 0.f) {
    speed_up = false;
    standing_flag = false;
  }
  normal_breaks = true;
  for (const auto* light : {&breaklightImg, &backlight1, &backlight2}) show(*light, true);
}

void player_movement::release_break() {
  normal_breaks = false;
  for (const auto* light : {&breaklightImg, &backlight1, &backlight2}) show(*light, false);
}

void player_movement::apply_skid_break() {
  skid_break = true;
}

void player_movement::release_skid_break() {
  // skid() no longer runs once the flag is clear, so the spray has to be switched off here.
  show(hard_break_particle, false);
  skid_break = false;
}

void player_movement::death_happned() {
  current_state = death;
}
void player_movement::race_complete() {
  current_state = lap_complete;
}
void player_movement::colliding_with_safety_guard() {
  current_state = colliding_with_safety_rails;
}
void player_movement::no_more_colliding_with_safety_guard() {
  // A death during the contact outlasts it.
  if (current_state != death) current_state = alive;
}

const engine::StepTable& player_movement::steps() const {
  using P = player_movement;
  // The clip code schedules running, invoked_in_boosted and backCamSwitch by these names, so both
  // places must change together.
  static const engine::StepTable table =
      engine::StepTable::of<P>()
          .add("speed_up_enter", &P::speed_up_enter)
          .add("speed_up_exit", &P::speed_up_exit)
          .add("apply_break", &P::apply_break)
          .add("release_break", &P::release_break)
          .add("apply_skid_break", &P::apply_skid_break)
          .add("release_skid_break", &P::release_skid_break)
          .add("death_happned", &P::death_happned)
          .add("race_complete", &P::race_complete)
          .add("colliding_with_safety_guard", &P::colliding_with_safety_guard)
          .add("no_more_colliding_with_safety_guard", &P::no_more_colliding_with_safety_guard)
          .add("set_speed_as_being_hit_by_opponent", &P::set_speed_as_being_hit_by_opponent)
          .add("backCamSwitch", &P::backCamSwitch)
          .add("invoked_in_boosted", &P::invoked_in_boosted)
          .add("running", &P::running)
          .add("standing", &P::standing);
  return table;
}

}  // namespace game
