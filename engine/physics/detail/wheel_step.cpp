// The physics wheels' part of the fixed step, before Bullet runs: cast every wheel's
// ray, then per wheel the contact frame, the suspension force and the tyre forces,
// applied to the body at the contact (and, reversed, to the ground when it is a body).
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/water_waves.h"
#include "engine/physics/collider.h"
#include "engine/physics/detail/world.h"
#include "engine/physics/physics_wheel.h"

namespace engine::physics_impl {

struct WheelContact {
  WheelProxy* wheel = nullptr;
  Vec3 mount{0.f};
  Vec3 up{kUp};
  Vec3 forward{kForward};  // steered
  std::optional<RayRecord> ray;
  float rayLength = 0.f;
};

namespace {

// Where and how the tyre meets the ground this step.
struct ContactFrame {
  Vec3 point{0.f};
  Vec3 normal{kUp};
  Vec3 forward{kForward};  // the steered forward laid on the ground
  Vec3 right{kRight};
  Vec3 relative{0.f};           // the body's velocity at the contact less the ground's
  BodyProxy* ground = nullptr;  // a dynamic body under the wheel
  float share = 1.f;            // grounded wheels on the body, which split its mass
};

ContactFrame contactFrame(const WheelContact& c, const BodyProxy& owner) {
  ContactFrame f;
  const RayRecord& ray = *c.ray;
  f.point = c.mount - c.up * (ray.fraction * c.rayLength);
  f.normal = ray.normal;
  const Vec3 flat = c.forward - f.normal * glm::dot(c.forward, f.normal);
  f.forward = glm::length(flat) > 1e-4f ? glm::normalize(flat) : c.forward;
  f.right = glm::cross(f.normal, f.forward);
  f.ground = ray.collider->owner;
  if (f.ground && f.ground->handle.kind != Kind::DynamicBody) f.ground = nullptr;
  f.relative = pointVelocity(&owner, f.point, false) - pointVelocity(f.ground, f.point, false);
  f.share = static_cast<float>(std::max(owner.groundedWheels, 1));
  return f;
}

// How much one newton second along `dir` changes the contact's speed, when this wheel
// may only count on its share of the body.
float contactInvMass(const BodyProxy& owner, const ContactFrame& f, const Vec3& dir) {
  const btVector3 at = toBt(f.point);
  float inv = owner.rigid->computeImpulseDenominator(at, toBt(dir)) * f.share;
  if (f.ground) inv += f.ground->rigid->computeImpulseDenominator(at, toBt(dir));
  return std::max(inv, 1e-6f);
}

float suspensionLoad(const PhysicsWheel& w, const Vec3& up, const ContactFrame& f,
                     const BodyProxy& owner, float extension, float dt) {
  wheel_model::SuspensionInput s;
  s.spring = w.suspensionSpring();
  s.travel = w.suspensionDistance();
  s.extension = extension;
  s.extensionRate = glm::dot(f.relative, up);
  s.maxDamperForce = std::abs(s.extensionRate) / (dt * contactInvMass(owner, f, up));
  return wheel_model::suspensionForce(s);
}

wheel_model::TyreOutput tyreForces(const PhysicsWheel& w, float omega, const ContactFrame& f,
                                   const BodyProxy& owner, float load, float dt) {
  wheel_model::TyreInput in;
  in.forward = w.forwardFriction();
  in.sideways = w.sidewaysFriction();
  in.load = load;
  in.forwardSpeed = glm::dot(f.relative, f.forward);
  in.sidewaysSpeed = glm::dot(f.relative, f.right);
  in.omega = omega;
  in.radius = w.radius();
  in.inertia = 0.5f * w.mass() * w.radius() * w.radius();
  in.motorTorque = w.motorTorque();
  in.brakeTorque = w.brakeTorque();
  in.forwardInvMass = contactInvMass(owner, f, f.forward);
  in.sidewaysInvMass = contactInvMass(owner, f, f.right);
  in.dt = dt;
  return wheel_model::solveTyre(in);
}

void push(BodyProxy& owner, const ContactFrame& f, const Vec3& force) {
  btRigidBody& body = *owner.rigid;
  body.applyForce(toBt(force), toBt(f.point) - body.getCenterOfMassPosition());
  if (!f.ground) return;
  btRigidBody& ground = *f.ground->rigid;
  ground.applyForce(toBt(-force), toBt(f.point) - ground.getCenterOfMassPosition());
  ground.activate();
}

}  // namespace

void World::stepWheels(float dt) {
  if (wheels_.empty()) return;
  for (auto& b : bodies_) b->groundedWheels = 0;
  std::vector<WheelContact> contacts;
  contacts.reserve(wheels_.size());
  const float reach = waterReach();
  // The waves' clock is the scene's, as the renderer reads it: every step of a frame sees
  // the frame's time (at 60 frames a second, within one step of its own).
  const float time = float(scene_->engine().time().timeSinceSceneLoaded());
  for (auto& wp : wheels_) {
    if (!wp->owner || !wp->owner->inWorld) continue;
    contacts.push_back(castWheel(*wp, reach, time));
    if (contacts.back().ray) ++wp->owner->groundedWheels;
  }
  for (const WheelContact& c : contacts) driveWheel(c, dt);
}

// How much further than its own length a wheel's ray must look to find a moving water's
// collider (under the lowest trough) when the surface itself is within reach.
float World::waterReach() const {
  float reach = 0.f;
  for (const ColliderProxy* cp : waters_) {
    const WaterWaves& w = *cp->collider->waterWaves();
    if (!w.flat()) reach = std::max(reach, w.highest() - w.lowest());
  }
  return reach;
}

// The ray runs from the mount down the suspension axis, as long as the travel plus the
// radius. Our own body's colliders and triggers do not hold a wheel up.
WheelContact World::castWheel(WheelProxy& wp, float waterReach, float time) {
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
  if (waterReach <= 0.f) {
    c.ray = castRay(c.mount, c.mount - c.up * c.rayLength, filter);
    return c;
  }
  c.ray = castRay(c.mount, c.mount - c.up * (c.rayLength + waterReach), filter);
  meetWater(c, waterReach, time);
  return c;
}

// The ray was cast `waterReach` longer than the wheel's: a hit on moving water moves up
// to where the ray crosses the waves, found by one Newton step from the collider's hit
// along the surface's height and slope there (the ray is near upright and the waves
// gentle, so what is left is well under a millimetre); any hit then beyond the wheel's
// reach is none.
void World::meetWater(WheelContact& c, float waterReach, float time) const {
  if (!c.ray) return;
  const float cast = c.rayLength + waterReach;
  float along = c.ray->fraction * cast;
  const Collider& hit = *c.ray->collider->collider;
  const WaterWaves* waves = hit.waterWaves();
  if (waves && !waves->flat() && c.up.y > 0.2f) {
    const Vec3 p = c.mount - c.up * along;
    const WaterWaves::Surface s = waves->surfaceAt(p.x, p.z, time);
    // How fast the gap to the surface closes along the ray: its fall, less the rise of
    // the surface under its lean.
    const float closing = c.up.y - s.slope.x * c.up.x - s.slope.y * c.up.z;
    along += (p.y - hit.waterLevel() - s.height) / std::max(closing, 0.1f);
    // A mount under the waves pushes as hard as a bottomed-out wheel: the collider lies
    // under the troughs, so nothing else would bring a sunken craft back up.
    along = std::max(along, 0.f);
    c.ray->normal = s.normal();
  }
  if (along > c.rayLength) {
    c.ray.reset();
    return;
  }
  c.ray->fraction = along / c.rayLength;
}

void World::driveWheel(const WheelContact& c, float dt) {
  PhysicsWheel& w = *c.wheel->wheel;
  BodyProxy& owner = *c.wheel->owner;
  const float travel = w.suspensionDistance();
  if (!c.ray || owner.handle.kind != Kind::DynamicBody) {
    spinWheel(w,
              wheel_model::spinFree(w.omega_, w.motorTorque(), w.brakeTorque(),
                                    0.5f * w.mass() * w.radius() * w.radius(), dt),
              dt);
    w.grounded_ = c.ray.has_value();
    w.extension_ =
        c.ray ? std::clamp(c.ray->fraction * c.rayLength - w.radius(), 0.f, travel) : travel;
    w.hit_ = {};
    return;
  }
  const ContactFrame f = contactFrame(c, owner);
  // Below zero when bottomed out: the spring keeps stiffening rather than giving way.
  const float extension = std::max(c.ray->fraction * c.rayLength - w.radius(), -w.radius());
  const float load = suspensionLoad(w, c.up, f, owner, extension, dt);
  const wheel_model::TyreOutput tyre = tyreForces(w, w.omega_, f, owner, load, dt);
  push(owner, f, c.up * load + f.forward * tyre.forwardForce + f.right * tyre.sidewaysForce);

  spinWheel(w, tyre.omega, dt);
  w.grounded_ = true;
  w.extension_ = std::clamp(extension, 0.f, travel);
  w.hit_ = {f.point,          f.normal,          f.forward, f.right, c.ray->collider->collider,
            tyre.forwardSlip, tyre.sidewaysSlip, load};
}

void World::spinWheel(PhysicsWheel& w, float omega, float dt) {
  w.omega_ = omega;
  w.spinAngle_ = std::fmod(w.spinAngle_ + omega * dt, glm::two_pi<float>());
}

}  // namespace engine::physics_impl
