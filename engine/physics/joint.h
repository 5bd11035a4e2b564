// A joint between the rigid body on this object and a connected body (or a fixed point
// in the world when there is none): a ball with a swing cone and twist limit, a hinge
// with angle limits, or a fixed weld. Enough for ragdolls whose limbs hang loose but
// stay joined. The anchor is where the joint sits, in this object's local space.
#pragma once

#include "engine/core/clone_map.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/proxy_ref.h"

namespace engine {

class Rigidbody;

namespace physics_impl {
class World;
struct JointProxy;
}  // namespace physics_impl

enum class JointType { Ball, Hinge, Fixed };

class Joint : public ComponentOf<Joint> {
 public:
  Joint() = default;
  Joint(const Joint&) = default;
  ~Joint() override;

  JointType type() const { return type_; }
  void setType(JointType type);
  Rigidbody* connectedBody() const { return connectedBody_; }
  void setConnectedBody(Rigidbody* body);
  const Vec3& anchor() const { return anchor_; }
  void setAnchor(const Vec3& local);
  // Hinge axis, or the ball's twist axis, in this object's local space.
  const Vec3& axis() const { return axis_; }
  void setAxis(const Vec3& local);

  // Ball: how far the connected body may swing off the axis, and twist about it
  // (degrees, each way). 180 swing means unlimited.
  float swingLimit() const { return swingLimit_; }
  void setSwingLimit(float degrees);
  float twistLimit() const { return twistLimit_; }
  void setTwistLimit(float degrees);
  // Hinge: the angle range about the axis, degrees. Equal limits of 0 mean free.
  float lowerLimit() const { return lowerLimit_; }
  float upperLimit() const { return upperLimit_; }
  void setLimits(float lowerDegrees, float upperDegrees);

  // Jointed bodies do not collide with each other unless this is set.
  bool enableCollision() const { return enableCollision_; }
  void setEnableCollision(bool enable);

  void remapReferences(const CloneMap& map) override;

 protected:
  void onEnabled() override;
  void onDisabled() override;

 private:
  friend class physics_impl::World;
  void changed();

  JointType type_ = JointType::Ball;
  Rigidbody* connectedBody_ = nullptr;
  Vec3 anchor_{0.f};
  Vec3 axis_{1.f, 0.f, 0.f};
  float swingLimit_ = 60.f;
  float twistLimit_ = 30.f;
  float lowerLimit_ = 0.f;
  float upperLimit_ = 0.f;
  bool enableCollision_ = false;
  ProxyRef<physics_impl::JointProxy> proxy_;
};

}  // namespace engine
