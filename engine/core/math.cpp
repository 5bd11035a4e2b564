/*
 * Converts between Euler angles and quaternions, builds look rotations and measures angles.
 * toEuler reads matrix cells that follow from the product order in fromEuler, so the two must
 * change together.
 */
#include "engine/core/math.h"

#include <cmath>

namespace engine {
namespace {

float wrap360(float degrees) {
  float d = std::fmod(degrees, 360.f);
  if (d < 0.f) d += 360.f;
  // fmod can hand back exactly 360 after the addition for tiny negatives.
  return d >= 360.f ? 0.f : d;
}

}  // namespace

Quat fromEuler(const Vec3& degrees) {
  const Vec3 r = glm::radians(degrees);
  const Quat yaw = glm::angleAxis(r.y, kUp);
  const Quat pitch = glm::angleAxis(r.x, kRight);
  const Quat roll = glm::angleAxis(r.z, kForward);
  return yaw * pitch * roll;
}

Vec3 toEuler(const Quat& q) {
  // R = Ry * Rx * Rz; glm matrices are column-major, so R[row][col] is m[col][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  // This cell is -sin(pitch). Past 0.99999, about 89.7 degrees, cos(pitch) nears 0 and the atan2
  // arguments below would be mostly rounding noise.
  const float r12 = m[2][1];
  float pitch, yaw, roll;
  if (std::abs(r12) < 0.99999f) {
    pitch = std::asin(-r12);
    yaw = std::atan2(m[2][0], m[2][2]);
    roll = std::atan2(m[0][1], m[1][1]);
  } else {
    // Looking straight up or down: roll folds into yaw.
    pitch = r12 < 0.f ? glm::half_pi<float>() : -glm::half_pi<float>();
    // Pitch 90, yaw 50, roll 20 reads back as yaw 30, roll 0: the same rotation in other angles.
    yaw = std::atan2(-m[0][2], m[0][0]);
    roll = 0.f;
  }
  return {wrap360(glm::degrees(pitch)), wrap360(glm::degrees(yaw)), wrap360(glm::degrees(roll))};
}

Quat lookRotation(const Vec3& direction, const Vec3& up) {
  const float len = glm::length(direction);
  if (len < 1e-6f) return Quat(1.f, 0.f, 0.f, 0.f);
  const Vec3 f = direction / len;
  Vec3 r = glm::cross(up, f);
  // An up parallel to the direction gives no right vector. Looking straight up has f.y = 1, so
  // kForward stands in.
  if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.9f ? kUp : kForward, f);
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);
  return glm::quat_cast(glm::mat3(r, u, f));
}

Quat angleAxis(float degrees, const Vec3& axis) {
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

float angleBetween(const Vec3& a, const Vec3& b) {
  const float denom = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
  if (denom < 1e-12f) return 0.f;
  // Rounding can push the cosine just past 1, where acos returns NaN.
  const float c = glm::clamp(glm::dot(a, b) / denom, -1.f, 1.f);
  return glm::degrees(std::acos(c));
}

float signedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
  const float unsignedAngle = angleBetween(from, to);
  // From kForward to kRight about kUp the cross product points up, giving +90.
  const float sign = glm::dot(axis, glm::cross(from, to)) < 0.f ? -1.f : 1.f;
  return unsignedAngle * sign;
}

}  // namespace engine
