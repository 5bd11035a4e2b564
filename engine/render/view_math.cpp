/*
 * Builds the view matrix from a transform and the projections from lens values, first forcing
 * degenerate input into a range that cannot divide by zero.
 */
#include "engine/render/view_math.h"

#include <algorithm>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/transform.h"

namespace engine {

Mat4 viewMatrixOf(const Transform& t) {
  const Mat4 eyeToWorld = glm::translate(Mat4(1.f), t.position()) * glm::mat4_cast(t.rotation());
  return glm::inverse(eyeToWorld);
}

Mat4 perspectiveLh(float fieldOfViewDegrees, float aspect, float nearClip, float farClip) {
  const float fov = std::clamp(fieldOfViewDegrees, 1.f, 179.f);
  nearClip = std::max(nearClip, 1e-4f);
  // Relies on near being raised already: 0 and 0 become 0.0001 and 0.0001001.
  farClip = std::max(farClip, nearClip * 1.001f);
  return glm::perspectiveLH_NO(glm::radians(fov), std::max(aspect, 1e-4f), nearClip, farClip);
}

Mat4 orthographicLh(float halfHeight, float aspect, float nearClip, float farClip) {
  const float h = std::max(halfHeight, 1e-4f);
  const float w = h * std::max(aspect, 1e-4f);
  // Near may be zero or negative here, so only an empty or reversed range is changed.
  if (farClip <= nearClip) farClip = nearClip + 1e-3f;
  return glm::orthoLH_NO(-w, w, -h, h, nearClip, farClip);
}

}  // namespace engine
