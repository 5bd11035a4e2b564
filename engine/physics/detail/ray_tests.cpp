/*
 * Solves for the point where a segment first enters a box, sphere or capsule centred on the
 * origin, and gives it as a fraction of the segment with a unit outward normal. The sphere and the
 * capsule's ends share one quadratic solver; the box is cut down slab by slab. A miss, or a start
 * inside the shape, gives an empty result.
 */
#include "engine/physics/detail/ray_tests.h"

#include <algorithm>
#include <cmath>

namespace engine::physics_impl {
namespace {

// Entry of the ray into a sphere at `centre`, as a fraction; none if it starts inside.
std::optional<float> sphereEntry(const Vec3& from, const Vec3& d, const Vec3& centre, float r) {
  const Vec3 m = from - centre;
  const float c = glm::dot(m, m) - r * r;
  if (c <= 0.f) return std::nullopt;
  const float a = glm::dot(d, d);
  const float b = glm::dot(m, d);
  const float disc = b * b - a * c;
  // A ray heading away or of zero length has `b >= 0` and leaves here, so `a` is not zero in the
  // division below.
  if (disc < 0.f || b >= 0.f) return std::nullopt;
  // The smaller root is the entry. From (0,0,-5) along (0,0,10) with radius 1 at the origin: a =
  // 100, b = -50, c = 24, disc = 100, so t = (50 - 10) / 100 = 0.4, at z = -1.
  const float t = (-b - std::sqrt(disc)) / a;
  if (t < 0.f || t > 1.f) return std::nullopt;
  return t;
}

}  // namespace

std::optional<LocalRayHit> rayBox(const Vec3& from, const Vec3& to, const Vec3& half) {
  if (std::abs(from.x) <= half.x && std::abs(from.y) <= half.y && std::abs(from.z) <= half.z)
    return std::nullopt;
  const Vec3 d = to - from;
  float enter = 0.f, leave = 1.f;
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(d[i]) < 1e-12f) {
      if (std::abs(from[i]) > half[i]) return std::nullopt;
      continue;
    }
    float t0 = (-half[i] - from[i]) / d[i];
    float t1 = (half[i] - from[i]) / d[i];
    if (t0 > t1) std::swap(t0, t1);
    // The slab entered last is the face that is hit. With half extents of 1, from (-3,0,0) to
    // (1,0,0), x gives t0 = 0.5 and t1 = 1, so the hit is at 0.5 with normal (-1,0,0).
    if (t0 > enter) {
      enter = t0;
      axis = i;
    }
    leave = std::min(leave, t1);
    if (enter > leave) return std::nullopt;
  }
  if (axis < 0) return std::nullopt;
  LocalRayHit hit;
  hit.fraction = enter;
  hit.normal = Vec3(0.f);
  hit.normal[axis] = d[axis] > 0.f ? -1.f : 1.f;
  return hit;
}

std::optional<LocalRayHit> raySphere(const Vec3& from, const Vec3& to, float radius) {
  const auto t = sphereEntry(from, to - from, Vec3(0.f), radius);
  if (!t) return std::nullopt;
  return LocalRayHit{*t, glm::normalize(from + (to - from) * *t)};
}

// The side of the cylinder, then the two end spheres; the nearest entry wins.
std::optional<LocalRayHit> rayCapsule(const Vec3& from, const Vec3& to, float radius,
                                      float halfHeight, int axis) {
  Vec3 along(0.f);
  along[axis] = 1.f;
  const Vec3 d = to - from;
  auto radial = [&](const Vec3& v) { return v - along * glm::dot(v, along); };
  const float h0 = glm::dot(from, along);
  const Vec3 r0 = radial(from);
  const Vec3 nearest = along * std::clamp(h0, -halfHeight, halfHeight);
  if (glm::length(from - nearest) <= radius) return std::nullopt;
  const bool insideSide = glm::dot(r0, r0) <= radius * radius;

  std::optional<LocalRayHit> best;
  auto keep = [&](float t, const Vec3& normal) {
    if (!best || t < best->fraction) best = LocalRayHit{t, normal};
  };
  const Vec3 rd = radial(d);
  const float a = glm::dot(rd, rd);
  if (!insideSide && a > 1e-12f) {
    const float b = glm::dot(r0, rd);
    const float c = glm::dot(r0, r0) - radius * radius;
    const float disc = b * b - a * c;
    if (disc >= 0.f && b < 0.f) {
      const float t = (-b - std::sqrt(disc)) / a;
      const float h = h0 + glm::dot(d, along) * t;
      // A point beyond the straight part lies on the endless cylinder but not on the capsule; the
      // end spheres answer for it.
      if (t >= 0.f && t <= 1.f && std::abs(h) <= halfHeight)
        keep(t, glm::normalize(radial(from + d * t)));
    }
  }
  for (float end : {-halfHeight, halfHeight}) {
    const Vec3 centre = along * end;
    if (auto t = sphereEntry(from, d, centre, radius))
      keep(*t, glm::normalize(from + d * *t - centre));
  }
  return best;
}

}  // namespace engine::physics_impl
