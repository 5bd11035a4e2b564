// Conversions between the engine's maths types and Bullet's. Internal to engine/physics.
#pragma once

#include <btBulletDynamicsCommon.h>

#include "engine/core/math.h"

namespace engine::physics_impl {

inline btVector3 toBt(const Vec3& v) {
  return {v.x, v.y, v.z};
}
inline btQuaternion toBt(const Quat& q) {
  return {q.x, q.y, q.z, q.w};
}
inline Vec3 toVec(const btVector3& v) {
  return {v.x(), v.y(), v.z()};
}
inline Quat toQuat(const btQuaternion& q) {
  return Quat(q.w(), q.x(), q.y(), q.z());
}

// A position and rotation without scale: what rigid bodies and collision objects have.
struct Pose {
  Vec3 position{0.f};
  Quat rotation{1.f, 0.f, 0.f, 0.f};

  bool operator==(const Pose&) const = default;
  Pose operator*(const Pose& local) const {
    return {position + rotation * local.position, rotation * local.rotation};
  }
  Pose inverse() const {
    const Quat inv = glm::inverse(rotation);
    return {inv * -position, inv};
  }
  Vec3 apply(const Vec3& p) const { return position + rotation * p; }
};

inline btTransform toBt(const Pose& p) {
  return btTransform(toBt(p.rotation), toBt(p.position));
}
inline Pose toPose(const btTransform& t) {
  return {toVec(t.getOrigin()), toQuat(t.getRotation())};
}

}  // namespace engine::physics_impl
