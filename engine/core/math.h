// Vector and rotation types of the engine, and the Euler-angle convention:
// y up, z forward, x right; angles in degrees, applied roll (z), pitch (x), yaw (y),
// read back in 0..360. Positive yaw turns clockwise seen from above.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kUp{0.f, 1.f, 0.f};
inline constexpr Vec3 kForward{0.f, 0.f, 1.f};
inline constexpr Vec3 kRight{1.f, 0.f, 0.f};

// Rotation from Euler angles in degrees (x = pitch, y = yaw, z = roll).
Quat fromEuler(const Vec3& degrees);
// Euler angles in degrees, each in 0..360, of a rotation; inverse of fromEuler.
Vec3 toEuler(const Quat& q);
// Rotation turning `forward` (z) towards `direction` with `up` kept as close as possible.
Quat lookRotation(const Vec3& direction, const Vec3& up = kUp);
// Rotation of `degrees` about `axis`.
Quat angleAxis(float degrees, const Vec3& axis);
// Angle in degrees between two directions, 0..180.
float angleBetween(const Vec3& a, const Vec3& b);
// Angle in degrees from `from` to `to` about `axis`, -180..180.
float signedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);

}  // namespace engine
