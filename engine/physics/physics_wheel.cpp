/*
 * Registers the wheel with the physics world while enabled, and turns the spin, extension and
 * contact the world writes each step into rpm, ground hits and a pose for the visuals.
 */
#include "engine/physics/physics_wheel.h"

#include "engine/core/game_object.h"
#include "engine/physics/detail/world.h"

namespace engine {

PhysicsWheel::~PhysicsWheel() = default;

void PhysicsWheel::onEnabled() {
  physics_impl::worldOf(scene()).addWheel(*this);
}

void PhysicsWheel::onDisabled() {
  physics_impl::worldOf(scene()).removeWheel(*this);
  // Reads as airborne with the suspension fully extended; the old hit_ stays but is hidden behind
  // grounded_.
  grounded_ = false;
  extension_ = suspensionDistance_;
}

float PhysicsWheel::rpm() const {
  // Radians per second to turns per minute: 2π gives 60.
  return omega_ * 60.f / glm::two_pi<float>();
}

std::optional<WheelHit> PhysicsWheel::groundHit() const {
  if (!grounded_) return std::nullopt;
  return hit_;
}

bool PhysicsWheel::getGroundHit(WheelHit& hit) const {
  if (!grounded_) return false;
  hit = hit_;
  return true;
}

void PhysicsWheel::worldPose(Vec3& position, Quat& rotation) const {
  const Transform& t = transform();
  const Quat mount = t.rotation();
  position = t.transformPoint(center_) - mount * kUp * extension_;
  // Applied right to left: spin about the axle, then steer, then the mount.
  rotation =
      mount * glm::angleAxis(glm::radians(steerAngle_), kUp) * glm::angleAxis(spinAngle_, kRight);
}

Rigidbody* PhysicsWheel::attachedRigidbody() const {
  physics_impl::BodyProxy* b = physics_impl::World::nearestBody(gameObject());
  return b ? b->body : nullptr;
}

}  // namespace engine
