/*
 * Turns a ring of control points into a dense closed polyline with a width and an arc length
 * stored for each point. The constructor does all the curve work; afterwards at finds the segment
 * for a distance by binary search and interpolates along it. curvature and even are built on at,
 * so they share its wrapping round the lap.
 */
#include "content/tracks/centre_line.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

using engine::Vec2;

constexpr float kStep = 0.4f;  // metres between polyline points

// Knot spacing is the square root of the distance: points 9 m apart get knots 3 apart. The floor
// keeps coincident points from causing a division by zero in catmullRom.
float knot(float t, const Vec2& a, const Vec2& b) {
  return t + std::max(std::sqrt(glm::length(b - a)), 1e-3f);
}

// Centripetal Catmull-Rom between p1 and p2 (Barry and Goldman's form); it never loops
// or cusps, so a course drawn with uneven point spacing stays smooth.
Vec2 catmullRom(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3, float u) {
  const float t0 = 0.f, t1 = knot(t0, p0, p1), t2 = knot(t1, p1, p2), t3 = knot(t2, p2, p3);
  const float t = t1 + (t2 - t1) * u;
  const Vec2 a1 = p0 * ((t1 - t) / (t1 - t0)) + p1 * ((t - t0) / (t1 - t0));
  const Vec2 a2 = p1 * ((t2 - t) / (t2 - t1)) + p2 * ((t - t1) / (t2 - t1));
  const Vec2 a3 = p2 * ((t3 - t) / (t3 - t2)) + p3 * ((t - t2) / (t3 - t2));
  const Vec2 b1 = a1 * ((t2 - t) / (t2 - t0)) + a2 * ((t - t0) / (t2 - t0));
  const Vec2 b2 = a2 * ((t3 - t) / (t3 - t1)) + a3 * ((t - t1) / (t3 - t1));
  return b1 * ((t2 - t) / (t2 - t1)) + b2 * ((t - t1) / (t2 - t1));
}

// Widths ease between control points without overshooting either.
float easeWidth(float a, float b, float u) {
  return a + (b - a) * u * u * (3.f - 2.f * u);
}

}  // namespace

float headingOf(const Vec2& forward) {
  // With x as the first argument the angle runs clockwise from +z: (1, 0) gives 90, and (-1, 0)
  // gives -90, which becomes 270.
  float h = glm::degrees(std::atan2(forward.x, forward.y));
  if (h < 0.f) h += 360.f;
  // A tiny negative angle plus 360 can round to exactly 360 in float, which is the same heading as
  // 0.
  return h >= 360.f ? 0.f : h;
}

float headingDelta(float a, float b) {
  // From 350 to 10, fmod leaves -340 and adding 360 gives 20, the short way round.
  float d = std::fmod(b - a, 360.f);
  if (d > 180.f) d -= 360.f;
  if (d < -180.f) d += 360.f;
  return d;
}

CentreLine::CentreLine(const std::vector<ControlPoint>& control) {
  const int n = int(control.size());
  // The double modulo also wraps negative indices: with four points, p(-1) is point 3.
  auto p = [&](int i) { return Vec2(control[(i % n + n) % n].x, control[(i % n + n) % n].z); };
  for (int i = 0; i < n; ++i) {
    const float chord = glm::length(p(i + 1) - p(i));
    // The factor 1.3 allows for the curve being longer than its chord: a 10 m chord gives 32.5, so
    // 33 steps.
    const int steps = std::max(8, int(std::ceil(chord * 1.3f / kStep)));
    // k stops short of steps because u = 1 is the next span's first point.
    for (int k = 0; k < steps; ++k) {
      const float u = float(k) / float(steps);
      points_.push_back(catmullRom(p(i - 1), p(i), p(i + 1), p(i + 2), u));
      widths_.push_back(easeWidth(control[i].width, control[(i + 1) % n].width, u));
    }
  }
  distances_.resize(points_.size());
  float s = 0.f;
  for (std::size_t i = 0; i < points_.size(); ++i) {
    distances_[i] = s;
    // The last point measures to the first, so length_ includes the closing segment.
    s += glm::length(points_[(i + 1) % points_.size()] - points_[i]);
    maxWidth_ = std::max(maxWidth_, widths_[i]);
  }
  length_ = s;
}

float CentreLine::wrap(float distance) const {
  float d = std::fmod(distance, length_);
  if (d < 0.f) d += length_;
  return d;
}

CourseSample CentreLine::at(float distance) const {
  const float d = wrap(distance);
  const auto it = std::upper_bound(distances_.begin(), distances_.end(), d);
  // distances_ starts at 0 and d is not negative, so upper_bound lands at least one past the
  // start.
  const std::size_t i = std::size_t(it - distances_.begin()) - 1;
  const std::size_t j = (i + 1) % points_.size();
  const float next = j == 0 ? length_ : distances_[j];
  const float u = (d - distances_[i]) / std::max(next - distances_[i], 1e-6f);

  CourseSample s;
  s.position = points_[i] + (points_[j] - points_[i]) * u;
  s.width = widths_[i] + (widths_[j] - widths_[i]) * u;
  s.distance = d;
  // The chord over a metre either side: smooth, and exact enough at 0.4 m steps.
  const std::size_t back = (i + points_.size() - 2) % points_.size();
  const std::size_t ahead = (j + 2) % points_.size();
  const Vec2 chord = points_[ahead] - points_[back];
  s.forward = glm::length(chord) > 1e-6f ? glm::normalize(chord) : Vec2(0.f, 1.f);
  return s;
}

float CentreLine::curvature(float distance, float window) const {
  // Headings of 350 before and 10 after, over a 10 m window, give 0.35 radians / 10 m, or 0.035
  // per metre to the right.
  const float before = headingOf(at(distance - window * 0.5f).forward);
  const float after = headingOf(at(distance + window * 0.5f).forward);
  // Positive heading change is clockwise seen from above: a right turn.
  return glm::radians(headingDelta(before, after)) / window;
}

std::vector<CourseSample> CentreLine::even(int count) const {
  std::vector<CourseSample> out;
  out.reserve(std::size_t(std::max(count, 0)));
  for (int i = 0; i < count; ++i) out.push_back(at(length_ * float(i) / float(count)));
  return out;
}

}  // namespace content
