#include "game/opponents/show_turning_heavy.h"

#include <cstdlib>

#include "engine/anim/animation.h"
#include "engine/core/clone_map.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/smoothing.h"
#include "engine/core/time.h"
#include "engine/nav/path_follower.h"
#include "engine/physics/colliders.h"
#include "engine/render/light.h"
#include "game/facts/path_riders.h"

namespace game {

int Show_turning_heavy::set_2_fast_biker = 0;

namespace {

constexpr float kMinHitSpeed = 5.f;  // a knock never leaves the carrier slower than this
constexpr float kBrakeLightRate = 0.25f;
constexpr float kStraightLightRate = 0.1f;
constexpr float kTurnSlideRate = 1.25f;     // of the gap to the swerve, per second
constexpr float kStraightSlideRate = 0.5f;  // back to the lane, per second
constexpr float kLeanRate = 4.f;

// The scene may leave a list empty; it then rolls 0.
FigureRange& firstOf(Show_turning_heavy::Ranges& ranges) {
  if (ranges.empty()) ranges.push_back({});
  return ranges.front();
}

void widen(Show_turning_heavy::Ranges& ranges, float addMin, float addMax) {
  FigureRange& r = firstOf(ranges);
  r.min += addMin;
  r.max += addMax;
}

float roll(engine::Random& random, Show_turning_heavy::Ranges& ranges) {
  const FigureRange& r = firstOf(ranges);
  return random.range(r.min, r.max);
}

}  // namespace

// What a waypoint's name asks of the rider there.
struct Show_turning_heavy::Stretch {
  bool turn = false;
  float speedLimit = 0.f;
  float braking = 0.f;  // per second, above the limit
  float brakeLight = 0.f;
  float swerve = 0.f;  // local x to slide towards
  float lean = 0.f;    // degrees of local z
};

// ---- start --------------------------------------------------------------------------------

void Show_turning_heavy::onStart() {
  carrier_ = parentCarrier();
  move_x = transform().localPosition().x;
  movement_in_x = 0.f;
  widenForFastRider();
  rollFigures();
  playStartRun();
}

// The first riders started in a run of the game are the quick ones.
void Show_turning_heavy::widenForFastRider() {
  if (set_2_fast_biker > kFastRiders - 1) return;
  set_2_fast_biker += 1;
  widen(random_speed, 10.f, 15.f);
  widen(random_acc, 6.f, 8.f);
  widen(random_sharp_speed, 10.f, 12.f);
  widen(random_light_speed, 12.f, 15.f);
  firstOf(random_light_acc) = {10.f, 15.f};
}

void Show_turning_heavy::rollFigures() {
  engine::Random& random = engine().random();
  max_speed = roll(random, random_speed);
  accelration = roll(random, random_acc);
  sharp_turn_speed = roll(random, random_sharp_speed);
  sharp_turn_de_acceleration = roll(random, random_sharp_de_acc);
  light_turn_speed = roll(random, random_light_speed);
  light_turn_de_acceleration = roll(random, random_light_acc);
  percent_error = roll(random, random_error);
}

void Show_turning_heavy::playStartRun() {
  engine::Animation* anim = animation();
  const engine::AnimationState* start = anim ? anim->state(path_rider::kStartRun) : nullptr;
  if (start) anim->play(path_rider::kStartRun);
  // Without the clip the rider rides off at once.
  schedule("play_slow_run_anim", start ? start->length() : 0.f);
}

void Show_turning_heavy::play_slow_run_anim() {
  death = false;
  remounting_ = false;
  if (engine::Animation* anim = animation()) anim->play(path_rider::kSlowRun);
  setColliderEnabled(true);
}

// ---- every frame ----------------------------------------------------------------------------

void Show_turning_heavy::frameStep() {
  if (!carrier_) return;
  way_point = carrier_->currentWaypoint();
  current_speed = carrier_->currentSpeed;
  if (death) {
    fall();
    return;
  }
  ride(time().deltaTime());
}

// Upright and untouchable while it slows to a halt and climbs back on.
void Show_turning_heavy::fall() {
  transform().setLocalEulerAngles({0.f, 0.f, 0.f});
  setColliderEnabled(false);
  death_happned();
}

void Show_turning_heavy::death_happned() {
  if (!carrier_) return;
  if (current_speed > 0.f) {
    current_speed -= 2.f * sharp_turn_de_acceleration * time().deltaTime();
    carrier_->setSpeed(current_speed);
    return;
  }
  carrier_->setSpeed(0.f);
  // The clip may have stopped at its end a frame before its remount is due: the remount
  // pending counts as the clip still on, so it never plays twice.
  engine::Animation* anim = animation();
  engine::AnimationState* back = anim ? anim->state(path_rider::kBackToBike) : nullptr;
  if (remounting_ || (back && back->enabled())) return;
  remounting_ = true;
  if (back) {
    back->setSpeed(1.f);
    anim->play(path_rider::kBackToBike);
  }
  schedule("play_slow_run_anim", back ? back->length() : 0.f);
}

void Show_turning_heavy::ride(float dt) {
  const std::string& name = way_point ? way_point->name() : std::string();
  Stretch s;
  if (name == path_rider::kLightLeft || name == path_rider::kLightRight) {
    const float side = percent_error + 1.25f;
    s = {true,
         light_turn_speed,
         light_turn_de_acceleration,
         4.f,
         name == path_rider::kLightLeft ? side : -side,
         name == path_rider::kLightLeft ? 25.f : 335.f};
  } else if (name == path_rider::kSharpLeft || name == path_rider::kSharpRight) {
    const float side = percent_error + 3.5f;
    s = {true,
         sharp_turn_speed,
         2.f * sharp_turn_de_acceleration,
         8.f,
         name == path_rider::kSharpLeft ? side : -side,
         name == path_rider::kSharpLeft ? 45.f : 330.f};
  }

  const float x = transform().localPosition().x;
  if (s.turn) {
    // At a marker the carrier's speed is set every frame, braking or not.
    const bool braking = current_speed > s.speedLimit;
    current_speed += braking ? -s.braking * dt : 2.f * accelration * dt;
    carrier_->setSpeed(current_speed);
    if (braking && brakeLight)
      brakeLight->intensity = engine::lerp(brakeLight->intensity, s.brakeLight, kBrakeLightRate);
    movement_in_x = engine::lerp(x, s.swerve, dt * kTurnSlideRate);
  } else {
    // On a straight only a rider below its top speed touches the carrier's speed.
    if (current_speed < max_speed) {
      current_speed += 2.f * accelration * dt;
      carrier_->setSpeed(current_speed);
    }
    if (brakeLight)
      brakeLight->intensity = engine::lerp(brakeLight->intensity, 0.f, kStraightLightRate);
    movement_in_x = engine::lerp(x, move_x, dt * kStraightSlideRate);
  }
  lean(s.lean, dt);
}

void Show_turning_heavy::lean(float target, float dt) {
  engine::Transform& t = transform();
  const engine::Vec3 angles = t.localEulerAngles();
  rotation_in_z = engine::lerpAngle(angles.z, target, dt * kLeanRate);
  t.setLocalEulerAngles({angles.x, angles.y, rotation_in_z});
  const engine::Vec3 p = t.localPosition();
  t.setLocalPosition({movement_in_x, p.y, p.z});
}

// ---- hits -----------------------------------------------------------------------------------

// The same test for both signs: a +25 knock on a rider at 30 or less leaves it at 5 too.
void Show_turning_heavy::set_speed_as_hit_by_other_biker(int s) {
  if (!carrier_) carrier_ = parentCarrier();  // a knock may come before the start
  if (!carrier_) return;
  const float v = carrier_->currentSpeed;
  carrier_->currentSpeed = v - float(std::abs(s)) > kMinHitSpeed ? v + float(s) : kMinHitSpeed;
}

// ---- shared ---------------------------------------------------------------------------------

engine::PathFollower* Show_turning_heavy::parentCarrier() const {
  const engine::Transform* parent = transform().parent();
  return parent ? parent->gameObject().getComponent<engine::PathFollower>() : nullptr;
}

engine::Animation* Show_turning_heavy::animation() const {
  return anim_obj ? anim_obj->getComponent<engine::Animation>() : nullptr;
}

void Show_turning_heavy::setColliderEnabled(bool on) {
  if (auto* box = gameObject().getComponent<engine::BoxCollider>()) box->setEnabled(on);
}

const engine::StepTable& Show_turning_heavy::steps() const {
  static const engine::StepTable table =
      engine::StepTable::of<Show_turning_heavy>()
          .add("play_slow_run_anim", &Show_turning_heavy::play_slow_run_anim)
          .add("death_happned", &Show_turning_heavy::death_happned)
          .add("set_speed_as_hit_by_other_biker",
               &Show_turning_heavy::set_speed_as_hit_by_other_biker);
  return table;
}

void Show_turning_heavy::remapReferences(const engine::CloneMap& map) {
  brakeLight = map.map(brakeLight.get());
  anim_obj = map.map(anim_obj.get());
  way_point = map.map(way_point.get());
  carrier_ = map.map(carrier_.get());
}

}  // namespace game
