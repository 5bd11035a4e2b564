// One wheel's pass of stage 8 (all but the boost): which collider carries the wheel,
// brakes and traction, the back wheel's grip, the visible spin, and ground contact with
// the axle's travel and the push down when both wheels are in the air.
#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/smoothing.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_wheel.h"
#include "engine/physics/rigidbody.h"
#include "game/craft/bike_control.h"
#include "game/facts/tags.h"

namespace game {

namespace {

constexpr float kCoastBrake = 3000.f;  // engine braking with the throttle shut
constexpr float kGroundAngularDrag = 10.f;
constexpr float kAirAngularDrag = 1.f;
const engine::Vec3 kAirCentreOfMass{0.f, 0.2f, 0.f};
// In the air the nose is aimed at this share of the flight path's angle, at most this
// many radians up (about 14 degrees) and this many down (3): coming down it levels out for
// a flat landing. At the path's own 35 degrees down, or even 14, the bow dug into the
// swell and the craft spun round.
constexpr float kAirLevelShare = 0.5f;
constexpr float kAirLevelUp = 0.25f, kAirLevelDown = 0.05f;
// No kicker sends the craft up faster than this (m/s): the biggest at the base craft's top
// speed gives 19.7 and 10 m of height; an upgraded craft at 160 went 15 m up and came down
// so hard it spun round. Faster crafts fly as high, and further.
constexpr float kMaxLaunchRise = 20.f;
// The traction divisor never reaches 0 on any path; this only keeps the division safe.
constexpr float kMinSlip = 1e-4f;

void setEnabledIfChanged(engine::Component& c, bool on) {
  if (c.enabled() != on) c.setEnabled(on);
}

}  // namespace

// 8b: crashed, the craft tumbles on the visible wheels' own colliders.
void BikeControl::swapWheelBodies(const WheelComponent& w) {
  setEnabledIfChanged(*w.collider, !crash);
  if (!w.wheel) return;
  if (engine::Collider* c = w.wheel->getComponent<engine::Collider>())
    setEnabledIfChanged(*c, crash);
}

// 8c: braking pulls the traction divisor toward slipBrake when the throttle is held too,
// else back toward 1; a braking wheel's visible spin restarts from the last rolling angle.
void BikeControl::brakeAndTraction(WheelComponent& w, bool backWheel) {
  engine::PhysicsWheel& wheel = *w.collider;
  if (accel < 0.f || (brake && backWheel)) {
    if (brake && accel > 0.f) {
      slip = engine::lerp(slip, bikeSetting.slipBrake, accel * 0.01f);
    } else {
      slip = engine::lerp(slip, 1.f, speed > 1.f ? 0.002f : 0.02f);
    }
    wantedRPM = 0.f;
    wheel.setBrakeTorque(bikeSetting.brakePower);
    w.rotation = w_rotate;
  } else if (!brake) {
    wheel.setBrakeTorque(accel == 0.f ? kCoastBrake : 0.f);
    slip = engine::lerp(slip, 1.f, 0.02f);
    w_rotate = w.rotation;
  }
  // Else: the front wheel with the hand brake held keeps its brake torque.
}

// 8d
void BikeControl::setBackWheelGrip(engine::PhysicsWheel& wheel) const {
  const float stiffness = bikeSetting.stiffness / std::max(slip, kMinSlip);
  engine::FrictionCurve forward = wheel.forwardFriction();
  forward.stiffness = stiffness;
  wheel.setForwardFriction(forward);
  engine::FrictionCurve sideways = wheel.sidewaysFriction();
  sideways.stiffness = stiffness;
  wheel.setSidewaysFriction(sideways);
}

// 8f
void BikeControl::spinVisibleWheel(WheelComponent& w, float dt) const {
  w.rotation = engine::repeat(w.rotation + dt * w.collider->rpm() * 360.f / 60.f, 360.f);
  if (w.wheel) w.wheel->transform().setLocalRotation(engine::angleAxis(w.rotation, engine::kRight));
}

// 8g: the front wheel counts as off the ground during a wheelie.
void BikeControl::groundContact(WheelComponent& w, int index) {
  engine::WheelHit hit;
  const bool touching = w.collider->getGroundHit(hit) && (index == 1 || Wheelie == 0.f);
  if (touching) {
    onGround(w, index, hit);
  } else {
    inAir(w, index);
  }
}

void BikeControl::onGround(WheelComponent& w, int index, const engine::WheelHit& hit) {
  wheelSpray(index, hit);  // also the "Grass" speed rule
  offARamp_ = hit.collider && hit.collider->gameObject().compareTag(tag::kRamp);
  if (w.axle && w.wheel) {
    const engine::Vec3 up = transform().up();
    const float height = glm::dot(w.wheel->transform().position() - hit.point, up);
    const float y = w.axle->transform().localPosition().y - (height - w.collider->radius());
    placeAxle(w, y);
  }
  if (myRigidbody) myRigidbody->setAngularDrag(crash ? 0.f : kGroundAngularDrag);
  grounded = true;
}

void BikeControl::inAir(WheelComponent& w, int index) {
  grounded = false;
  if (engine::GameObject* spray = Particle[static_cast<std::size_t>(index)].get())
    stopSpray(*spray);
  if (w.axle) placeAxle(w, w.startPos.y - bikeWheels.setting.Distance);
  const bool anyDown = std::any_of(wheels.begin(), wheels.end(), [](const WheelComponent& c) {
    return c.collider && c.collider->isGrounded();
  });
  if (!anyDown && myRigidbody) {
    myRigidbody->setCenterOfMass(kAirCentreOfMass);
    myRigidbody->setAngularDrag(kAirAngularDrag);
    myRigidbody->addForce(
        {0.f, -(offARamp_ && !crash ? bikeSetting.rampAirPush : bikeSetting.airPush), 0.f});
    levelInTheAir();
  }
}

// Off a kicker the nose follows the flight path up, then levels out for the landing, and
// the bow turns to the way the craft flies: the lip kicks the hull round by chance (where
// the wheels leave it, the line, the swell); left alone a kick turned it over, and a
// craft that came down slewed was thrown round by the water's grip. Only the pitch and
// the yaw are set; the roll stays. The climb is held to kMaxLaunchRise. Only off a ramp: a hull
// thrown up by a blow against a wall or a rock, turned by force, was pressed on through it.
void BikeControl::levelInTheAir() {
  if (crash || !offARamp_ || bikeSetting.airLevel <= 0.f) return;
  const engine::Vec3 v = myRigidbody->velocity();
  const engine::Vec3 forward = transform().forward();
  const engine::Vec2 flatForward{forward.x, forward.z}, flatVelocity{v.x, v.z};
  // Nose straight up or down, or hardly moving: leave it.
  if (glm::length(flatForward) < 1e-3f || glm::length(flatVelocity) < 1.f) return;
  const engine::Vec2 way = glm::normalize(flatVelocity);
  const float path = std::atan2(v.y, glm::length(flatVelocity));
  const float pitch = std::clamp(path * kAirLevelShare, -kAirLevelDown, kAirLevelUp);
  const engine::Vec3 aim{way.x * std::cos(pitch), std::sin(pitch), way.y * std::cos(pitch)};
  engine::Vec3 spin = myRigidbody->angularVelocity();
  // The turn that brings the nose onto the aim, as rates about the craft's right and up.
  const engine::Vec3 axis = glm::cross(forward, aim);
  const float length = glm::length(axis);
  const float turn = std::atan2(length, glm::dot(forward, aim));
  if (length > 1e-6f) {
    const engine::Vec3 rate = axis / length * turn * bikeSetting.airLevel;
    for (const engine::Vec3& about : {transform().right(), transform().up()})
      spin += about * (glm::dot(rate, about) - glm::dot(spin, about));
  }
  myRigidbody->setAngularVelocity(spin);
  if (v.y > kMaxLaunchRise) myRigidbody->setVelocity({v.x, kMaxLaunchRise, v.z});
}

void BikeControl::placeAxle(WheelComponent& w, float y) const {
  const float travel = bikeWheels.setting.Distance;
  y = std::clamp(y, w.startPos.y - travel, w.startPos.y + travel);
  engine::Transform& t = w.axle->transform();
  t.setLocalPosition({t.localPosition().x, y, t.localPosition().z});
}

}  // namespace game
