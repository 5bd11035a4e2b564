#include "game/second_autopilot/second_autopilot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/ui/ui_button.h"
#include "game/autopilot/autopilot.h"
#include "game/facts/object_names.h"
#include "game/facts/tags.h"
#include "game/second_rider/distance_between_player_position_and_waypoints.h"
#include "game/second_rider/player_movement.h"

namespace game {

SecondAutopilot::SecondAutopilot(engine::Input& input) : input_(input) {}

bool SecondAutopilot::drive(engine::Scene& scene) {
  if (&scene != scene_) {
    scene_ = &scene;
    craft_ = nullptr;
    accelerator_ = nullptr;
    brake_ = nullptr;
    rideWaypoints_ = nullptr;
    stuckFor_ = reversing_ = 0.f;
  }
  engine::GameObject* craft = craft_.get();
  if (!craft || craft->destroyed()) {
    craft = scene.findWithTag(tag::kPlayer);
    craft_ = craft;
  }
  const player_movement* pm = craft ? craft->getComponent<player_movement>() : nullptr;
  if (!pm) return false;  // not a scene of the second rider
  apply(scene, ride(*craft, *pm));
  return true;
}

// Tilt towards a point along the waypoints; the accelerator while the bends ahead allow
// more speed, the brake when well over it.
SecondAutopilot::Move SecondAutopilot::ride(engine::GameObject& craft, const player_movement& pm) {
  Move m;
  // The tracker's waypoints where the craft has one, else the ride's own (the classic
  // kit ranks by its sensors and keeps none).
  const auto* tracker = craft.getComponent<distance_between_player_position_and_waypoints>();
  const engine::GameObject* course = tracker ? tracker->waypoint_parent.get() : nullptr;
  if (!course) {
    if (!rideWaypoints_) rideWaypoints_ = craft.scene().find(object_name::kRideWaypoints);
    course = rideWaypoints_.get();
  }
  line_.follow(course);
  if (line_.empty()) return m;
  const engine::Transform& t = craft.transform();
  const engine::Vec3 at = t.position();
  const float speed = pm.current_speed;
  line_.locate(at);
  const float ahead = std::clamp(kAimBase + std::max(speed, 0.f) * kAimTime, kAimMin, kAimMax);
  const float off = Autopilot::offAngle(at, t.forward(), line_.pointAhead(ahead));
  float tilt = std::clamp(off / kFullTiltAngle, -1.f, 1.f) * kMaxTilt;
  if (std::abs(off) > 2.f && std::abs(tilt) < kLeastTilt) tilt = std::copysign(kLeastTilt, off);
  m.tilt = tilt;
  const float reach = speed * speed / (2.f * CourseLine::kBraking) + kAimMax;
  const float wanted = std::min(pm.max_speed, line_.safeSpeed(reach));
  m.throttle = speed < wanted;
  m.brake = speed > wanted + kBrakeMargin;
  reverseWhenStuck(pm, m);
  return m;
}

// Nose against a bank or a rider: the brake held reverses it a little, the tilt turned
// the other way, before it goes again.
void SecondAutopilot::reverseWhenStuck(const player_movement& pm, Move& m) {
  const float dt = frameTime();
  if (reversing_ > 0.f) {
    reversing_ = std::max(0.f, reversing_ - dt);
    m = {-m.tilt, false, true};
    return;
  }
  const bool trying = pm.enabled() && pm.current_state == player_movement::alive && m.throttle;
  if (!trying || pm.current_speed > 1.f) {
    stuckFor_ = 0.f;
    return;
  }
  stuckFor_ += dt;
  if (stuckFor_ < kStuckSeconds) return;
  stuckFor_ = 0.f;
  reversing_ = kReverseSeconds;
}

void SecondAutopilot::apply(engine::Scene& scene, const Move& m) {
  input_.setAcceleration({m.tilt, -1.f, 0.f});
  hold(scene, accelerator_, object_name::kAccelerateButton, m.throttle);
  hold(scene, brake_, object_name::kBrakeButton, m.brake);
}

// As a finger on the button: its press and its release call the pedal's steps.
void SecondAutopilot::hold(engine::Scene& scene, engine::Weak<engine::UiButton>& cached,
                           std::string_view name, bool held) {
  if (!cached) {
    engine::GameObject* o = scene.find(name);
    cached = o ? o->getComponent<engine::UiButton>() : nullptr;
  }
  if (engine::UiButton* button = cached.get()) button->hold(held);
}

}  // namespace game
