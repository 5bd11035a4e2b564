// A path-following computer rider: its carrier (the path follower on the parent) gets its
// speed every frame from figures rolled at the start; waypoints named as turn markers make
// it brake, swerve sideways and lean; `death` runs a fall to a halt and the remount.
// It sits on the rider's visible craft, the child "Bike" of the carrier.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/weak.h"

namespace engine {
class Animation;
class GameObject;
class Light;
class PathFollower;
}  // namespace engine

namespace game {

// A range to roll a figure from, both ends included.
struct FigureRange {
  float min = 0.f;
  float max = 0.f;
};

class Show_turning_heavy : public engine::ComponentOf<Show_turning_heavy> {
 public:
  using Ranges = std::vector<FigureRange>;

  // How many riders started in this run of the game get the faster ranges.
  static constexpr int kFastRiders = 7;

  // ---- set by the scene ----
  engine::Weak<engine::Light> brakeLight;
  engine::Weak<engine::GameObject> anim_obj;  // holds the rider's clips
  bool death = false;                         // a scene may set it; the fall clears it
  // Only the first pair of each is rolled from; an empty list counts as (0, 0).
  Ranges random_speed, random_acc, random_sharp_speed, random_sharp_de_acc, random_light_speed,
      random_light_acc, random_error;

  // ---- rolled at the start ----
  float max_speed = 0.f;
  float accelration = 0.f;
  float sharp_turn_speed = 0.f;
  float sharp_turn_de_acceleration = 0.f;
  float light_turn_speed = 0.f;
  float light_turn_de_acceleration = 0.f;
  float percent_error = 0.f;

  // ---- runtime ----
  float current_speed = 0.f;  // the carrier's, as read this frame
  engine::Weak<engine::GameObject> way_point;
  float move_x = 0.f;  // the lane: the craft's local x at the start
  float movement_in_x = 0.f;
  float rotation_in_z = 0.f;

  // Riders started since the game started, up to the fast ones; never reset.
  static int set_2_fast_biker;

  // ---- public steps ----
  float speed_now() const { return current_speed; }
  // A signed knock to the carrier's stored speed, never below 5; the motion follows at
  // the next frame that sets the carrier's speed.
  void set_speed_as_hit_by_other_biker(int s);
  // The end of the start clip and of a remount.
  void play_slow_run_anim();
  // The fall, once a frame while `death` holds.
  void death_happned();

  engine::PathFollower* carrier() const { return carrier_.get(); }

  const engine::StepTable& steps() const override;
  void remapReferences(const engine::CloneMap& map) override;

 protected:
  void onStart() override;
  void frameStep() override;

 private:
  struct Stretch;

  // ---- start ----
  void widenForFastRider();
  void rollFigures();
  void playStartRun();

  // ---- every frame ----
  void fall();
  void ride(float dt);
  void lean(float target, float dt);

  engine::PathFollower* parentCarrier() const;
  engine::Animation* animation() const;
  void setColliderEnabled(bool on);

  engine::Weak<engine::PathFollower> carrier_;
  bool remounting_ = false;  // "back_to_bike" started and its remount not yet run
};

}  // namespace game
