/*
 * Holds the capsule's dimensions, storing each change before shapeChanged reports it, and leaves
 * the moving itself to the physics world.
 */
#include "engine/physics/character_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/detail/world.h"

namespace engine {

void CharacterController::setCenter(const Vec3& center) {
  if (center == center_) return;
  center_ = center;
  shapeChanged();
}

void CharacterController::setRadius(float radius) {
  // Adjusted before the comparison, so -0.5 on a radius of 0.5 changes nothing; 0 becomes 0.01.
  radius = std::max(std::abs(radius), 0.01f);
  if (radius == radius_) return;
  radius_ = radius;
  shapeChanged();
}

void CharacterController::setHeight(float height) {
  height = std::abs(height);
  if (height == height_) return;
  height_ = height;
  shapeChanged();
}

ShapeSpec CharacterController::shapeSpec() const {
  ShapeSpec s;
  s.kind = ShapeSpec::Kind::Capsule;
  s.center = center_;
  s.radius = radius_;
  // Radius 0.5 with height 0.6 gives 1.0; height_ keeps 0.6 for a later, smaller radius.
  s.height = std::max(height_, 2.f * radius_);
  s.axis = 1;
  return s;
}

CollisionFlags CharacterController::move(const Vec3& motion) {
  if (!isLive()) return CollisionFlags::None;
  return physics_impl::worldOf(scene()).moveCharacter(*this, motion);
}

}  // namespace engine
