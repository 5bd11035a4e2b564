// A rigid body on a scene object: mass, damping, freeze flags, forces and velocities.
// Colliders on the object and below it (down to the next body) make up its shape. After
// every physics step the body drives the object's transform; moving the transform by
// hand teleports the body. Angular quantities are in radians per second, world axes.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/proxy_ref.h"

namespace engine {

namespace physics_impl {
class World;
struct BodyProxy;
}  // namespace physics_impl

enum class ForceMode {
  Force,           // newtons, over the next step
  Acceleration,    // metres per second squared, whatever the mass
  Impulse,         // newton seconds, at once
  VelocityChange,  // metres per second, at once, whatever the mass
};

// Freeze flags. Positions freeze along the world axes; rotations freeze about the
// body's own axes, so a frozen roll stays frozen whichever way the body is heading.
enum class Freeze : unsigned {
  None = 0,
  PositionX = 1u << 1,
  PositionY = 1u << 2,
  PositionZ = 1u << 3,
  RotationX = 1u << 4,
  RotationY = 1u << 5,
  RotationZ = 1u << 6,
  Position = PositionX | PositionY | PositionZ,
  Rotation = RotationX | RotationY | RotationZ,
  All = Position | Rotation,
};
constexpr Freeze operator|(Freeze a, Freeze b) {
  return static_cast<Freeze>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr Freeze operator&(Freeze a, Freeze b) {
  return static_cast<Freeze>(static_cast<unsigned>(a) & static_cast<unsigned>(b));
}
constexpr Freeze operator~(Freeze a) {
  return static_cast<Freeze>(~static_cast<unsigned>(a) & static_cast<unsigned>(Freeze::All));
}
constexpr bool any(Freeze f) {
  return f != Freeze::None;
}

class Rigidbody : public ComponentOf<Rigidbody> {
 public:
  Rigidbody() = default;
  Rigidbody(const Rigidbody&) = default;
  ~Rigidbody() override;

  float mass() const { return mass_; }
  void setMass(float mass);
  // Linear damping: each step the velocity is divided by (1 + drag × dt).
  float drag() const { return drag_; }
  void setDrag(float drag) { drag_ = drag < 0.f ? 0.f : drag; }
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag) { angularDrag_ = drag < 0.f ? 0.f : drag; }

  // Local offset from the object's origin; (0, 0, 0) until set.
  const Vec3& centerOfMass() const { return centerOfMass_; }
  void setCenterOfMass(const Vec3& local);
  Vec3 worldCenterOfMass() const;

  Freeze constraints() const { return constraints_; }
  void setConstraints(Freeze constraints);

  // A kinematic body follows its transform (or movePosition/moveRotation) and pushes
  // dynamic bodies out of the way; forces do nothing to it.
  bool isKinematic() const { return kinematic_; }
  void setKinematic(bool kinematic);
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool use);
  // Resting bodies fall asleep unless this is off; bodies with wheels never sleep.
  bool sleepAllowed() const { return sleepAllowed_; }
  void setSleepAllowed(bool allowed);
  bool isSleeping() const;
  void wakeUp();

  // Writes respect the freeze flags.
  Vec3 velocity() const;
  void setVelocity(const Vec3& velocity);
  Vec3 angularVelocity() const;
  void setAngularVelocity(const Vec3& radiansPerSecond);
  // Velocity of a world point moving with the body.
  Vec3 pointVelocity(const Vec3& worldPoint) const;

  void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void addRelativeForce(const Vec3& localForce, ForceMode mode = ForceMode::Force);
  void addTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
  void addRelativeTorque(const Vec3& localTorque, ForceMode mode = ForceMode::Force);
  void addForceAtPosition(const Vec3& force, const Vec3& worldPoint,
                          ForceMode mode = ForceMode::Force);

  // Kinematic bodies move there over the next step (dragging what they touch); dynamic
  // bodies are put there at once, keeping their velocity.
  void movePosition(const Vec3& position);
  void moveRotation(const Quat& rotation);
  // The object's pose as the simulation has it.
  Vec3 position() const;
  Quat rotation() const;

 protected:
  void onEnabled() override;
  void onDisabled() override;

 private:
  friend class physics_impl::World;
  // The record with its simulation body built (pending registrations are brought in
  // first), or null while the body is not in the world.
  physics_impl::BodyProxy* live() const;

  float mass_ = 1.f;
  float drag_ = 0.f;
  float angularDrag_ = 0.05f;
  Vec3 centerOfMass_{0.f};
  Freeze constraints_ = Freeze::None;
  bool kinematic_ = false;
  bool useGravity_ = true;
  bool sleepAllowed_ = true;
  // Held while the body is out of the world, handed to it when it goes live.
  Vec3 velocity_{0.f};
  Vec3 angularVelocity_{0.f};
  ProxyRef<physics_impl::BodyProxy> proxy_;
};

}  // namespace engine
