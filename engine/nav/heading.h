// Heading on the water: the yaw of a forward direction seen from above (0 = +z,
// 90 = +x, clockwise), and turning an object about the world's up axis to a heading
// while keeping whatever pitch and roll it has. Shared by the agent and the follower.
#pragma once

#include "engine/core/transform.h"

namespace engine {

// Degrees, -180..180, of the horizontal part of a direction; 0 for a vertical one.
float headingOf(const Vec3& direction);
float headingOf(const Transform& transform);
void setHeading(Transform& transform, float degrees);
// The same, for a caller that already knows the object's heading (`current`, as
// headingOf(transform) gives it): saves reading it off the rotation again.
void setHeading(Transform& transform, float current, float degrees);

}  // namespace engine
