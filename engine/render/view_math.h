// View and projection matrices for our left-handed axes (x right, y up, z forward): a
// camera or projector looks along its +z, and clip space comes out as GL expects.
#pragma once

#include "engine/core/math.h"

namespace engine {

class Transform;

// World to the eye space of `t`: position and rotation only, scale ignored.
Mat4 viewMatrixOf(const Transform& t);
Mat4 perspectiveLh(float fieldOfViewDegrees, float aspect, float nearClip, float farClip);
// `halfHeight` world units above and below the axis.
Mat4 orthographicLh(float halfHeight, float aspect, float nearClip, float farClip);

}  // namespace engine
