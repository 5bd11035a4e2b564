/*
 * Builds 2D affine matrices and uses a frame's toScreen matrix to answer questions about its
 * rectangle. Corners go forward from element units to pixels, while hit tests bring the pixel back
 * through the inverse.
 */
#include "engine/ui/ui_frame.h"

#include <algorithm>
#include <cmath>

namespace engine {

glm::mat3 translation2d(Vec2 offset) {
  glm::mat3 m(1.f);
  m[2] = Vec3(offset, 1.f);
  return m;
}

glm::mat3 rotation2d(float degrees) {
  const float r = glm::radians(degrees);
  const float c = std::cos(r), s = std::sin(r);
  glm::mat3 m(1.f);
  // glm matrices are indexed by column, so these are the images of the x and y axes: at 90
  // degrees, (1, 0) goes to (0, 1).
  m[0] = Vec3(c, s, 0.f);
  m[1] = Vec3(-s, c, 0.f);
  return m;
}

glm::mat3 scale2d(Vec2 scale) {
  glm::mat3 m(1.f);
  m[0][0] = scale.x;
  m[1][1] = scale.y;
  return m;
}

Vec2 apply2d(const glm::mat3& m, Vec2 p) {
  const Vec3 r = m * Vec3(p, 1.f);
  return {r.x, r.y};
}

std::array<Vec2, 4> UiFrame::cornersOf(Vec2 lo, Vec2 hi) const {
  return {apply2d(toScreen, lo), apply2d(toScreen, {hi.x, lo.y}), apply2d(toScreen, hi),
          apply2d(toScreen, {lo.x, hi.y})};
}

// The box around all four corners, so a turned element gets one larger than itself.
ScreenRect UiFrame::bounds() const {
  const auto c = corners();
  ScreenRect r{c[0], c[0]};
  for (const Vec2& p : c) {
    r.min = glm::min(r.min, p);
    r.max = glm::max(r.max, p);
  }
  return r;
}

bool UiFrame::contains(Vec2 screenPoint) const {
  // A frame scaled to nothing has no inverse and covers nothing.
  if (std::abs(glm::determinant(toScreen)) < 1e-12f) return false;
  const Vec2 p = apply2d(glm::inverse(toScreen), screenPoint);
  return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
}

float UiFrame::pixelScale() const {
  // The first column is where one unit along x lands: for a scale of 2 turned by 30 degrees it is
  // about (1.73, 1), of length 2, and rotation() reads 30 from it.
  return glm::length(Vec2(toScreen[0]));
}

float UiFrame::rotation() const {
  return glm::degrees(std::atan2(toScreen[0][1], toScreen[0][0]));
}

}  // namespace engine
