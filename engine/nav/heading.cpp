/*
 * Reads yaw from x and z, and turns objects by the difference to a wanted yaw.
 */
#include "engine/nav/heading.h"

#include <cmath>

#include "engine/core/smoothing.h"

namespace engine {

float headingOf(const Vec3& d) {
  if (d.x * d.x + d.z * d.z < 1e-12f) return 0.f;
  return glm::degrees(std::atan2(d.x, d.z));
}

float headingOf(const Transform& transform) {
  return headingOf(transform.forward());
}

void setHeading(Transform& transform, float degrees) {
  setHeading(transform, headingOf(transform), degrees);
}

void setHeading(Transform& transform, float current, float degrees) {
  const float turn = deltaAngle(current, degrees);
  if (turn == 0.f) return;
  // Multiplied from the left, the turn is about the world's up axis; from the right it would tilt
  // with the object.
  transform.setRotation(angleAxis(turn, kUp) * transform.rotation());
}

}  // namespace engine
