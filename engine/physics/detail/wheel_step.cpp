// The physics wheels' part of the fixed step, before Bullet runs: cast every wheel's
// ray, then per wheel the suspension force and the tyre forces, applied to the body at
// the contact (and, reversed, to the ground when it is a body too).
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/world.h"
#include "engine/physics/physics_wheel.h"
#include "engine/physics/rigidbody.h"

namespace engine::physics_impl {

struct World::WheelContact {
  WheelProxy* wheel = nullptr;
  Vec3 mount{0.f};
  Vec3 up{kUp};
  Vec3 forward{kForward};  // steered
  std::optional<RayRecord> ray;
  float rayLength = 0.f;
};

void World::stepWheels(float dt) {
  if (wheels_.empty()) return;
  for (auto& b : bodies_) b->groundedWheels = 0;
  std::vector<WheelContact> contacts;
  contacts.reserve(wheels_.size());
  for (auto& wp : wheels_) {
    if (!wp->owner || !wp->owner->inWorld) continue;
    contacts.push_back(castWheel(*wp));
    if (contacts.back().ray) ++wp->owner->groundedWheels;
  }
  for (const WheelContact& c : contacts) driveWheel(c, dt);
}

// The ray runs from the mount down the suspension axis, as long as the travel plus the
// radius. Our own body's colliders and triggers do not hold a wheel up.
World::WheelContact World::castWheel(WheelProxy& wp) {
  const PhysicsWheel& w = *wp.wheel;
  const Transform& t = w.gameObject().transform();
  WheelContact c;
  c.wheel = &wp;
  const Quat rot = t.rotation();
  c.mount = t.transformPoint(w.center());
  c.up = rot * kUp;
  c.forward = glm::angleAxis(glm::radians(w.steerAngle()), c.up) * (rot * kForward);
  c.rayLength = w.suspensionDistance() + w.radius();
  QueryFilter filter;
  filter.hitTriggers = false;
  filter.ignoreBody = wp.owner;
  c.ray = castRay(c.mount, c.mount - c.up * c.rayLength, filter);
  return c;
}

void World::driveWheel(const WheelContact& c, float dt) {
  PhysicsWheel& w = *c.wheel->wheel;
  BodyProxy& owner = *c.wheel->owner;
  const float inertia = 0.5f * w.mass() * w.radius() * w.radius();
  const float travel = w.suspensionDistance();
  if (!c.ray || owner.body->kinematic_) {
    w.grounded_ = c.ray.has_value();
    w.extension_ =
        c.ray ? std::clamp(c.ray->fraction * c.rayLength - w.radius(), 0.f, travel) : travel;
    w.omega_ = wheel_model::spinFree(w.omega_, w.motorTorque(), w.brakeTorque(), inertia, dt);
    w.spinAngle_ = std::fmod(w.spinAngle_ + w.omega_ * dt, glm::two_pi<float>());
    w.hit_ = {};
    return;
  }

  // Contact frame: the ground normal, the steered forward laid on the ground, its right.
  btRigidBody& body = *owner.rigid;
  const RayRecord& ray = *c.ray;
  const Vec3 point = c.mount - c.up * (ray.fraction * c.rayLength);
  const Vec3 n = ray.normal;
  Vec3 forward = c.forward - n * glm::dot(c.forward, n);
  forward = glm::length(forward) > 1e-4f ? glm::normalize(forward) : c.forward;
  const Vec3 right = glm::cross(n, forward);

  BodyProxy* ground = ray.collider->owner;
  if (ground && (ground->body->kinematic_ || !ground->rigid)) ground = nullptr;
  const Vec3 relative = pointVelocity(&owner, point, false) - pointVelocity(ground, point, false);
  const btVector3 at = toBt(point);
  const float share = static_cast<float>(std::max(owner.groundedWheels, 1));
  auto invMass = [&](const Vec3& dir) {
    float inv = body.computeImpulseDenominator(at, toBt(dir)) * share;
    if (ground) inv += ground->rigid->computeImpulseDenominator(at, toBt(dir));
    return inv;
  };

  // Suspension.
  wheel_model::SuspensionInput s;
  s.spring = w.suspensionSpring();
  s.travel = travel;
  s.extension = std::max(ray.fraction * c.rayLength - w.radius(), -w.radius());
  s.extensionRate = glm::dot(relative, c.up);
  s.maxDamperForce = std::abs(s.extensionRate) / (dt * std::max(invMass(c.up), 1e-6f));
  const float load = wheel_model::suspensionForce(s);

  // Tyre.
  wheel_model::TyreInput in;
  in.forward = w.forwardFriction();
  in.sideways = w.sidewaysFriction();
  in.load = load;
  in.forwardSpeed = glm::dot(relative, forward);
  in.sidewaysSpeed = glm::dot(relative, right);
  in.omega = w.omega_;
  in.radius = w.radius();
  in.inertia = inertia;
  in.motorTorque = w.motorTorque();
  in.brakeTorque = w.brakeTorque();
  in.forwardInvMass = invMass(forward);
  in.sidewaysInvMass = invMass(right);
  in.dt = dt;
  const wheel_model::TyreOutput out = wheel_model::solveTyre(in);

  const Vec3 force = c.up * load + forward * out.forwardForce + right * out.sidewaysForce;
  body.applyForce(toBt(force), at - body.getCenterOfMassPosition());
  if (ground) {
    ground->rigid->applyForce(toBt(-force), at - ground->rigid->getCenterOfMassPosition());
    ground->rigid->activate();
  }

  w.grounded_ = true;
  w.extension_ = std::clamp(s.extension, 0.f, travel);
  w.omega_ = out.omega;
  w.spinAngle_ = std::fmod(w.spinAngle_ + w.omega_ * dt, glm::two_pi<float>());
  w.hit_ = {point, n, forward, right, ray.collider->collider, out.forwardSlip, out.sidewaysSlip,
            load};
}

}  // namespace engine::physics_impl
