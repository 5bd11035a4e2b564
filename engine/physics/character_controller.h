// A character controller: an upright capsule moved by explicit displacements that slide
// along whatever they run into. It blocks rigid bodies but is not pushed by them, and
// trigger volumes see it like any collider.
#pragma once

#include "engine/core/math.h"
#include "engine/physics/collider.h"

namespace engine {

// What the last move ran into.
enum class CollisionFlags : unsigned { None = 0, Sides = 1, Above = 2, Below = 4 };
constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
  return static_cast<CollisionFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool has(CollisionFlags flags, CollisionFlags f) {
  return (static_cast<unsigned>(flags) & static_cast<unsigned>(f)) != 0;
}

class CharacterController : public ColliderOf<CharacterController> {
 public:
  const Vec3& center() const { return center_; }
  void setCenter(const Vec3& center);
  float radius() const { return radius_; }
  void setRadius(float radius);
  float height() const { return height_; }
  void setHeight(float height);
  // Steepest ground, in degrees, that counts as ground rather than wall.
  float slopeLimit() const { return slopeLimit_; }
  void setSlopeLimit(float degrees) { slopeLimit_ = degrees; }

  // Moves by `motion` at once, sliding along what it hits. Does nothing while the
  // controller is disabled.
  CollisionFlags move(const Vec3& motion);
  // On walkable ground after the last move (a move that ends a hair above the ground
  // still counts, so sideways moves do not flicker the flag).
  bool isGrounded() const { return grounded_; }
  CollisionFlags collisionFlags() const { return flags_; }
  // Displacement of the last move divided by the frame time it happened in.
  const Vec3& velocity() const { return velocity_; }

  ShapeSpec shapeSpec() const override;

 protected:
  bool isCharacter() const override { return true; }

 private:
  friend class physics_impl::World;

  Vec3 center_{0.f};
  float radius_ = 0.5f;
  float height_ = 2.f;
  float slopeLimit_ = 45.f;
  bool grounded_ = false;
  CollisionFlags flags_ = CollisionFlags::None;
  Vec3 velocity_{0.f};
};

}  // namespace engine
