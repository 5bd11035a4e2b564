// The physics wheel: a ray-cast suspension and a slip-based tyre acting on the rigid
// body above it. Put it on a child object of the body; the object's position is where
// the suspension is mounted and the wheel hangs down its local -y axis, rolling along
// its local z. See docs/architecture.md, "Physics wheel", for the model.
#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/proxy_ref.h"
#include "engine/physics/wheel_model.h"

namespace engine {

class Collider;
class Rigidbody;

namespace physics_impl {
class World;
struct WheelProxy;
}  // namespace physics_impl

struct WheelHit {
  Vec3 point{0.f};
  Vec3 normal{0.f, 1.f, 0.f};
  Vec3 forwardDir{0.f, 0.f, 1.f};
  Vec3 sidewaysDir{1.f, 0.f, 0.f};
  Collider* collider = nullptr;
  float forwardSlip = 0.f;   // (rim speed - ground speed) / the larger; + spinning, - skidding
  float sidewaysSlip = 0.f;  // slip angle, radians, positive sliding to the right
  float force = 0.f;         // suspension force, newtons
};

class PhysicsWheel : public ComponentOf<PhysicsWheel> {
 public:
  PhysicsWheel() = default;
  PhysicsWheel(const PhysicsWheel&) = default;
  ~PhysicsWheel() override;

  float radius() const { return radius_; }
  void setRadius(float radius) { radius_ = radius > 0.01f ? radius : 0.01f; }
  // Sets the wheel's spin inertia (a disc: mass × radius² / 2), not the body's mass.
  float mass() const { return mass_; }
  void setMass(float mass) { mass_ = mass > 0.01f ? mass : 0.01f; }
  // Local offset of the mount from the object's origin.
  const Vec3& center() const { return center_; }
  void setCenter(const Vec3& center) { center_ = center; }
  float suspensionDistance() const { return suspensionDistance_; }
  void setSuspensionDistance(float d) { suspensionDistance_ = d > 0.f ? d : 0.f; }
  const SuspensionSpring& suspensionSpring() const { return spring_; }
  void setSuspensionSpring(const SuspensionSpring& spring) { spring_ = spring; }
  const FrictionCurve& forwardFriction() const { return forwardFriction_; }
  void setForwardFriction(const FrictionCurve& curve) { forwardFriction_ = curve; }
  const FrictionCurve& sidewaysFriction() const { return sidewaysFriction_; }
  void setSidewaysFriction(const FrictionCurve& curve) { sidewaysFriction_ = curve; }

  // Newton metres; positive drives forward.
  float motorTorque() const { return motorTorque_; }
  void setMotorTorque(float torque) { motorTorque_ = torque; }
  float brakeTorque() const { return brakeTorque_; }
  void setBrakeTorque(float torque) { brakeTorque_ = torque < 0.f ? 0.f : torque; }
  // Degrees about the mount's up axis; positive turns right (clockwise from above).
  float steerAngle() const { return steerAngle_; }
  void setSteerAngle(float degrees) { steerAngle_ = degrees; }

  // As of the last physics step.
  float rpm() const;
  bool isGrounded() const { return grounded_; }
  std::optional<WheelHit> groundHit() const;
  bool getGroundHit(WheelHit& hit) const;
  // Where the wheel's centre is and how it is turned (steer and spin), for the visuals.
  void worldPose(Vec3& position, Quat& rotation) const;

  Rigidbody* attachedRigidbody() const;

 protected:
  void onEnabled() override;
  void onDisabled() override;

 private:
  friend class physics_impl::World;

  float radius_ = 0.5f;
  float mass_ = 20.f;
  Vec3 center_{0.f};
  float suspensionDistance_ = 0.3f;
  SuspensionSpring spring_{};
  FrictionCurve forwardFriction_{0.4f, 1.f, 0.8f, 0.5f, 1.f};
  FrictionCurve sidewaysFriction_{0.2f, 1.f, 0.5f, 0.75f, 1.f};
  float motorTorque_ = 0.f;
  float brakeTorque_ = 0.f;
  float steerAngle_ = 0.f;

  // Written by the world every step.
  float omega_ = 0.f;
  float spinAngle_ = 0.f;  // radians, for the visual pose
  float extension_ = 0.f;
  bool grounded_ = false;
  WheelHit hit_{};
  ProxyRef<physics_impl::WheelProxy> proxy_;
};

}  // namespace engine
