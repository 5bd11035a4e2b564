// The second rider controller: a craft moved by the engine's character controller with
// one forward speed (no wheels). On-screen pedals raise and lower it, tilt or the
// horizontal axis steer with turn rates that shrink as it grows; it leans the visible
// craft, turns the speedometer needle, lights the brakes, sprays on a skid, slows on
// grass and stones, reverses, and plays a boosted clip above 75.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class Animation;
class GameObject;
}  // namespace engine

namespace game {

class player_movement : public engine::ComponentOf<player_movement> {
 public:
  using ObjectRef = engine::Weak<engine::GameObject>;

  enum state {
    alive = 0,                        // ridden: pedals, ground and steering apply
    death = 1,                        // slowing to a stop, steering gone
    lap_complete = 2,                 // rolling out after the finish
    colliding_with_safety_rails = 3,  // held back against the rails
  };

  state current_state = alive;
  float max_speed = 0.f;
  float max_speed_at_grass = 0.f;
  float max_speed_at_stones = 0.f;
  float break_power = 0.f;
  float skid_break_intensity = 0.f;  // per second
  float max_acceleration = 0.f;
  float acceleration = 0.f;
  float current_speed = 0.f;  // negative while reversing
  float turn_angle = 0.f;
  float bend_angle = 0.f;
  float max_turn_angle = 0.f;
  ObjectRef animation_obj;
  ObjectRef hard_break_particle;
  ObjectRef bike;  // its local z rotation is the lean
  ObjectRef backlight1;
  ObjectRef backlight2;
  ObjectRef breaklightImg;
  ObjectRef AcclightImg;
  ObjectRef needle;
  bool use_axis_input = false;
  bool normal_breaks = false;
  bool skid_break = false;
  bool speed_up = false;
  bool at_grass = false;
  bool at_stones = false;
  bool standing_flag = false;
  bool boosted_flag = false;
  int mytempSpeed = 0;
  // The player's steer keys (their bindings), which tilt the craft as a phone would on a
  // device with no tilt of its own; the stronger of the two tilts steers.
  std::vector<std::string> steerLeftKeys, steerRightKeys;

  // The reversing clip has been started since the accelerator was last pressed.
  static bool once;

  // ---- pedal steps (bound to the on-screen controls by the scene) ----
  void speed_up_enter();
  void speed_up_exit();
  void apply_break();
  void release_break();
  void apply_skid_break();
  void release_skid_break();
  // ---- state steps and queries ----
  void death_happned();
  void race_complete();
  void colliding_with_safety_guard();
  void no_more_colliding_with_safety_guard();
  bool is_player_dead() const { return current_state == death; }
  bool either_death_or_decrease_speed() const { return current_speed >= 70.f; }
  bool decrease_morespeed_or_not() const { return current_speed > 0.f; }
  void set_speed_as_being_hit_by_opponent(int s) { current_speed += float(s); }
  // ---- scheduled and clip steps ----
  void backCamSwitch() {}
  void invoked_in_boosted();
  void running();
  void standing();

  const engine::StepTable& steps() const override;

 protected:
  void onStart() override;
  void frameStep() override;

 private:
  // player_movement_speed.cpp
  void updateAcceleration();
  void updateNeedle();
  void aliveSpeedStep();
  void skid();
  void brake();
  void drive();
  void coast();
  void railsSpeedStep();
  void slowDown(float perSecond);
  void move();
  void speedBands();
  // player_movement_steer.cpp
  void steer(bool againstRails);
  void steerByTilt();
  float tilt();
  void steerByAxis(bool againstRails);
  void turn(float amount);
  void leanToward(float target, float t);
  // player_movement_clips.cpp
  void boostAndStandingChecks();
  void commonTail();
  void startReversing();
  void runUnlessRunning();
  engine::Animation* anim() const;
  bool playing(std::string_view clip) const;
  void fade(std::string_view clip, float seconds);
  void play(std::string_view clip);
  void stop(std::string_view clip);
  float clipLength(std::string_view clip) const;
  float frameTime() const;

  float keyTilt_ = 0.f;  // the steer keys' tilt, gliding as the desktop's stand-in does
};

}  // namespace game
