// Layout geometry: a UI element's rectangle in its own units and the 2D transform that
// takes those units to screen pixels (origin bottom-left, y up, as touches come in).
#pragma once

#include <array>

#include "engine/core/math.h"

namespace engine {

// An axis-aligned box in pixels.
struct ScreenRect {
  Vec2 min{0.f};
  Vec2 max{0.f};

  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) * 0.5f; }
  bool contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
};

struct UiFrame {
  glm::mat3 toScreen{1.f};  // element units to pixels
  Vec2 min{0.f};            // the element's rectangle, in its units, about its pivot
  Vec2 max{0.f};

  Vec2 size() const { return max - min; }
  // Bottom-left, bottom-right, top-right, top-left, in pixels.
  std::array<Vec2, 4> corners() const { return cornersOf(min, max); }
  std::array<Vec2, 4> cornersOf(Vec2 lo, Vec2 hi) const;
  ScreenRect bounds() const;
  bool contains(Vec2 screenPoint) const;
  // Pixels per unit along the element's x axis (uniform scales are the usual case).
  float pixelScale() const;
  // Degrees counter-clockwise on screen.
  float rotation() const;
};

// 2D affine helpers.
glm::mat3 translation2d(Vec2 offset);
glm::mat3 rotation2d(float degrees);
glm::mat3 scale2d(Vec2 scale);
Vec2 apply2d(const glm::mat3& m, Vec2 p);

}  // namespace engine
