/*
 * The component keeps a body's settings and passes them, with forces and velocities, to its Bullet
 * body while it is in the physics world. Calls that need the simulation go through live(), which
 * first flushes pending changes and gives null when there is no body. Without one, velocities are
 * held in fields, poses come from the transform and forces are dropped. Kinematic bodies also
 * ignore forces and velocity writes, and take move targets instead.
 */
#include "engine/physics/rigidbody.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/detail/world.h"

namespace engine {
namespace {

using physics_impl::toBt;
using physics_impl::toVec;

// A mask to multiply a world velocity by: 0 on each frozen axis, 1 on the others.
Vec3 linearFactor(Freeze f) {
  return {any(f & Freeze::PositionX) ? 0.f : 1.f, any(f & Freeze::PositionY) ? 0.f : 1.f,
          any(f & Freeze::PositionZ) ? 0.f : 1.f};
}

// Removes the spin about the frozen axes of a body turned by `rotation`.
Vec3 freezeSpin(Freeze f, const Quat& rotation, const Vec3& spin) {
  // Rotations freeze about the body's own axes, so the spin is taken into local space, masked and
  // turned back. With RotationX frozen and the body yawed 90 degrees, a world spin of (0, 0, 2) is
  // (-2, 0, 0) locally and is removed altogether.
  Vec3 local = glm::inverse(rotation) * spin;
  if (any(f & Freeze::RotationX)) local.x = 0.f;
  if (any(f & Freeze::RotationY)) local.y = 0.f;
  if (any(f & Freeze::RotationZ)) local.z = 0.f;
  return rotation * local;
}

}  // namespace

Rigidbody::~Rigidbody() = default;

physics_impl::BodyProxy* Rigidbody::live() const {
  physics_impl::BodyProxy* b = proxy_.get();
  if (!b) return nullptr;
  // Getters come through here too, so merely reading a velocity can flush the world. The flush may
  // or may not produce a rigid, hence the second test below.
  if (!b->rigid || b->dirty) physics_impl::worldOf(scene()).flush();
  return b->rigid ? b : nullptr;
}

void Rigidbody::onEnabled() {
  physics_impl::worldOf(scene()).addBody(*this);
}
void Rigidbody::onDisabled() {
  physics_impl::worldOf(scene()).removeBody(*this);
}

void Rigidbody::setMass(float mass) {
  // The floor keeps mass_ above zero, which the ratio below divides by, and Bullet treats a mass
  // of zero as static.
  mass = std::max(mass, 1e-4f);
  if (mass == mass_) return;
  const float ratio = mass / mass_;
  mass_ = mass;
  physics_impl::BodyProxy* b = proxy_.get();
  if (!b || !b->rigid || b->dirty || kinematic_) return;  // a rebuild reads mass_
  // For an unchanged shape the inertia grows in step with the mass: going from 2 to 6 triples it.
  b->inertia *= ratio;
  b->rigid->setMassProps(mass_, toBt(b->inertia));
  // setMassProps overwrites the inverse mass and inertia, so the freeze flags have to be applied
  // after it.
  physics_impl::worldOf(scene()).applyFreeze(*b);
}

void Rigidbody::setCenterOfMass(const Vec3& local) {
  if (local == centerOfMass_) return;
  centerOfMass_ = local;
  if (proxy_) physics_impl::worldOf(scene()).updateCenterOfMass(*proxy_.get());
}

Vec3 Rigidbody::worldCenterOfMass() const {
  if (auto* b = live()) return toVec(b->rigid->getCenterOfMassPosition());
  return transform().transformPoint(centerOfMass_);
}

void Rigidbody::setConstraints(Freeze constraints) {
  if (constraints == constraints_) return;
  constraints_ = constraints;
  if (proxy_) physics_impl::worldOf(scene()).applyFreeze(*proxy_.get());
}

void Rigidbody::setKinematic(bool kinematic) {
  if (kinematic == kinematic_) return;
  kinematic_ = kinematic;
  if (proxy_) physics_impl::worldOf(scene()).bodyChanged(*this);
}

void Rigidbody::setUseGravity(bool use) {
  if (use == useGravity_) return;
  useGravity_ = use;
  if (proxy_) physics_impl::worldOf(scene()).applyGravityFlag(*proxy_.get());
}

void Rigidbody::setSleepAllowed(bool allowed) {
  if (allowed == sleepAllowed_) return;
  sleepAllowed_ = allowed;
  if (proxy_) physics_impl::worldOf(scene()).applyActivation(*proxy_.get());
}

// A body that is not in the world counts as awake.
bool Rigidbody::isSleeping() const {
  auto* b = live();
  return b && b->rigid->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::wakeUp() {
  // The true forces activation; a plain activate() leaves kinematic bodies as they are.
  if (auto* b = live()) b->rigid->activate(true);
}

Vec3 Rigidbody::velocity() const {
  if (auto* b = live()) return toVec(b->rigid->getLinearVelocity());
  return velocity_;
}

void Rigidbody::setVelocity(const Vec3& velocity) {
  // Masked before the branch, so a held velocity obeys the freeze flags as well: (3, 2, 1) with
  // PositionY frozen becomes (3, 0, 1).
  const Vec3 v = velocity * linearFactor(constraints_);
  auto* b = live();
  if (!b) {
    velocity_ = v;
    return;
  }
  if (kinematic_) return;
  b->rigid->setLinearVelocity(toBt(v));
  // A sleeping body would not move with its new velocity until something woke it.
  b->rigid->activate();
}

Vec3 Rigidbody::angularVelocity() const {
  if (auto* b = live()) return toVec(b->rigid->getAngularVelocity());
  return angularVelocity_;
}

void Rigidbody::setAngularVelocity(const Vec3& spin) {
  // The freeze uses the simulated rotation when the body is live and dynamic, otherwise the
  // transform's.
  const Vec3 w = freezeSpin(constraints_, rotation(), spin);
  auto* b = live();
  if (!b) {
    angularVelocity_ = w;
    return;
  }
  if (kinematic_) return;
  b->rigid->setAngularVelocity(toBt(w));
  b->rigid->activate();
}

Vec3 Rigidbody::pointVelocity(const Vec3& worldPoint) const {
  // The spin adds its cross product with the arm from the centre of mass: a spin of (0, 2, 0) at a
  // point 3 along z adds (6, 0, 0).
  return velocity() + glm::cross(angularVelocity(), worldPoint - worldCenterOfMass());
}

void Rigidbody::addForce(const Vec3& force, ForceMode mode) {
  auto* b = live();
  if (!b || kinematic_) return;
  btRigidBody& r = *b->rigid;
  r.activate();
  // Bullet gathers forces until the step but applies impulses to the velocity at once. The two
  // modes that disregard mass are multiplied by it to cancel Bullet's division: an acceleration of
  // 5 on a mass of 2 becomes a force of 10.
  switch (mode) {
    case ForceMode::Force:
      r.applyCentralForce(toBt(force));
      break;
    case ForceMode::Acceleration:
      r.applyCentralForce(toBt(force * mass_));
      break;
    case ForceMode::Impulse:
      r.applyCentralImpulse(toBt(force));
      break;
    case ForceMode::VelocityChange:
      r.applyCentralImpulse(toBt(force * mass_));
      break;
  }
}

void Rigidbody::addRelativeForce(const Vec3& localForce, ForceMode mode) {
  addForce(rotation() * localForce, mode);
}

void Rigidbody::addTorque(const Vec3& torque, ForceMode mode) {
  auto* b = live();
  if (!b || kinematic_) return;
  btRigidBody& r = *b->rigid;
  r.activate();
  switch (mode) {
    case ForceMode::Force:
      r.applyTorque(toBt(torque));
      break;
    case ForceMode::Impulse:
      r.applyTorqueImpulse(toBt(torque));
      break;
    // Whatever the inertia: a change of spin, spread over one fixed step for acceleration.
    case ForceMode::Acceleration:
      // Taken as radians per second squared: with a step of 0.02 s, 10 would add 0.2. Both spin
      // modes go through setAngularVelocity, so the freeze flags hold here too.
      setAngularVelocity(angularVelocity() + torque * Time::kFixedStep);
      break;
    case ForceMode::VelocityChange:
      setAngularVelocity(angularVelocity() + torque);
      break;
  }
}

void Rigidbody::addRelativeTorque(const Vec3& localTorque, ForceMode mode) {
  addTorque(rotation() * localTorque, mode);
}

void Rigidbody::addForceAtPosition(const Vec3& force, const Vec3& worldPoint, ForceMode mode) {
  auto* b = live();
  if (!b || kinematic_) return;
  btRigidBody& r = *b->rigid;
  r.activate();
  // Bullet wants the arm from the centre of mass in world axes, not the point itself; a zero arm
  // gives no spin.
  const btVector3 at = toBt(worldPoint) - r.getCenterOfMassPosition();
  switch (mode) {
    case ForceMode::Force:
      r.applyForce(toBt(force), at);
      break;
    case ForceMode::Acceleration:
      r.applyForce(toBt(force * mass_), at);
      break;
    case ForceMode::Impulse:
      r.applyImpulse(toBt(force), at);
      break;
    case ForceMode::VelocityChange:
      r.applyImpulse(toBt(force * mass_), at);
      break;
  }
}

void Rigidbody::movePosition(const Vec3& position) {
  physics_impl::BodyProxy* b = live();
  if (b && kinematic_) {
    // Only a target: the next step moves the body there and clears it, and a second call before
    // then replaces it.
    b->movePosition = position;
    return;
  }
  transform().setPosition(position);
  if (!b) return;
  // A dynamic body goes there now; the transform already agrees, so the next step does
  // not see a hand-made move.
  physics_impl::worldOf(scene()).teleport(*b, physics_impl::objectPose(gameObject()));
}

void Rigidbody::moveRotation(const Quat& rotation) {
  physics_impl::BodyProxy* b = live();
  if (b && kinematic_) {
    b->moveRotation = rotation;
    return;
  }
  // The teleport below takes the whole pose from the transform, so the simulated position is
  // written there first; a transform lagging behind the body would otherwise drag it back.
  if (b) transform().setPosition(position());
  transform().setRotation(rotation);
  if (!b) return;
  physics_impl::worldOf(scene()).teleport(*b, physics_impl::objectPose(gameObject()));
}

// A dynamic body answers from the simulation, which may be ahead of its transform. A kinematic one
// answers from the transform, so a pending movePosition target does not show until the step has
// run.
Vec3 Rigidbody::position() const {
  auto* b = live();
  if (b && !kinematic_) return physics_impl::worldOf(scene()).objectPoseFromBody(*b).position;
  return transform().position();
}

Quat Rigidbody::rotation() const {
  auto* b = live();
  if (b && !kinematic_) return physics_impl::worldOf(scene()).objectPoseFromBody(*b).rotation;
  return transform().rotation();
}

}  // namespace engine
