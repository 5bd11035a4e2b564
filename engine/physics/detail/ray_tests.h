// Exact ray tests against the primitive shapes, in the shape's own frame. Bullet's
// general convex cast drifts and misses on large boxes (a water plane a few hundred
// metres wide), so rays against boxes, spheres and capsules use these instead. A ray
// starting inside a shape does not hit it.
#pragma once

#include <optional>

#include "engine/core/math.h"

namespace engine::physics_impl {

struct LocalRayHit {
  float fraction = 1.f;  // along from..to
  Vec3 normal{0.f, 1.f, 0.f};
};

std::optional<LocalRayHit> rayBox(const Vec3& from, const Vec3& to, const Vec3& half);
std::optional<LocalRayHit> raySphere(const Vec3& from, const Vec3& to, float radius);
// A capsule along `axis` (0 x, 1 y, 2 z), its cylinder running from -halfHeight to
// +halfHeight.
std::optional<LocalRayHit> rayCapsule(const Vec3& from, const Vec3& to, float radius,
                                      float halfHeight, int axis);

}  // namespace engine::physics_impl
